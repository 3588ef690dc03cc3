// Yrvandel: the wind dragon. He fights from behind a huge shield, is paralysed when it breaks, and
// learns new skills in each of his three stages. Knock-backs can interrupt two of them.
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "hud/ui_manager.h"
#include "monsters/bosses/boss.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "story/dialogue_manager.h"

namespace tupsanor {

namespace {

struct StageRules {
  int checkTime;  // how far into his idling a skill is chosen
  int skills;
};
// Indexed by stage - 1. In stage 2 the choice falls at time 12, among skills 1 to 5.
constexpr StageRules kStages[] = {{15, 3}, {12, 5}, {10, 6}};

constexpr Vec2 kPerch{6.56f, 0.5f};
constexpr int kPerchOrder = 250;
constexpr int kRageDialogue = 59;
// Compared with breakCounter, which starts again from zero with each breakable cast.
constexpr int kBreaksToInterrupt = 10;

Ref<网格> CellNear(Vec2 point) { return 网格管理器::Instance()->GetGridByWorldPos(point); }

Ref<网格> RandomDeckCell() {
  const float x = RandomFloat(-5.5f, 2);
  return CellNear({x, RandomFloat(-4, 1.8f)});
}

}  // namespace

class Yrvandel final : public Boss {
 public:
  static void Describe(Type<Yrvandel>& type);

  Ref<Object> redEyeEf;
  Ref<Object> windShield;  // shown while his shield holds
  float 技能1伤害 = 0, 技能2伤害 = 0, 技能3伤害 = 0, 技能4伤害 = 0, 技能5伤害 = 0, 技能6伤害 = 0;
  bool canBreak = false;  // in a cast that knock-backs can interrupt

  void Hurt(const Hit& incoming) override;

  // Clip events. SKLn begins a cast, and SKLnCreate strikes.
  void CreateAkuma() { CallWave(3 * stage * stage); }
  void CheckSkl(int time);
  void Recover();
  void SKL1Move(int isBefore);  // the dive
  void SKL1();
  void SKL2();  // the tornado
  void SKL2Create();
  void SKL3();  // the wind ball, at the traveller
  void SKL3Create();
  void SKL4();  // the wind cannon
  void SKL4Create();
  void SKL5();  // the breath
  void SKL5Create();
  void SKL6();  // the storm over the whole field
  void SKL6Create();

 private:
  Vec2 OffsetPos() const override { return kPerch; }
  void OnInit() override;
  void OnSlain() override;
  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override;

  static float SklAtk(float damage) { return ByMode(damage, 2 * damage); }
  // Paralyse takes this away and Recover gives it back, so both must get the same value or a
  // remainder stays for the rest of the fight.
  static float ParalysisMalus() { return ByMode(0.35f, 0.25f); }
  // Keeps the level's BossStage equal to his own. Change the stage through here, not by assigning
  // it directly.
  void SetStage(int value) { stage = LevelManager::Instance()->BossStage = value; }
  void Paralyse();
  void Enrage();
  void BeginBreakableCast(bool& tipShown);
  // Leaves whatever skill is under way for that state.
  void BreakOff(std::string_view state);
  void PlayAudioSKL25() { PlayEFAudio(Conf().Yrvandel技能25); }

