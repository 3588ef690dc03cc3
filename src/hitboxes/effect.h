// 效果物体基类: the base of every area effect. It stands still, hurts what it touches on its rows,
// and ends with its clip. 光效 is the kind that is only a picture.
//
//   Cast(Conf().单手剑挥砍特效, {.pos = Position(), .character = this, .atk = 120, .maxHits = 3});
//   ShowEffect(Conf().放置特效, Position());
#pragma once

#include <vector>

#include "hitboxes/hit_box.h"

namespace tupsanor {

class Animator;
class Template;

struct Area {
  static constexpr int kNearestRow = -1;

  Vec2 pos;
  ObjType master = ObjType::Character;
  Ref<角色基类> character;
  Ref<魔物基类> akuma;
  float atk = 0;
  int rows = 1;           // around the centre row: 1, 3, 5 and so on up to 11
  int maxHits = kIntMax;  // hits on characters are not counted
  HurtTypes hurtTypes;
  int line = kNearestRow;  // the centre row
  Names buffs;
};

class 效果物体基类 : public HitBox {
 public:
  static void Describe(Type<效果物体基类>& type);

  Ref<Animator> animator;
  Ref<Collider> coll;        // a picture needs none
  std::vector<int> lineNum;  // the rows it covers, the centre row first
  int attackNum = 0;
  int MaxAttackNum = 0;
  bool produceBall = false;  // this use has dropped its energy orb
  bool destroyAfterAnimtion = true;
  float restrikeEvery = 0;  // above 0, the seconds after which it strikes again whatever it touches
  bool isDestroyed = false;

  void Init(const Area& area);
  // Ends it and gives it back to the pool, once. Whoever keeps its handle must then drop that.
  void Destroy();
  // Makes it follow a unit, from where it is now.
  void AttachTo(Ref<Object> unit);
  // For the light swords: a physical hit has landed on some monster.
  virtual void AddLayer() {}

  void Wake() final;
  void OnEnable() final;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual void OnArmed() {}
  // Gives the damage that this monster takes.
  virtual float OnHurtAkuma(float hurtValue, 魔物基类& /*target*/) { return hurtValue; }
  virtual void AfterAkuma(float /*hurtValue*/, 魔物基类& /*target*/) {}
  virtual void OnHurtChar(角色基类& /*target*/) {}
  virtual void OnHurtShield() {}
  virtual void OnDead() {}

  // One orb for each use, however many monsters it hits.
  void DropEnergyOnce(float value);
  bool Covers(int row) const override;

 private:
  bool Passes(const AuraBearer& target) const;
  bool CoversCellOf(const AuraBearer& target) const;
  void HurtAkuma(魔物基类& target);
  void Restrike();

  float templateSpeed_ = 1;
};

class 光效 : public 效果物体基类 {
 public:
  bool Senses(std::string_view tag) const override { return tag == "Ice" && HitBox::Senses(tag); }
  void OnTriggerEnter(Collider& other) override { TouchIce(other); }
};

// Takes an area effect from the pool and arms it.
Ref<效果物体基类> Cast(const Template* effect, const Area& area);

template <class T>
Ref<T> Cast(const Template* effect, const Area& area) {
  return Cast(effect, area).template As<T>();
}

// An effect that hurts nothing. With a `parent` it follows that object.
Ref<效果物体基类> ShowEffect(const Template* picture, Vec2 pos, Ref<Object> parent = nullptr);

}  // namespace tupsanor
