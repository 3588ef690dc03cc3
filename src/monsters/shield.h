// 盾牌基类: a shield that a monster carries as a child object, with points and an aura of its own.
#pragma once

#include "battle/aura_bearer.h"

namespace tupsanor {

class SpriteRenderer;
class 血条;

// Hit boxes run the reactions on it, and hand the hit to the owner's OnHurtShield; the owner works
// out the points and calls Hurt.
class 盾牌基类 final : public AuraBearer {
 public:
  static void Describe(Type<盾牌基类>& type);

  Ref<魔物基类> akuma;
  Element element = Element::物理;
  float maxHp = 0;
  float hp = 0;
  int elementValue = 0;  // the elemental wear that breaks a full shield, where that counts
  bool HaveHealthBar = true;
  Ref<血条> HealthBar;
  Vec2 HealthBarPos;

  // Raises it, or renews it, with full points.
  void Init(float points);
  float Hp() const { return hp; }
  void SetHp(float value);
  void Treat(float treatAmount);
  void Inactive();
  void InitHealthBar();
  Ref<SpriteRenderer> Renderer() const;
  Routine Frozen(Ref<角色基类> character);
  void FrozenCancel();

  ObjType Kind() const override { return ObjType::AkumaShield; }
  Ref<网格> CurrGrid() const override;
  // Takes the hit's value as points.
  void Hurt(const Hit& hit) override;
  void FreezeByReaction(Ref<角色基类> attacker) override;
  void ThawByReaction() override { FrozenCancel(); }
  Routine Electro_Charged(float hurtValue) override;
  Ref<魔物基类> OwningAkuma() override { return akuma; }

 private:
  void KeepOwnElement();
  void UpdateHealthBar();
};

}  // namespace tupsanor
