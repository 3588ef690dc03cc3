// 障碍物基类: something that stands on a cell and can be broken. 台: one that monsters climb.
// 障碍物管理器: the live ones, as targets for the characters.
#pragma once

#include <vector>

#include "battle/aura_bearer.h"
#include "services/singleton.h"

namespace tupsanor {

class Collider;
class SpriteRenderer;
class Template;
class 血条;

class 障碍物基类 : public AuraBearer {
 public:
  static void Describe(Type<障碍物基类>& type);

  Ref<网格> currGrid;
  int lineNum = 0;
  float maxHp = 1;
  float actMaxHp = 1;          // scaled by the difficulty
  bool HaveHealthBar = false;  // characters aim only at those with a bar
  Ref<血条> HealthBar;
  Vec2 HealthBarOffset;
  Element HealthBarElement = Element::物理;
  std::vector<Ref<魔物基类>> drivers;  // the monsters standing on it
  std::vector<int> lineNums;
  bool isFlying = false;
  bool isDestroyed = false;

  // Takes one from the pool and makes it an obstacle of that cell, `lift` away from its centre.
  static Ref<障碍物基类> Occupy(const Template* kind, Ref<网格> cell, Vec2 lift = {});

  void Init(int line, Vec2 pos);
  float Hp() const { return actualHp_; }
  void SetHp(float value);
  void HpRelease(float value) { SetHp(actualHp_ - value); }
  void AddElement(Element element);
  void Dead(bool isUsual);
  void GoToPool() { Dead(false); }
  // The heat of a heater or a heat bottle touches it.
  virtual bool IsIce() const { return false; }
  // The boar king's stamp breaks it.
  virtual bool IsIceBoar() const { return false; }

  ObjType Kind() const override { return ObjType::Barrier; }
  Ref<网格> CurrGrid() const override { return currGrid; }
  // Takes the raw value: whoever strikes has run the reactions already.
  void Hurt(const Hit& hit) override;

 protected:
  virtual void OnInit() {}
  // The hit points that a hit removes.
  virtual float OnHurt(const Hit& hit) { return hit.value; }
  virtual void OnDead(bool /*isUsual*/) {}

 private:
  void ReduceElementTime();
  void UpdateHealthBar();
  Routine ColorEFByShader(float hurtLength);
  Routine DeadColorEF();

  Ref<Collider> collider_;
  Ref<SpriteRenderer> sp_;
  float actualHp_ = 0;
};

class 台 : public 障碍物基类 {
 protected:
  void OnDead(bool isUsual) override;
};

class 障碍物管理器 final : public SceneSingleton<障碍物管理器> {
 public:
  std::vector<Ref<障碍物基类>> barriers;

  void AddBarrier(Ref<障碍物基类> barrier) { barriers.push_back(barrier); }
  void RemoveBarrier(Ref<障碍物基类> barrier) { RemoveFirst(barriers, barrier); }
  void ClearBarrier();

  // Those with a health bar that are less than `dis` away.
  std::vector<Ref<障碍物基类>> GetBarriers(int lineNum, Vec2 pos, float dis, bool atRight,
                                           bool sameLine, bool isFly) const;
  // The nearest of the list, or null.
  static Ref<障碍物基类> GetBarrier(const std::vector<Ref<障碍物基类>>& candidates, int lineNum,
                                    Vec2 pos, bool mustRight, bool mustSameLine, bool containFly,
                                    bool mustFly);
};

}  // namespace tupsanor