  // One flag for each breakable skill, so each explains itself once.
  bool skl2tip_ = false, skl6tip_ = false;
  // True while he is placed at the dive's target. BreakOff reads it to know whether he must be
  // brought home.
  bool diving_ = false;
};

REGISTER_TYPE(Yrvandel, Boss);

void Yrvandel::Describe(Type<Yrvandel>& type) {
  type.Field("redEyeEf", &Yrvandel::redEyeEf)
      .Field("windShield", &Yrvandel::windShield)
      .Field("技能1伤害", &Yrvandel::技能1伤害)
      .Field("技能2伤害", &Yrvandel::技能2伤害)
      .Field("技能3伤害", &Yrvandel::技能3伤害)
      .Field("技能4伤害", &Yrvandel::技能4伤害)
      .Field("技能5伤害", &Yrvandel::技能5伤害)
      .Field("技能6伤害", &Yrvandel::技能6伤害)
      .Watch("canBreak", &Yrvandel::canBreak)
      .Method("Move", &Yrvandel::Move)
      .Method("CreateAkuma", &Yrvandel::CreateAkuma)
      .Method("CheckSkl", &Yrvandel::CheckSkl)
      .Method("Recover", &Yrvandel::Recover)
      .Method("SKL1Move", &Yrvandel::SKL1Move)
      .Method("SKL1", &Yrvandel::SKL1)
      .Method("SKL2", &Yrvandel::SKL2)
      .Method("SKL2Create", &Yrvandel::SKL2Create)
      .Method("SKL3", &Yrvandel::SKL3)
      .Method("SKL3Create", &Yrvandel::SKL3Create)
      .Method("SKL4", &Yrvandel::SKL4)
      .Method("SKL4Create", &Yrvandel::SKL4Create)
      .Method("SKL5", &Yrvandel::SKL5)
      .Method("SKL5Create", &Yrvandel::SKL5Create)
      .Method("SKL6", &Yrvandel::SKL6)
      .Method("SKL6Create", &Yrvandel::SKL6Create);
}

// --- Stages ---

void Yrvandel::OnInit() {
  Boss::OnInit();
  redEyeEf->SetActive(false);
  PlayEFAudio(Conf().Yrvandel入场, 0.7f);
  SetShield("Yrvandel", 100000);
  SetStage(1);
}

// The stage and shield checks look at his condition before this hit, so the blow that crosses a
// threshold does not trigger the change; the next one does.
void Yrvandel::Hurt(const Hit& incoming) {
  if (IsDead()) return;
  if (!shields.Empty()) {
    PlayEFAudio(Conf().Yrvandel白盾受击, 0.2f);
  } else if (stage == 1 && currState != AkumaState::Paralyzed) {
    Paralyse();
  }
  Hit hit = incoming;
  // Paralysis cannot take him far below 75%. From 80%, a hit worth 10% still lands in full and
  // leaves 70%; after that, hits count for nothing until he recovers.
  if (currState == AkumaState::Paralyzed && HealthAtMost(0.75f)) hit.value = 0;
  // Enrage sets stage 3, so this runs once.
  if (stage == 2 && HealthAtMost(0.4f)) Enrage();
  Boss::Hurt(hit);
  // Set after the hit, which may have emptied the shield or killed him.
  windShield->SetActive(!shields.Empty() && !IsDead());
}

void Yrvandel::Paralyse() {
  PlayEFAudio(Conf().Yrvandel瘫痪);
  BreakOff("Yrvandel瘫痪");
  LogInfo("进入瘫痪");
  SetCurrState(AkumaState::Paralyzed);
  AddLastingBonus(0, -ParalysisMalus());
}

// Stage 2 is what keeps Hurt from paralysing him again, although his shield stays empty.
void Yrvandel::Recover() {
  SetStage(2);
  animator->CrossFade("Yrvandel", 0.1f);
  SetCurrState(AkumaState::Walk);
  AddLastingBonus(0, ParalysisMalus());
}

void Yrvandel::Enrage() {
  redEyeEf->SetActive(true);
  SetStage(3);
  AddLastingBonus(0, ByMode(0.35f, 0.5f));
  // The dialogue is loaded only if the bag's list does not hold it yet.
  if (!Contains(Bag().currDia, kRageDialogue)) {
    DialogueManager::Instance()->LoadDialogueItem(kRageDialogue);
  }
}

void Yrvandel::OnSlain() {
  PlayEFAudio(Conf().Yrvandel死亡);
  // Going through BreakOff brings him back to his perch first if he dies in the middle of a dive.
  BreakOff("Yrvandel死亡");
  After(3, &Boss::AfterDead);
}

// --- Interrupts ---

void Yrvandel::BeginBreakableCast(bool& tipShown) {
  // exchange returns the old flag and sets it, so only the first cast shows the tip.
  if (!std::exchange(tipShown, true)) {
    const Ref<UIManager> ui = UIManager::Instance();
    ui->Run(ui->ShowTips("利用击退打断Yrvandel的施法", 5, 100, true));
  }
  canBreak = true;
  // Knock-backs from before the cast must not count towards breaking it.
  breakCounter = 0;
}

Routine Yrvandel::DoRepulsed(float /*time*/, float /*speed*/, Ref<角色基类> /*chara*/) {
  // The base routine is replaced, so he is still never moved. At ten he drops the cast, and
  // BreakOff clears canBreak, so one cast is broken only once.
  if (canBreak && breakCounter >= kBreaksToInterrupt) BreakOff("Yrvandel");
  co_return;
}

void Yrvandel::BreakOff(std::string_view state) {
  canBreak = false;
  // The dive's clip is being left, so its own return event can't be relied on to bring him home.
  if (diving_) SKL1Move(0);
  animator->CrossFade(state, 0.1f);
}

// --- Skills ---

void Yrvandel::CheckSkl(int time) {
  const StageRules& rules = kStages[stage - 1];
  // The clip reports several moments, and only the one that belongs to the current stage passes.
  // CanAct also stops a dead dragon or a decided level.
  if (time != rules.checkTime || !CanAct()) return;
  const int skl = RandomInt(1, rules.skills + 1);
  // The dive needs its cell before SKL1Move runs, so it is aimed here. Skills 2 to 5 choose theirs
  // in their own first event.
  if (skl == 1) {
    targetGrid = RandomDeckCell();
    WarnCell(targetGrid, 0.5f, true);
  }
  animator->CrossFade(fmt::format("Yrvandel技能{}", skl), 0.1f);
}

// The clip draws him a perch's width to the left of the object, and so over the cell.
void Yrvandel::SKL1Move(int isBefore) {
  // Without a target, even a call with 1 puts him on the perch.
  diving_ = isBefore == 1 && targetGrid;
  // A cell at (-2, 1) puts the object at (4.56, 1.5).
  SetPosition(diving_ ? targetGrid->position + kPerch : kPerch);
  // His next drift counts its rows from here.
  if (!diving_) CoverRowsAround();
  // Diving at row 2 gives order 299, and lower rows give higher numbers.
  SetSortingOrder(diving_ ? 499 - 100 * targetGrid->Row() : kPerchOrder);
}

void Yrvandel::SKL1() {
  PlayEFAudio(Conf().Yrvandel技能1);
  if (targetGrid) Blast(Conf().大风车特效, targetGrid->position, SklAtk(技能1伤害), 3);
}

void Yrvandel::SKL2() {
  BeginBreakableCast(skl2tip_);
  targetGrid = RandomDeckCell();
  // At speed 0.2 the line lasts five seconds.
  WarnRow(targetGrid, 0.2f);
  After(1, &Yrvandel::PlayAudioSKL25);
}

void Yrvandel::SKL2Create() {
  // The strike has come, so knock-backs can no longer break the cast.
  canBreak = false;
  PlayEFAudio(Conf().风Tobrunk萨满发射龙卷风);
  SweepRow(Conf().风Tobrunk萨满的龙卷风, SklAtk(技能2伤害), targetGrid);
}

void Yrvandel::SKL3() {
  const Ref<旅行者> travller = 角色管理器::Instance()->travller;
  // A missing or dead traveller clears the target, so SKL3Create won't fire at a cell left from
  // another skill.
  targetGrid = travller && !travller->IsDead() ? CellNear(travller->Position()) : nullptr;
  if (!targetGrid) return;
  WarnCell(targetGrid, 0.7f);
  PlayEFAudio(Conf().Yrvandel技能34);
}

void Yrvandel::SKL3Create() {
  // Looked up again, since he may have died after the aim was taken. The shot still goes to the
  // cell he stood on then.
  const Ref<旅行者> travller = 角色管理器::Instance()->travller;
  if (!targetGrid || !travller || travller->IsDead()) return;
  ShootAt(Conf().Yrvandel的风弹, SklAtk(技能3伤害), -300, targetGrid, Position())->onlychar =
      travller;
}

void Yrvandel::SKL4() {
  targetGrid = RandomDeckCell();
  WarnCell(targetGrid, 0.5f, true);
  PlayEFAudio(Conf().Yrvandel技能34);
}

void Yrvandel::SKL4Create() {
  // ShootAt reads the cell unchecked, so this guard has to stay.
  if (!targetGrid) return;
  ShootAt(Conf().Yrvandel的风炮, SklAtk(技能4伤害), -500, targetGrid, Position() + Vec2{0, 5});
}

void Yrvandel::SKL5() {
  // A fixed point, so this breath falls on the same cell every time.
  targetGrid = CellNear({0, -1});
  WarnCell(targetGrid, 0.2f, true);
  After(2, &Yrvandel::PlayAudioSKL25);
}

void Yrvandel::SKL5Create() {
  if (targetGrid) Blast(Conf().Yrvandel吐息特效, targetGrid->position, SklAtk(技能5伤害), 3);
}

void Yrvandel::SKL6() {
  BeginBreakableCast(skl6tip_);
  PlayEFAudio(Conf().Yrvandel技能7);
}

void Yrvandel::SKL6Create() {
  PlayEFAudio(Conf().Yrvandel技能7命中);
  // The storm lands now and can't be interrupted any more.
  canBreak = false;
  Blast(Conf().YrvandelUzzamen特效, {0, 0}, SklAtk(技能6伤害), 10);
  Shake();
}

}  // namespace tupsanor
