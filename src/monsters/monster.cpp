// A monster's set-up, its clips, and the tools that its families build with.
#include "monsters/monster.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "battle/water_ice.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "hud/health_bar.h"
#include "monsters/shield.h"
#include "platform/platform.h"
#include "services/game_conf.h"
#include "services/tables.h"

namespace tupsanor {

namespace {

constexpr float kShootingEdge = 8;  // right of it a monster has not yet entered the fight

// Tower monsters grow with every wave of the run.
float TowerFactor() {
  // Scales both hit points and attack. At wave 5 it gives 1 + 0.06 * 5 = 1.3, and outside the
  // tower 1.
  if (!LevelManager::Instance()->InTower()) return 1;
  return 1 + 0.06f * static_cast<float>(PlayerManager::Instance()->abyssMajorWaveNum);
}

// Matches any part of the name, so 护罩法师 also covers a kind called 火护罩法师.
bool ShunsWater(std::string_view kind) {
  return std::ranges::any_of(std::array{"水史莱姆", "护罩法师", "Mabrezzo", "风史莱姆"},
                             [&](std::string_view word) { return Contains(kind, word); });
}

}  // namespace

REGISTER_TYPE(魔物基类, AuraBearer);

void 魔物基类::Describe(Type<魔物基类>& type) {
  type.Field("HealthBarOffset", &魔物基类::HealthBarOffset)
      .Field("Shield", &魔物基类::Shield)
      .Watch("currState", &魔物基类::currState)
      .Watch("Hp", &魔物基类::actualHp)
      .Watch("maxHp", &魔物基类::maxHp)
      .Watch("ArmorValue", &魔物基类::ArmorValue)
      .Watch("isFrozen", &魔物基类::isFrozen)
      .Watch("isFlying", &魔物基类::isFlying)
      .Method("Attack", &魔物基类::Attack)
      .Method("RecoverToWalk", &魔物基类::RecoverToWalk);
}

// akumaInfo must be set by now. The clip names, sprites and cell are ready before OnInit, so a
// family can change them there.
void 魔物基类::Init(int lineNum, int orderNum, Vec2 pos, bool isForAKumaShow) {
  SetMaxHp();
  RollSpeed();
  actualATK = akumaInfo->Atk;
  actualAtkItv = akumaInfo->AtkItv;
  atkBonus = TowerFactor();
  shunsWater_ = ShunsWater(ObjectName());
  WalkAnimation = ObjectName();
  AttackAnimation = ObjectName() + "攻击";
  AimAnimation = ObjectName() + "瞄准";
  animator = Get<Animator>();
  Collider = Get<tupsanor::Collider>();
  FindSprites();
  // Gives each row a band of 100 while orderNum stays below that: order 3 is 453 on row 0 and 353
  // on row 1, so lower row numbers lie in front.
  SetSortingOrder(orderNum + 450 - 100 * lineNum);
  PlaceOnRow(lineNum, pos);

  if (isForAKumaShow) {
    SetCurrState(AkumaState::Idle);
    object()->Move({0, 0.05f - 0.03f * static_cast<float>(orderNum)});
  } else {
    CreateHealthBar();
    // Assigned directly, as SetCurrState would fade into the walk without the random phase that
    // keeps a crowd out of step.
    currState = AkumaState::Walk;
    if (animator && !IsBoss()) animator->PlayFrom(WalkAnimation, RandomFloat(0, 1));
  }

  SetElementsOnBody({});
  Every(0, 1, &魔物基类::CheckWater);
  actualElement_A = Element_A();
  if (Collider) Collider->SetEnabled(true);
  OnInit();
  elementTimer = 0;
  // Copied only after OnInit, where the families set their own value.
  freezeResistance_act = freezeResistance;
  Every(5, 5, &魔物基类::ReduceElementTime);
}

void 魔物基类::SetMaxHp() {
  maxHp = static_cast<float>(akumaInfo->MaxHp);
  const float difficulty = ByMode(PlayerManager::Instance()->difficulty, 4.f);
  if (difficulty > 1) {
    // At difficulty 3 a common monster gets 0.5 * 3 + 0.5 = 2 times its hit points and a boss 1.1
    // times; in challenge mode it is 2.5 and 1.5.
    maxHp *= IsBoss() ? ByMode(0.2f * difficulty + 0.5f, 1.5f) : 0.5f * difficulty + 0.5f;
  }
  maxHp *= TowerFactor();
  if (Buff管理器::Has("以柔克刚")) maxHp *= 3;
  // Starts on a whole number: a maxHp of 252.5 gives 252 here, so an unhurt monster can stand a
  // fraction below maxHp.
  actualHp = std::trunc(maxHp);
}

void 魔物基类::RollSpeed() {
  // A draw above the table's speed makes it slower, since the value is seconds for one cell.
  actualSpeed = akumaInfo->Speed + RandomFloat(-akumaInfo->SpeedFloat, akumaInfo->SpeedFloat);
}

void 魔物基类::FindSprites() {
  sortingGroup = object()->GetInChildren<SortingGroup>();
  for (const Ref<Object>& part :
       sortingGroup ? sortingGroup->object()->Children() : std::vector{Child("body")}) {
    if (const auto sprite = part ? part->Get<SpriteRenderer>() : nullptr) sps.push_back(sprite);
  }
  shadow = Child("shadow")->Get<SpriteRenderer>();
  shadow->color = {0, 0, 0, 0.5f};
}

void 魔物基类::PlaceOnRow(int lineNum, Vec2 pos) {
  const Ref<网格管理器> grid = 网格管理器::Instance();
  currGrid = grid->GetGridByLineNum(lineNum);
  SetPosition(Vec2{pos.x, currGrid ? currGrid->position.y : pos.y} + OffsetPos());
  // The first cell only gave the row's height. This lookup finds the cell it really stands on, so
  // the position has to be set before it.
  SetCurrGrid(grid->GetGridByWorldPos(Position()));
  // Row falls back on this once the monster has no cell.
  if (!IsBoss()) lineNums = {currGrid ? currGrid->Row() : lineNum};
}

void 魔物基类::SetSortingOrder(int order) {
  if (sortingGroup) {
    sortingGroup->SortAt(SortingLayer::Akuma, order);
  } else if (!sps.empty()) {
    sps.front()->SortAt(SortingLayer::Akuma, order);
  }
  // The shield and the weapons go one above the body, so they have to move with it whenever its
  // order changes.
  if (Shield) Shield->Renderer()->SortAt(SortingLayer::Akuma, order + 1);
  for (const Ref<Object>& child : object()->Children()) {
    if (child->Tag() != "AkumaWeapon") continue;
    child->Get<SpriteRenderer>()->SortAt(SortingLayer::Akuma, order + 1);
  }
}

int 魔物基类::SortingOrder() const {
  if (sortingGroup) return sortingGroup->sortingOrder;
  return sps.empty() ? 0 : sps.front()->sortingOrder;
}

void 魔物基类::CreateHealthBar() {
  HealthBar = 血条::Create(IsBoss() ? Conf().Boss血条 : Conf().血条);
  HealthBar->Init(object(), HealthBarOffset, "", IsBoss(), false);
  ElementLogoColumn = HealthBar->elementLogoColumn;
  UpdateHealthBar();
}

bool 魔物基类::IsBoss() const { return akumaInfo && akumaInfo->Weight == kBossWeight; }

int 魔物基类::Row() const {
  if (currGrid) return currGrid->Row();
  return lineNums.empty() ? 0 : lineNums.front();
}

bool 魔物基类::OnRow(int lineNum) const {
  if (IsBoss()) return Contains(lineNums, lineNum);
  // Without a cell it stands on no row here, though Row still names the last one.
  return currGrid && currGrid->Row() == lineNum;
}

void 魔物基类::SetCurrState(AkumaState state) {
  // A move that was under way when it died must not set it going again.
  if (dead_) return;
  currState = state;
  // Death by this way counts as usual, with rewards, and skips the clip choice below.
  if (state == AkumaState::Dead) return Dead(true);
  UpdateAnimation();
}

void 魔物基类::UpdateAnimation() {
  // A boss's clips follow one another, whatever its state.
  if (!animator || IsBoss()) return;
  switch (currState) {
    case AkumaState::Idle:
      animator->speed = 1;
      animator->PlayFrom(ObjectName() + "闲置", RandomFloat(0, 1));
      break;
    case AkumaState::Walk:
      animator->CrossFade(WalkAnimation, 0.2f);
      break;
    case AkumaState::Repulsed:
      // A push out of another clip, such as an attack, fades to the walk and halts it; a monster
      // already walking or knocked up keeps its clip and speed.
      if (animator->IsPlaying(WalkAnimation) || animator->IsPlaying(ObjectName() + "击飞")) break;
      animator->CrossFade(WalkAnimation, 0.1f);
      animator->speed = 0;
      break;
    case AkumaState::KnockUp:
      PlayClip("击飞");
      break;
    case AkumaState::Aim:
      if (animator->IsPlaying(AimAnimation)) break;
      animator->speed = 1;
      animator->CrossFade(AimAnimation, 0.1f);
      break;
    case AkumaState::Attack:
      animator->speed = atkSpeed;
      animator->CrossFade(AttackAnimation, 0.1f);
      break;
    // These pick no clip here; Collapse, for one, plays its own after setting the state.
    case AkumaState::Drag:
    case AkumaState::Paralyzed:
    case AkumaState::Dead:
      break;
  }
}

void 魔物基类::PlayClip(std::string_view suffix, float fade) {
  if (animator) animator->CrossFade(ObjectName() + std::string(suffix), fade);
}

// At a clipSpeed of 0.5 the stall lasts twice as long. While it is frozen the animator's speed is
// left alone, so the ice keeps its hold.
void 魔物基类::Collapse(std::string_view suffix, float clipSpeed) {
  SetCurrState(AkumaState::Paralyzed);
  PlayClip(suffix);
  // A push in the same frame has halted the animator, and nothing else would start it again.
  if (!isFrozen) animator->speed = clipSpeed;
}

// The suffix comes by value because the coroutine outlives the call. AttackAnimation is set first,
// so an attack begun between two looks already uses the clip; the last PlayClip covers one that
// was under way before.
Routine 魔物基类::AwaitMelee(std::string suffix) {
  AttackAnimation = ObjectName() + suffix;
  while (currState != AkumaState::Attack) co_await Seconds(1);
  PlayClip(suffix);
}

void 魔物基类::SetWalkClip(std::string_view suffix) {
  WalkAnimation = ObjectName() + std::string(suffix);
  // In any other state the new clip waits for the next change to Walk.
  if (currState == AkumaState::Walk) UpdateAnimation();
}

Ref<子弹基类> 魔物基类::Fire(const Template* projectile, const Shot& shot) {
  return Launch(projectile, {.atk = static_cast<float>(shot.atk),
                             .pos = shot.from,
                             .vx = shot.vx,
                             .lineNum = Row(),
                             .isParabolic = shot.parabolic,
                             .targetPos = shot.target,
                             .akuma = this,
                             .master = ObjType::Akuma,
                             .onlyLine = shot.rowOnly});
}

Ref<效果物体基类> 魔物基类::Blast(const Template* effect, Vec2 pos, float atk, int rows,
                                  ObjType side) {
  return Cast(effect, {.pos = pos, .master = side, .akuma = this, .atk = atk, .rows = rows});
}

Ref<网格> 魔物基类::TargetCell() const {
  if (!currGrid) return nullptr;
  return 网格管理器::Instance()->GetThisLineGridByWorldPos(Position(), Row());
}

bool 魔物基类::FreeToShoot() const {
  // The edge itself counts: a monster at 8 may shoot, one at 8.1 may not yet.
  return !isFrozen && Position().x <= kShootingEdge && currState == AkumaState::Walk && currGrid;
}

Ref<网格> 魔物基类::TakeAim() {
  const Ref<网格> target = FreeToShoot() ? TargetCell() : nullptr;
  // With no target the state stays as it was, and the caller has to take null as a turn passed.
  if (target) SetCurrState(AkumaState::Aim);
  return target;
}

void 魔物基类::CreateIce() {
  if (!currGrid || Position().x > kShootingEdge || !currGrid->IsWater()) return;
  if (currGrid->ice) currGrid->ice->Show();
}

bool 魔物基类::Challenge() { return PlayerManager::Instance()->challengeMode; }

// With 61, draws of 0 to 60 succeed; with 0 none can.
bool 魔物基类::Chance(int percent) { return RandomInt(0, 100) < percent; }

}  // namespace tupsanor
