/*
 * Carries a pooled projectile from launch to return and decides whom it hurts. Launch spawns one
 * and Init overwrites what its last flight left behind, then sets the body moving. A contact
 * passes the filters, then the hook for its kind, then the damage, while Update clears away a shot
 * outside the play box and ends an arc that has passed its target. isShoot marks a flight under
 * way, hasHit bars further hits, and inHit_ holds back the release until the current hit is
 * finished.
 */
#include "hitboxes/projectile.h"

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

constexpr Bounds kPlayBox{{-100, -20}, {9, 100}};

// The arc is a third as high as it is long, and half a unit more.
Vec2 ArcVelocity(Vec2 way) {
  constexpr float g = Body::kGravity;
  // Rising to a height h and falling back each take sqrt(2h/g), so a level flight lasts twice
  // that; for a way of {6, 0}, h is 2.5. The half unit keeps time above zero when way.x is 0, as
  // both speeds are divided by it.
  const float time = 2 * std::sqrt(2 * (std::abs(way.x / 3) + 0.5f) / g);
  return {way.x / time, (way.y + time * (g * 0.5f * time)) / time};
}

}  // namespace

REGISTER_TYPE(子弹基类, HitBox);

void 子弹基类::Describe(Type<子弹基类>& type) {
  type.Field("throughNum", &子弹基类::throughNum).Watch("lineNum", &子弹基类::lineNum);
}

Ref<子弹基类> Launch(const Template* projectile, const Flight& flight) {
  const Ref<子弹基类> shot = Spawn<子弹基类>(projectile);
  shot->Init(flight);
  return shot;
}

void 子弹基类::Wake() {
  HitBox::Wake();
  templateThroughNum_ = throughNum;
}

// The pool outlives the level, and several launchers share a template.
void 子弹基类::OnEnable() {
  // Init does not touch these three, so a reused shot would otherwise keep what its last launcher
  // set on it.
  throughNum = templateThroughNum_;
  justAir = false;
  onlychar = nullptr;
  HitBox::OnEnable();
}

void 子弹基类::Init(const Flight& flight) {
  currThroughNum = 0;
  atk = flight.atk;
  lineNum = flight.lineNum;
  onlyLine = flight.onlyLine;
  isParabolic = flight.isParabolic;
  hurtTypes = flight.hurtTypes;
  character = flight.character;
  akuma = flight.akuma;
  masterTpye = flight.master;
  buffs = flight.buffs;
  Renderer()->color = kWhite;
  // A higher lineNum is drawn further back: 0 gives 499 and 3 gives 199.
  SetSortingOrder(499 - 100 * lineNum);

  // A shot still in flight is on the level-over list already, so it is not added a second time.
  if (isShoot) {
    LogInfo("重复调用{}", ObjectName());
  } else {
    LevelManager::Instance()->AddLevelOverActionLins(this, &子弹基类::OnLevelOverAction);
  }
  hasHit = inHit_ = false;
  isShoot = true;
  SetPosition(flight.pos);
  startPos = flight.pos;
  targetPos = flight.targetPos;

  const Vec2 way = targetPos - startPos;
  Rigidbody = Get<Body>();
  Rigidbody->gravityScale = isParabolic ? 1 : 0;
  if (isParabolic) {
    Rigidbody->velocity = ArcVelocity(way);
    toLeft = way.x < 0;
  } else {
    // Launchers other than characters give a negative vx; the sign is turned, so that -400 still
    // pushes toward the target.
    const float push = masterTpye == ObjType::Character ? flight.vx : -flight.vx;
    Rigidbody->AddForce(way.Normalized() * push);
  }
}

Ref<SpriteRenderer> 子弹基类::Renderer() const { return object()->GetInChildren<SpriteRenderer>(); }

void 子弹基类::SetSortingOrder(int order) {
  Renderer()->sortingOrder = order;
  if (const Ref<SortingGroup> group = Get<SortingGroup>()) group->sortingOrder = order;
}

