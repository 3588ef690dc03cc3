// 子弹基类: the base of every projectile. It flies by itself, hurts what it meets, and goes back to
// the pool.
//
//   Launch(Conf().普通箭, {.atk = 80, .pos = Muzzle(), .vx = 400, .lineNum = Row(),
//                          .targetPos = aim, .character = this, .hurtTypes = {HurtType::Skl_A}});
#pragma once

#include "hitboxes/hit_box.h"

namespace tupsanor {

class Body;
class SpriteRenderer;
class Template;

struct Flight {
  float atk = 0;
  Vec2 pos;
  float vx = 0;  // the push toward the target: positive from a character, negative from any other
  int lineNum = 0;
  bool isParabolic = false;  // an arc through the target, whatever vx is
  Vec2 targetPos;
  Ref<角色基类> character;
  Ref<魔物基类> akuma;
  ObjType master = ObjType::Character;
  HurtTypes hurtTypes;
  bool onlyLine = true;
  Names buffs;
};

class 子弹基类 : public HitBox {
 public:
  static void Describe(Type<子弹基类>& type);

  Ref<Body> Rigidbody;
  int lineNum = 0;
  bool onlyLine = false;
  Ref<角色基类> onlychar;  // when set, the only character it may hurt
  bool isParabolic = false;
  Vec2 startPos;
  Vec2 targetPos;
  int throughNum = 0;  // the targets it passes through before the one that stops it
  int currThroughNum = 0;
  bool justAir = false;
  bool hasHit = false;  // it takes no more hits
  bool isShoot = false;
  bool isFall = false;  // only what falls acts on water
  bool toLeft = false;

  void Init(const Flight& flight);
  // `isUsual` when its flight has come to its end, as opposed to being cleared away.
  virtual void GoToPool(bool isUsual);
  virtual bool IsRevivalDew() const { return false; }

  void Wake() final;
  void OnEnable() final;
  // A subclass with an Update of its own calls this one first, and then tests isShoot.
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  // Each runs just before the target is hurt.
  virtual void OnHitChar(角色基类& /*target*/) {}
  virtual void OnHitAkuma(魔物基类& /*target*/) {}
  virtual void OnHitShield(盾牌基类& /*target*/) {}
  // A last say, after the side, row and height filters.
  virtual bool Accepts(const AuraBearer& /*target*/) const { return true; }
  // Ends an arc that has passed its target.
  virtual void ParabolicBullet();
  virtual void OnDead() {}

  // For a hook that has dealt with the target itself: no damage follows.
  void CancelHit() { cancelled_ = true; }
  // Ends the flight in the usual way. From a hook, the hit still lands.
  void Stop() { GoToPool(true); }
  // Stops it and takes it off the level-over list.
  void Disarm();
  // During a hit this waits until the hit is over, so that the hooks see where it happened.
  void ReturnToPool();
  Ref<SpriteRenderer> Renderer() const;
  void SetSortingOrder(int order);

  bool ActsOnWater() const override { return isFall; }
  bool Covers(int row) const override { return row == lineNum; }

 private:
  void OnLevelOverAction() { GoToPool(false); }
  bool Passes(const AuraBearer& target) const;
  bool PassesAltitude(const 魔物基类& monster) const;
  void RunHook(AuraBearer& target);
  void HandOver(AuraBearer& target);

  int templateThroughNum_ = 0;
  bool inHit_ = false;
  bool cancelled_ = false;
};

// Takes a projectile from the pool and starts it.
Ref<子弹基类> Launch(const Template* projectile, const Flight& flight);

template <class T>
Ref<T> Launch(const Template* projectile, const Flight& flight) {
  return Launch(projectile, flight).template As<T>();
}

}  // namespace tupsanor
