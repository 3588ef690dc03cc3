// The projectiles of the monsters and bosses.
#include "battle/camera_manager.h"
#include "battle/player_manager.h"
#include "battle/spawner.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "hitboxes/falling_shot.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

// --- Shots that differ only in their sound ---

// It sounds at each character that it hits. One that `stops` never pierces.
template <const AudioClip* GameConf::*clip, int volumePercent, bool stops>
class SoundingShot : public 子弹基类 {
  void OnHitChar(角色基类&) override {
    PlayEFAudio(Conf().*clip, volumePercent / 100.f);
    if (stops) Stop();
  }
};
constexpr bool kStops = true;
constexpr bool kPierces = false;

class 大型冰史莱姆的冰弹 : public SoundingShot<&GameConf::大型冰史莱姆的冰弹命中, 70, kStops> {};
class 大型火史莱姆的火球 : public SoundingShot<&GameConf::史莱姆攻击, 70, kStops> {};
class 大型风史莱姆的风弹 : public SoundingShot<&GameConf::史莱姆攻击, 50, kStops> {};
class 射手Tobrunk人的箭 : public SoundingShot<&GameConf::射手Tobrunk人的箭击中, 50, kStops> {};
class 古代机兵的导弹 : public SoundingShot<&GameConf::Tobrunk人攻击, 50, kStops> {};
class 火护罩法师的火龙 : public SoundingShot<&GameConf::火元素箭命中, 50, kPierces> {};
class 风Tobrunk萨满的龙卷风 : public SoundingShot<&GameConf::Tobrunk人攻击, 50, kPierces> {};
class 魔化Dezmolt的雪球 : public SoundingShot<&GameConf::Tobrunk人攻击, 50, kPierces> {};
REGISTER_TYPE(大型冰史莱姆的冰弹, 子弹基类);
REGISTER_TYPE(大型火史莱姆的火球, 子弹基类);
REGISTER_TYPE(大型风史莱姆的风弹, 子弹基类);
REGISTER_TYPE(射手Tobrunk人的箭, 子弹基类);
REGISTER_TYPE(古代机兵的导弹, 子弹基类);
REGISTER_TYPE(火护罩法师的火龙, 子弹基类);
REGISTER_TYPE(风Tobrunk萨满的龙卷风, 子弹基类);
REGISTER_TYPE(魔化Dezmolt的雪球, 子弹基类);

// The ice mage's icicle.
class 冰护罩法师的冰锥 final : public FallingShot {
  void OnDead() override { PlayEFAudio(Conf().冰元素箭命中, 0.5f); }
};
REGISTER_TYPE(冰护罩法师的冰锥, 子弹基类);

// --- Shots with rules of their own ---

// A bubble that closes around a fighter and stuns it.
class 大型水史莱姆的水球 final : public 子弹基类 {
  // A character whose stun ends looks for a child of this name.
  static constexpr std::string_view kTrapName = "大型水史莱姆的水球";
  static constexpr float kTrapSeconds = 4;

  void OnHandOut() override { throughNum = kIntMax; }

  void OnHitChar(角色基类& target) override {
    if (target.IsPlatform()) return;
    PlayEFAudio(Conf().大型水史莱姆的水球击中, 0.8f);
    const bool free = !target.isDazed && !target.Child(kTrapName);
    if (target.Hp() <= 0 || !free || !target.HaveElementLogoColumn) return Stop();
    target.Dazed(kTrapSeconds);
    Run(Enclose(target.object()));
  }

  Routine Enclose(Ref<Object> prisoner) {
    object()->name = kTrapName;
    object()->SetParent(prisoner);
    object()->SetLocalPosition({});
    object()->SetLocalRotation(0);
    Rigidbody->Halt();
    Rigidbody->gravityScale = 0;
    SetSortingOrder(Renderer()->sortingOrder + 2);
    Get<Animator>()->CrossFade("trap", 0.15f);
    co_await Seconds(kTrapSeconds);
    Stop();
  }
};
REGISTER_TYPE(大型水史莱姆的水球, 子弹基类);

// A water gunner's shot, which heals the first wounded monster in its way.
class 水铳的疗愈弹 final : public 子弹基类 {
  bool Accepts(const AuraBearer& target) const override { return &target != akuma.get(); }

  void OnHitAkuma(魔物基类& target) override {
    if (target.actualHp >= target.maxHp) return;
    target.Treat(target.maxHp * 0.05f + 700);
    CancelHit();
    Stop();
  }
};
REGISTER_TYPE(水铳的疗愈弹, 子弹基类);

// A shot whose damage is dealt by the explosion that it ends in.
class BurstingShot : public 子弹基类 {
 protected:
  void Burst(const Template* explosion) {
    Cast(explosion,
         {.pos = Position(), .master = ObjType::Akuma, .akuma = akuma, .atk = atk, .rows = 3});
    atk = 0;
  }
};

// A thrown slime. In challenge mode it sometimes survives its landing.
class 投弹手Tobrunk人的史莱姆 final : public BurstingShot {
 public:
  static void Describe(Type<投弹手Tobrunk人的史莱姆>& type) {
    using Self = 投弹手Tobrunk人的史莱姆;
    type.Field("elementStr", &Self::elementStr).Field("Ef", &Self::Ef).Field("isBig", &Self::isBig);
  }

  std::string elementStr;
  const Template* Ef = nullptr;
  std::string isBig;  // "大型" for a large slime

 private:
  void OnDead() override {
    PlayEFAudio(Conf().史莱姆攻击, 0.7f);
    Burst(Ef);
    if (PlayerManager::Instance()->challengeMode && Position().x >= -5 && RandomInt(0, 100) < 30) {
      魔物刷新管理器::Instance()->CreateAkuma(isBig + elementStr + "史莱姆", false, lineNum,
                                              Position());
    }
  }
};
REGISTER_TYPE(投弹手Tobrunk人的史莱姆, 子弹基类);

// The dragon's wind ball, which is meant for the traveller.
class Yrvandel的风弹 final : public BurstingShot {
 public:
  void Update() override {
    if (isShoot && Position().x <= targetPos.x) Explode();
  }

 private:
  void OnHitChar(角色基类& target) override {
    Explode();
    if (target.IsTraveller() && akuma && Contains(akuma->ObjectName(), "Yrvandel")) target.Dazed(3);
  }

  void Explode() {
    PlayEFAudio(Conf().Yrvandel风弹命中, 0.5f);
    Burst(Conf().风爆炸特效);
    Stop();
  }
};
REGISTER_TYPE(Yrvandel的风弹, 子弹基类);

// The dragon's wind cannon.
class Yrvandel的风炮 final : public BurstingShot {
 public:
  void Update() override {
    子弹基类::Update();
    if (isShoot && Position().x <= targetPos.x) Explode();
  }

 private:
  void OnHitChar(角色基类&) override { Explode(); }

  void Explode() {
    PlayEFAudio(Conf().Yrvandel风弹命中, 0.5f);
    Burst(Conf().Yrvandel风炮命中特效);
    镜头管理器::Instance()->TriggerShake();
    Stop();
  }
};
REGISTER_TYPE(Yrvandel的风炮, 子弹基类);

}  // namespace tupsanor