void 子弹基类::Update() {
  if (!kPlayBox.Contains(Position())) return GoToPool(false);
  if (Rigidbody && Dot(Rigidbody->velocity, Rigidbody->velocity) >= 1e-10f) {
    const float facing = masterTpye == ObjType::Akuma ? 180 : 0;  // monsters' shots face left
    object()->SetRotation(Rigidbody->velocity.Angle() + facing);
  }
  ParabolicBullet();
}

void 子弹基类::ParabolicBullet() {
  const Vec2 at = Position();
  // Height alone would end an arc that starts below its target, so x must have passed it too. With
  // the target at {3, 1}, a monster's arc ends below 0.7 once x is under 3.5.
  if (!isParabolic || hasHit || at.y >= targetPos.y - 0.3f) return;
  if (masterTpye == ObjType::Akuma && at.x < targetPos.x + 0.5f) return Stop();
  if (masterTpye == ObjType::Character && (toLeft ? at.x < targetPos.x : at.x > targetPos.x))
    Stop();
}

void 子弹基类::OnTriggerEnter(Collider& other) {
  if (hasHit || !isShoot) return;
  TouchIce(other);
  AuraBearer* target = TargetOf(other);
  if (!target || !Passes(*target) || !Accepts(*target)) return;

  inHit_ = true;
  cancelled_ = false;
  // With throughNum 2 the third target stops the shot. Stop comes before the hook and the damage,
  // but inHit_ makes ReturnToPool keep the object, and the last line of this method releases it.
  if (currThroughNum < throughNum) {
    ++currThroughNum;
  } else {
    Stop();
  }
  RunHook(*target);
  if (!cancelled_) HandOver(*target);
  inHit_ = false;
  if (!isShoot) ReturnToPool();
}

bool 子弹基类::Passes(const AuraBearer& target) const {
  const Ref<网格> cell = target.CurrGrid();
  const bool onRow = !onlyLine || (cell && Covers(cell->Row()));
  switch (target.Kind()) {
    case ObjType::Akuma: {
      const auto& monster = static_cast<const 魔物基类&>(target);
      if (monster.IsSubmerged() || !cell || !monster.akumaInfo) return false;
      return (onRow || monster.OnRow(lineNum)) && PassesAltitude(monster);
    }
    case ObjType::Character:
      return cell && onRow && (!onlychar || onlychar.get() == &target);
    case ObjType::AkumaShield:
      return cell && onRow && PassesAltitude(*static_cast<const 盾牌基类&>(target).akuma);
    case ObjType::Barrier:
      return onRow && (!static_cast<const 障碍物基类&>(target).isFlying || ReachesAir());
    default:
      return false;
  }
}

bool 子弹基类::PassesAltitude(const 魔物基类& monster) const {
  return monster.isFlying ? ReachesAir() : !justAir;
}

void 子弹基类::RunHook(AuraBearer& target) {
  const ObjType kind = target.Kind();
  if (kind == ObjType::Akuma) OnHitAkuma(static_cast<魔物基类&>(target));
  if (kind == ObjType::Character) OnHitChar(static_cast<角色基类&>(target));
  if (kind == ObjType::AkumaShield) OnHitShield(static_cast<盾牌基类&>(target));
}

void 子弹基类::HandOver(AuraBearer& target) {
  if (target.Kind() == ObjType::AkumaShield) return StrikeShield(static_cast<盾牌基类&>(target));
  if (target.Kind() == ObjType::Barrier) return StrikeBarrier(static_cast<障碍物基类&>(target));
  target.Hurt(Blow(atk));
}

void 子弹基类::GoToPool(bool isUsual) {
  // The flag falls first, so a second call in the same flight does nothing, whether the hit, the
  // arc or the level's end came first.
  if (!std::exchange(isShoot, false)) return;
  Disarm();
  CancelCalls();
  if (isUsual) OnDead();
  ReturnToPool();
}

void 子弹基类::Disarm() {
  Rigidbody->Halt();
  hasHit = true;
  LevelManager::Instance()->RemoveLevelOverActionLins(this, &子弹基类::OnLevelOverAction);
}

void 子弹基类::ReturnToPool() {
  hasHit = isShoot = false;
  if (!inHit_) Release(object());
}

}  // namespace tupsanor
