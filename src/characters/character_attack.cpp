// What a unit does: its attack loop, its burst, and what follows each action.
#include "battle/camera_manager.h"
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/obstacle.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/slash_range.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

// The monster is preferred when both are set. An empty target, such as the base CheckAttack
// returns, gives the fallback.
Vec2 角色基类::Target::Position(Vec2 fallback) const {
  if (akuma) return akuma->Position();
  return barrier && barrier->Live() ? barrier->Position() : fallback;  // not one in the pool
}

void 角色基类::Update() {
  if (LevelManager::Fighting()) timer_E += Time::Delta();
  CountDownBuffs();
}

void 角色基类::StartAttackCoroutine() {
  // An interval of 0 means that no attack loop is started. The old loop is stopped first, since a
  // second call would otherwise leave two loops attacking side by side.
  if (普攻间隔 == 0 || isDead_) return;
  attackLoop_.Stop();
  attackLoop_ = Run(AttackCoroutine());
}

Routine 角色基类::AttackCoroutine() {
  for (;;) {
    // The interval is read anew each round, so a change of attack speed counts from the next wait.
    // A continue below costs a whole further interval.
    co_await Seconds(AttackInterval());
    if (!LevelManager::Fighting() || IsHeld() || isQing || InOpenDeepWater()) continue;
    if (const std::optional<Target> target = CheckAttack()) Attack(*target);
  }
}

std::optional<角色基类::Target> 角色基类::CheckAttack() {
  // The detector reports that something is in reach, not what it is, so the target is present but
  // empty. An empty optional, in contrast, means no attack.
  if (Detectors && Detectors->CheckAkumaOrShield(IsAloft(), true)) return Target{};
  return std::nullopt;
}

std::optional<角色基类::Target> 角色基类::FindInRow(bool flyingToo, float sight) const {
  const int row = Row();
  const Vec2 pos = Position();
  const auto akumas = 魔物管理器::Instance()->GetAkumas(row, pos, sight, true, true, flyingToo);
  const auto barriers =
      障碍物管理器::Instance()->GetBarriers(row, pos, sight, true, true, flyingToo);
  const Target target{魔物管理器::GetAkuma(akumas, row, pos, true, true, flyingToo, false),
                      障碍物管理器::GetBarrier(barriers, row, pos, true, true, flyingToo, false)};
  if (!target.akuma && !target.barrier) return std::nullopt;
  return target;
}

Vec2 角色基类::BurstAim(bool flyingToo) const {
  const Ref<魔物基类> nearest = 魔物管理器::GetAkuma(魔物管理器::Instance()->akumas, Row(),
                                                     Position(), true, true, flyingToo, false);
  return nearest ? nearest->Position() : Vec2{6, Position().y};
}

std::vector<Ref<魔物基类>> 角色基类::AkumasAround(float distance) const {
  return 魔物管理器::Instance()->GetAkumas(Row(), Position(), distance, false, false, false);
}

std::vector<Ref<角色基类>> 角色基类::AlliesAround() const {
  return 角色管理器::Instance()->GetChars(Position(), kNearby, true, true);
}

Vec2 角色基类::Muzzle() const {
  const bool layered = PlayerManager::Instance()->charaModeSwitch;
  return object()->Descendant(layered ? "shootOff" : "shootOff_meme")->Position();
}

Ref<子弹基类> 角色基类::Fire(const Template* projectile, Flight flight) {
  flight.character = this;
  flight.lineNum = Row();
  return Launch(projectile, flight);
}

Ref<效果物体基类> 角色基类::Strike(const Template* effect, Area area) {
  area.character = this;
  area.pos += Position();
  return Cast(effect, area);
}

Ref<效果物体基类> 角色基类::Attach(const Template* picture, Vec2 offset) {
  Detach(picture);
  const Ref<效果物体基类> effect = ShowEffect(picture, Position() + offset, object());
  // Detach finds the picture by this name; without it the effect could be neither removed nor
  // replaced by the next Attach.
  effect->object()->name = picture->Name();
  return effect;
}

void 角色基类::Detach(const Template* picture) {
  if (const Ref<Object> child = Child(picture->Name())) child->Get<效果物体基类>()->Destroy();
}

bool 角色基类::TakeSkill() {
  // The timer has to pass actECD, so at exactly 8 of 8 seconds the skill is still refused.
  // TakeSkillAt accepts the equal value.
  if (timer_E <= actECD) return false;
  timer_E = 0;
  return true;
}

bool 角色基类::TakeSkillAt(float cooldown) {
  if (timer_E < cooldown) return false;
  timer_E = 0;
  return true;
}

void 角色基类::Shake() { 镜头管理器::Instance()->TriggerShake(0.1f, 0.005f); }

void 角色基类::ElementalBurst() {
  // Set before SKL_Q runs: from here on Hurt ignores hits and the attack loop skips its turns.
  isQing = true;
  After(2, &角色基类::EndSKL_Q);
  const Vec2 pos = Position();
  SKL_Q();
  PlayVoice("大招");
  ShowEffect(Conf().元素爆发特效, pos);
  if (currGrid && currGrid->pruvell) currGrid->pruvell->StartQ();
  AfterQ();
}

void 角色基类::AfterA() {
  if (HasBuff("Dervoll灵风") && !HasBuff("Dervoll灵风CD")) {
    Treat(50, this);
    AddBuff("Dervoll灵风CD", 1.5f);
  }
  if (artifact == "Wirzet") StackWirzet();
  if (HasBuff("Drazhul之眷")) AdvanceHymn();
}

void 角色基类::StackWirzet() {
  for (int stack = 1; stack <= 5; ++stack) {
    const std::string name = fmt::format("Wirzet{}", stack);
    // Takes the lowest free stack: with Wirzet1 and Wirzet2 held, this attack adds Wirzet3. With
    // all five held it adds nothing, which limits the bonus to 5 x 0.1. A new stack does not renew
    // the others.
    if (HasBuff(name)) continue;
    SetAttackSpeedBuff(0.1f, 5);
    AddBuff(name, 5);
    return;
  }
}

// Each attack sings the next verse; the last gives a shield, and the hymn begins again.
void 角色基类::AdvanceHymn() {
  constexpr int kLastVerse = 5;
  const auto verse = [](int number) { return fmt::format("圣咏{}", number); };
  for (int next = 1; next <= kLastVerse; ++next) {
    // The break below allows one step per attack: 圣咏2 is erased and 圣咏3 begins with a fresh 30
    // seconds. A unit that holds no verse gets none here.
    if (!buffs.erase(verse(next - 1))) continue;
    AddBuff(verse(next), 30);
    break;
  }
  // The fifth verse is used up in the same call that added it, so from 圣咏0 to the shield takes
  // five attacks. Three shields of 400 reach the cap of 1200.
  if (!buffs.erase(verse(kLastVerse))) return;
  AddShield({.picture = Conf().Nebrosk护盾特效,
             .name = "Nebrosk的圣眷护盾",
             .value = 400,
             .stacking = true,
             .maxValue = 1200});
  AddBuff(verse(0), 30);
}

void 角色基类::AfterE() { buffs.erase("IspaduCD"); }

void 角色基类::AfterQ() {
  if (artifact == "Jostrevik") {
    // The key makes a second burst within 10 seconds renew the bonus instead of adding another
    // 0.2.
    for (const auto& ally : AlliesAround()) ally->SetBonus({.atk = 0.2f}, 10, "Jostrevik");
  }
  if (artifact == "流放者") PlayerManager::Instance()->AddChargingValue(2, 6, 1);
}

}  // namespace tupsanor
