// What small and large slimes share. Slime: a lump of one element, and immune to it.
// Flammable: the fire of a fire slime, which can be put out and catches again.
#pragma once

#include "battle/grid.h"
#include "monsters/monster.h"
#include "platform/platform.h"

namespace tupsanor {

class Slime : public 魔物基类 {
 public:
  bool treatTimer = true;  // its own element may heal it, in the challenge mode

  void Hurt(const Hit& hit) override;

 protected:
  const AudioClip* AttackAudioClip() const override;
  void OnInit() override;

  virtual void OnInit_() {}
  // Before the hit is taken; gives the value that counts.
  virtual float OnHurt_(const Hit& hit) { return hit.value; }
  // The part of its health that its own element restores.
  virtual float HealShare() const = 0;

  // Puts its element on it for good.
  void Imbue();
  // What the ice slimes do: they cannot be frozen, and freeze the water they cross.
  void StartFreezingWater();
  void ShowBody(const Sprite* sprite) { sps.at(0)->sprite = sprite; }

 private:
  void ResetTreatTimer() { treatTimer = true; }
};

template <std::derived_from<Slime> Base>
class Flammable : public Base {
 public:
  const Sprite* Burn = nullptr;
  const Sprite* NotBurn = nullptr;
  bool isBurning = false;

  // The element points that it takes to put the fire out.
  float PyroAmount() const { return pyroAmount_; }
  void SetPyroAmount(float amount) {
    pyroAmount_ = this->currGrid && this->currGrid->IsWater() ? 0 : amount;
    if (pyroAmount_ <= 0 && isBurning) this->Run(WaitToPyroAgain());
  }

 protected:
  template <class T>
  static void DescribeFire(Type<T>& type) {
    type.Field("Burn", &Flammable::Burn).Field("NotBurn", &Flammable::NotBurn);
  }

  virtual float FullPyroAmount() const = 0;

  Element Element_A() const override { return Element::火; }
  void OnInit_() override {
    isBurning = true;
    SetPyroAmount(FullPyroAmount());
  }
  void OnSoaked() override { SetPyroAmount(0); }
  float OnHurt_(const Hit& hit) override {
    const float dousing = Dousing(hit.element) * hit.elementAmount;
    if (dousing > 0 && pyroAmount_ > 0) SetPyroAmount(pyroAmount_ - dousing);
    return hit.value;
  }

 private:
  static float Dousing(Element element) {
    using enum Element;
    if (element == 水) return 2;
    return element == 雷 || element == 冰 || element == 风 || element == 岩 ? 1 : 0;
  }

  // There is one try: a slime that is on water by then stays out.
  Routine WaitToPyroAgain() {
    pyroAmount_ = 0;
    this->element_Unabated.clear();
    this->ShowBody(NotBurn);
    isBurning = false;
    co_await Seconds(10);
    SetPyroAmount(FullPyroAmount());
    if (pyroAmount_ <= 0) co_return;
    this->Imbue();
    this->ShowBody(Burn);
    isBurning = true;
  }

  float pyroAmount_ = 0;
};

}  // namespace tupsanor
