// The characters who store up a shot and wait for the player's click.
#pragma once

#include "characters/character.h"

namespace tupsanor {

class AudioClip;
class Image;
class Text;

// The mortar: once it is loaded, one click selects it and a second chooses the cell.
class Zobrel_Tolvanix final : public 角色基类 {
 public:
  enum class State { Charging, Ready, Selected, Fired };
  static void Describe(Type<Zobrel_Tolvanix>& type);

  float dmg_A = 0, dmg_Q = 0;
  const AudioClip* shootAudio = nullptr;
  const Template* Bullet_A = nullptr;
  const Template* Bullet_Q = nullptr;
  const Template* CrosshairPre = nullptr;
  float CD = 0;  // seconds to load
  State currstate = State::Charging;

  void Update() override;
  bool ReadyToAim() const override { return currstate == State::Ready; }
  void Select() override;
  void CancelSelection() override;

 private:
  void OnInitForPlace() override;
  void OnDead() override { CancelSelection(); }
  void OnDazed() override;
  void SKL_Q() override;

  void Charge();
  void PrePare();
  void HandleInput();
  void FindGrid(Vec2 click);
  void ShowCrosshair();
  void ShellNear(Vec2 target);

  void ThrowBomb();
  void Attack_Q();
  void SetAnimator();

  float actCD_ = 0;
  float timer_ = 0;
  Ref<效果物体基类> crosshair_;
  Ref<网格> targetGrid_;
};

// Gathers stacks of flame, and lets them all go when his cell is clicked.
class Sorquen_Balqueth1 final : public 角色基类 {
 public:
  static constexpr int kMaxLayer = 30;
  static void Describe(Type<Sorquen_Balqueth1>& type);
  static float DamageAt(int layer);

  float CD = 0;  // seconds for each stack
  const AudioClip* shootAudio = nullptr;
  const Template* Arrow = nullptr;
  const Template* Ef = nullptr;
  Ref<Text> text;
  Ref<Image> image;
  Ref<Object> canvas;

  int Layer() const { return layer_; }
  void SetLayer(int value);

  void Update() override;
  bool BurnsOnKill() const override { return true; }

 private:
  void OnInitForPlace() override;
  void OnDead() override { canvas->SetActive(false); }
  void SKL_Q() override;

  bool Clicked() const;
  void Shoot();

  int layer_ = 0;
  float timer_ = 0;
};

}  // namespace tupsanor
