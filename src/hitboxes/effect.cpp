/*
 * Arms pooled area effects, decides whom they may hit, and returns them to the pool. Cast spawns
 * an object and Init copies the Area onto it, works out the rows, turns the collider on and
 * subscribes to the level's end. From then on collisions drive OnTriggerEnter, which filters by
 * side, row and height before it calls the hooks and deals the blow. Destroy undoes what Init set
 * up. Because objects are reused, state that one use changes has to be reset in OnEnable or Init.
 */
#include "hitboxes/effect.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/obstacle.h"
#include "characters/character.h"
#include "monsters/monster.h"
#include "monsters/shield.h"
#include "platform/platform.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

constexpr int kMaxReach = 5;  // rows to either side

int NearestRow(Vec2 pos) {
  const Ref<网格管理器> grids = 网格管理器::Instance();
  const Ref<网格> cell = grids ? grids->GetGridByWorldPos(pos) : nullptr;
  return cell ? cell->Row() : 0;
}

}  // namespace

REGISTER_TYPE(效果物体基类, HitBox);
REGISTER_TYPE(光效, 效果物体基类);

void 效果物体基类::Describe(Type<效果物体基类>& type) {
  type.Field("destroyAfterAnimtion", &效果物体基类::destroyAfterAnimtion)
      .Field("restrikeEvery", &效果物体基类::restrikeEvery)
      .Watch("attackNum", &效果物体基类::attackNum);
}

Ref<效果物体基类> Cast(const Template* effect, const Area& area) {
  const Ref<效果物体基类> cast = Spawn<效果物体基类>(effect);
  cast->Init(area);
  return cast;
}

// With maxHits 0 the limit check in OnTriggerEnter (0 >= 0) returns before a target is sought.
// That matters because the Null master would otherwise let it hurt both sides.
Ref<效果物体基类> ShowEffect(const Template* picture, Vec2 pos, Ref<Object> parent) {
  const Ref<效果物体基类> shown =
      Cast(picture, {.pos = pos, .master = ObjType::Null, .maxHits = 0});
  if (parent) shown->AttachTo(parent);
  return shown;
}

void 效果物体基类::Wake() {
  HitBox::Wake();
  animator = Get<Animator>();
  coll = object()->GetInChildren<Collider>(/*inactiveToo=*/true);
  if (animator) templateSpeed_ = animator->speed;
}

// The speed goes back to the template's because a launcher may have slowed the last use. The base
// call comes last, since it runs OnHandOut, whose changes must not be overwritten.
void 效果物体基类::OnEnable() {
  isDestroyed = false;
  if (animator) animator->speed = templateSpeed_;
  HitBox::OnEnable();
}

void 效果物体基类::Init(const Area& area) {
  isDestroyed = produceBall = false;
  atk = area.atk;
  hurtTypes = area.hurtTypes;
  character = area.character;
  akuma = area.akuma;
  masterTpye = area.master;
  buffs = area.buffs;
  attackNum = 0;
  MaxAttackNum = area.maxHits;
  object()->SetLocalPosition(area.pos);

  const int centre = area.line == Area::kNearestRow ? NearestRow(area.pos) : area.line;
  lineNum = {centre};
  // With centre 2 and rows 5 this gives {2, 3, 1, 4, 0}. An even count rounds down, so 4 rows act
  // as 3.
  for (int reach = 1; reach <= kMaxReach && 2 * reach + 1 <= area.rows; ++reach) {
    lineNum.insert(lineNum.end(), {centre + reach, centre - reach});
  }

  if (coll) coll->SetEnabled(true);
  // An effect armed again while it lasts keeps a single beat.
  Cancel(&效果物体基类::Restrike);
  if (restrikeEvery > 0) Every(restrikeEvery, restrikeEvery, &效果物体基类::Restrike);
  LevelManager::Instance()->AddLevelOverActionLins(this, &效果物体基类::Destroy);
  // The hook runs last because it may need the position and collider, as the laser's Aim does.
  // Fields that a launcher sets on the handle from Cast are not there yet.
  OnArmed();
}

