// What grunts and brutes both carry. IceShieldBearer and WoodShieldBearer: a shield that takes the
// hits from the front. FlameBearer: a weapon that burns while there is fire on its owner.
#pragma once

#include "monsters/monster.h"
#include "monsters/shield.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

// `kLives` is the shield's size in lives of its owner; the challenge mode doubles it.
template <std::derived_from<魔物基类> Base, int kLives>
class ShieldBearer : public Base {
 public:
  void OnHurtShield(const Hit& hit) override {
    this->StartColorEF(0.2f, this->Shield->Renderer());
    const bool fire = hit.element == Element::火;
    if (!fire) PlayEFAudio(BlockAudioClip(), 0.5f);
    this->Shield->Hurt({.value = fire ? Scorch(hit) : hit.value});
  }

 protected:
  void OnInit() override {
    Base::OnInit();
    this->Shield->Init(this->maxHp * kLives * Base::ByMode(1.f, 2.f));
  }
  virtual const AudioClip* BlockAudioClip() const = 0;
  // Takes a fire hit, and gives the points that it costs.
  virtual float Scorch(const Hit& hit) = 0;
};

template <class Base, int kLives>
class IceShieldBearer : public ShieldBearer<Base, kLives> {
  const AudioClip* BlockAudioClip() const override { return Conf().冰盾格挡; }
  float Scorch(const Hit& hit) override {
    return hit.value + this->Shield->maxHp * hit.elementAmount * 0.1f;
  }
};

template <class Base, int kLives>
class WoodShieldBearer : public ShieldBearer<Base, kLives> {
 public:
  const Sprite* shield = nullptr;
  const Sprite* shieldBurn = nullptr;

 protected:
  template <class T>
  static void DescribeShield(Type<T>& type) {
    type.Field("shield", &WoodShieldBearer::shield)
        .Field("shieldBurn", &WoodShieldBearer::shieldBurn);
  }

  virtual float BurnPeriod() const = 0;
  virtual bool CatchesFire() const { return true; }
  virtual void OnShieldBurntDown() {}

 private:
  const AudioClip* BlockAudioClip() const override { return Conf().木盾格挡; }
  float Scorch(const Hit& hit) override {
    if (CatchesFire()) this->Run(BurnShield());
    return hit.value * hit.elementAmount;
  }

  // Each fire hit starts one of its own.
  Routine BurnShield() {
    const Ref<盾牌基类> wood = this->Shield;
    wood->Renderer()->sprite = shieldBurn;
    while (wood->hp > 0) {
      co_await Seconds(BurnPeriod());
      if (Doused()) {
        wood->Renderer()->sprite = shield;
        break;
      }
      wood->Hurt({.value = this->maxHp * 0.5f});
    }
    if (wood->hp <= 0) OnShieldBurntDown();
  }

  bool Doused() const {
    return std::ranges::any_of(std::array{Element::水, Element::冰, Element::冻结},
                               [this](Element wet) { return this->Shield->HasElement(wet); });
  }
};

template <std::derived_from<魔物基类> Base>
class FlameBearer : public Base {
 public:
  const Sprite* burn = nullptr;
  const Sprite* extinguish = nullptr;
  Ref<SpriteRenderer> weapon;

  void Hurt(const Hit& hit) override {
    Base::Hurt(hit);
    const bool lit = this->HasElement(Element::火);
    weapon->sprite = lit ? burn : extinguish;
    this->actualElement_A = lit ? Element::火 : Element::物理;
  }

 protected:
  template <class T>
  static void DescribeFlame(Type<T>& type) {
    type.Field("burn", &FlameBearer::burn)
        .Field("extinguish", &FlameBearer::extinguish)
        .Field("weapon", &FlameBearer::weapon);
  }

  Element Element_A() const override { return Element::火; }
  void OnInit() override {
    Base::OnInit();
    this->AddElement(Element::火);
    weapon->sprite = burn;
  }
};

}  // namespace tupsanor
