// 旅行者: the traveller, the player's own unit. It walks where it is told, and its death loses the
// fight.
#pragma once

#include <string>

#include "characters/character.h"
#include "characters/traveller/weapon.h"

namespace tupsanor {

class 旅行者 final : public 角色基类 {
 public:
  static void Describe(Type<旅行者>& type);

  int 普攻伤害 = 0;  // of the normal attack
  int E伤害 = 0;     // of the wind skill
  int maxHp = 0;
  Ref<Object> 放热瓶EF;  // the heat bottle's glow
  Vec2 createArrowOffsetPos{0, 0.5f};
  Ref<武器> Weapon;

  // The two damages with constellation and weapon.
  float atk_A = 0;
  int atk_E = 0;
  int selfTreatAmount = 10;
  int windSeeds = 0;
  bool isSelected = false;
  bool isMoving = false;

  // Applies the player's weapon, and restores full health.
  void SetWeapon();
  // The player's weapon when no name is given.
  void SetWeaponSprite(const std::string& name = {});

  // Selects or deselects it.
  void CheckChoose();
  void SelectTraveller();
  void CancelSelect();
  // A click at that point of the world.
  void FindGrid(Vec2 targetPos);
  void MoveSelectedTraveller(Ref<网格> targetGrid);
  // Whether a held key points to another cell, as WASD would find it, without moving.
  bool CheckWASD() const;

  void CancelSelection() override { CancelSelect(); }
  bool IsTraveller() const override { return true; }
  void Wake() override { MaxHp = static_cast<float>(maxHp); }
  void Update() override;

 private:
  friend class 武器;

  void OnInitForPlace() override;
  void OnDead() override;
  void HpUpdateEvent() override;
  float OnHurt(float hurtValue, float poiseDamage) override;
  void Attack(const Target& target) override;
  bool IsWalking() const override { return isMoving; }
  bool Drowns() const override { return false; }

  void UseOwnedGoods();
  void SelfTreat();

  // The events of the attack clip.
  void DoAttack();
  void ReturnToIdle();
  void NormalAttack();
  void SKL_E_风();
  void LaunchWindBlade(int rowOffset, float speed);
  // The state of that name, or its twin for the air.
  void PlayPose(const std::string& action, float fade = 0.1f);

  void HandleInput();
  // Steps towards the first held key.
  void WASD();
  // The cell that the first held key points to, or null while none is held.
  Ref<网格> HeldStep() const;
  void ShowCrosshair();
  Routine SmoothMoveToGrid(Ref<网格> targetGrid);
  void StandOn(Ref<网格> grid);

  Ref<效果物体基类> crosshair_;
};

}  // namespace tupsanor