// A collider that comes back on meets everything afresh.
void 效果物体基类::Restrike() {
  // attackNum is not reset, so every beat draws on the same maxHits.
  coll->SetEnabled(false);
  coll->SetEnabled(true);
}

void 效果物体基类::AttachTo(Ref<Object> unit) { object()->SetParent(unit); }

void 效果物体基类::Update() {
  if (destroyAfterAnimtion && animator && animator->NormalizedTime() >= 1) Destroy();
}

void 效果物体基类::Destroy() {
  // A second call does nothing, so the object is released once for each use. The collider goes off
  // before OnDead, and the release comes last because the pool may then hand the object out again.
  if (std::exchange(isDestroyed, true)) return;
  if (coll) coll->SetEnabled(false);
  OnDead();
  LevelManager::Instance()->OnLevelOver.RemoveAll(this);
  CancelCalls();
  Release(object());
}

void 效果物体基类::OnTriggerEnter(Collider& other) {
  TouchIce(other);
  // Ice is handled above this check, so a spent effect still freezes or melts. Hits on characters
  // do not use up the limit, but once it is reached they are ignored too.
  if (attackNum >= MaxAttackNum) return;
  AuraBearer* target = TargetOf(other);
  if (!target || !Passes(*target)) return;

  switch (target->Kind()) {
    case ObjType::Akuma:
      HurtAkuma(static_cast<魔物基类&>(*target));
      break;
    case ObjType::AkumaShield:
      OnHurtShield();
      StrikeShield(static_cast<盾牌基类&>(*target));
      ++attackNum;
      break;
    case ObjType::Barrier:
      StrikeBarrier(static_cast<障碍物基类&>(*target));
      ++attackNum;
      break;
    default:
      // The hook runs before the damage, so it can still compare the target's health with atk, as
      // the wind cannon's impact does.
      OnHurtChar(static_cast<角色基类&>(*target));
      target->Hurt(Blow(atk));
  }
}

void 效果物体基类::HurtAkuma(魔物基类& target) {
  // The hook may end this effect, and a reaction then take it from the pool again.
  Hit hit = Blow(atk);
  // The hook's result replaces atk: a shock wave with percent 0.1 deals 500 to a monster whose
  // maxHp is 5000.
  hit.value = OnHurtAkuma(atk, target);
  target.Hurt(hit);
  ++attackNum;
  AfterAkuma(hit.value, target);
}

bool 效果物体基类::Passes(const AuraBearer& target) const {
  const bool onRow = CoversCellOf(target);
  switch (target.Kind()) {
    case ObjType::Akuma: {
      const auto& monster = static_cast<const 魔物基类&>(target);
      const auto covered = [this](int row) { return Covers(row); };
      // A boss on rows 1 to 3 is hit by an effect on row 3 even while its own cell is on row 2.
      const bool spans = monster.IsBoss() && std::ranges::any_of(monster.lineNums, covered);
      return (onRow || spans) && (!monster.isFlying || ReachesAir());
    }
    case ObjType::Character:
      if (!target.CurrGrid()) LogInfo("{}的CurrGrid == null", target.ObjectName());
      // Here canHurtAir alone counts; the owner's height, which ReachesAir adds, does not help
      // against characters.
      return onRow && (!static_cast<const 角色基类&>(target).isFlying || canHurtAir);
    case ObjType::AkumaShield:
      return onRow && (!static_cast<const 盾牌基类&>(target).akuma->isFlying || ReachesAir());
    case ObjType::Barrier:
      return onRow && (!static_cast<const 障碍物基类&>(target).isFlying || ReachesAir());
    default:
      return false;
  }
}

bool 效果物体基类::Covers(int row) const { return Contains(lineNum, row); }

bool 效果物体基类::CoversCellOf(const AuraBearer& target) const {
  const Ref<网格> cell = target.CurrGrid();
  return cell && Covers(cell->Row());
}

void 效果物体基类::DropEnergyOnce(float value) {
  if (!std::exchange(produceBall, true)) DropEnergy(value);
}

}  // namespace tupsanor
