/*
 * Runs the effects that stay on the field for a while: healing and buff areas, the light sword,
 * the spark display, the vortices and a few that seize monsters. The support fields start timers
 * in OnHandOut and look up the allies around them at every tick. The others mostly work through
 * OnHurtAkuma, which receives the damage of a hit, adds pushes, marks or further hits, and returns
 * the damage unchanged. Effects are reused, so OnHandOut has to reset whatever state the last use
 * left behind.
 */
#include "hitboxes/character_fields.h"

#include "battle/grid.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/monster_marks.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

// --- Healing and buff fields ---

std::vector<Ref<角色基类>> SupportField::Allies() const {
  // The search is made afresh on every call, so an ally who walks in or out is picked up or
  // dropped at the next tick.
  return 角色管理器::Instance()->GetChars(Position(), 2.2f, true, true);
}

void HealingField::Describe(Type<HealingField>& type) {
  type.Field("treatAmount", &HealingField::treatAmount);
}
REGISTER_TYPE(HealingField, 效果物体基类);

// Ugrath's field of courage.
class Ugrath鼓舞领域 final : public HealingField {
  // The buff and bonus last 2 but are renewed every 1, so they do not lapse between ticks, and
  // they fade soon after the field ends or the ally leaves.
  void OnHandOut() override {
    Every(0, 2, &Ugrath鼓舞领域::Treat);
    Every(0, 1, &Ugrath鼓舞领域::AddBuff);
  }

  void Treat() {
    for (const Ref<角色基类>& ally : Allies()) {
      // The ally is passed as its own healer here, where the other healing fields pass their
      // owner.
      ally->Treat(treatAmount, ally);
      // Fire goes only to an ally who already carries some element. One with none is left without,
      // so the field does not itself set anyone alight.
      if (!ally->elementsOnBody.empty()) ally->AddElement(Element::火);
    }
  }

  void AddBuff() {
    for (const Ref<角色基类>& ally : Allies()) {
      ally->AddBuff("Ugrath鼓舞领域", 2);
      ally->SetBonus({.atk = 0.7f}, 2, "Ugrath鼓舞领域");
    }
  }
};
REGISTER_TYPE(Ugrath鼓舞领域, HealingField);

class BrudnayQ特效 final : public HealingField {
 public:
  BrudnayQ特效() { treatAmount = 150; }

 private:
  // One timer does for healing, element and buff, and the buff's duration of 2 matches the period.
  void OnHandOut() override { Every(0, 2, &BrudnayQ特效::RangeTreat_Buff); }

  void RangeTreat_Buff() {
    for (const Ref<角色基类>& ally : Allies()) {
      ally->Treat(treatAmount, character);
      ally->AddElement(Element::风);
      ally->AddBuff("BrudnayQ", 2);
    }
  }

  // The same field also works on monsters: each hit staggers and pushes them, and leaves the
  // damage as it was.
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    target.AddBreak(5);
    target.Repulsed(0.4f, 1.4f, character);
    return hurtValue;
  }
};
REGISTER_TYPE(BrudnayQ特效, HealingField);

class FestrabuQ特效 final : public HealingField {
  void OnHandOut() override { Every(0, 1, &FestrabuQ特效::Treat); }

  void Treat() {
    for (const Ref<角色基类>& ally : Allies()) ally->Treat(treatAmount, character);
  }
};
REGISTER_TYPE(FestrabuQ特效, HealingField);

class QuirdonQ特效 final : public SupportField {
  void OnHandOut() override { Every(0, 1, &QuirdonQ特效::AddBuff); }

  void AddBuff() {
    // The bonus lasts exactly as long as the timer's period, so it depends on the next tick for
    // its renewal.
    for (const Ref<角色基类>& ally : Allies()) ally->SetBonus({.critRate = 0.2f}, 1, "QuirdonQ");
  }
};
REGISTER_TYPE(QuirdonQ特效, 效果物体基类);

// --- The light sword ---

REGISTER_TYPE(Tranvosk的光剑, 效果物体基类);

void Tranvosk的光剑::Describe(Type<Tranvosk的光剑>& type) {
  type.Field("Tranvosk光剑特效", &Tranvosk的光剑::Tranvosk光剑特效)
      .Field("atkAudio", &Tranvosk的光剑::atkAudio)
      .Watch("Layer", &Tranvosk的光剑::Layer)
      .Method("Boom", &Tranvosk的光剑::Boom);
}

void Tranvosk的光剑::OnHandOut() {
  layer_ = 0;
  // The speed is set in both cases, because a reused sword could otherwise keep the slow speed
  // from a run that had the buff.
  animator->speed = Buff管理器::Has("断绝深仇") ? 0.5f : 1;
}

// Stacks stop at 120. With the buff, going past that sets off a burst and keeps 60 stacks: at 120,
// AddLayer asks for 121, layer_ is held at 120, the burst is worked out from 120, and the count
// then drops to 60. Without the buff the extra stack is just lost.
void Tranvosk的光剑::SetLayer(int value) {
  constexpr int kMaxLayer = 120;
  layer_ = std::min(value, kMaxLayer);
  if (value <= kMaxLayer || !Buff管理器::Has("断绝深仇")) return;
  DoBoom();
  layer_ = 60;
}

// This is the closing burst. DoBoom must come before the reset because it reads layer_, and the
// sword then leaves the player's list of light swords.
void Tranvosk的光剑::Boom() {
  DoBoom();
  layer_ = 0;
  std::erase(PlayerManager::Instance()->TranvosksLightSwords, this);
}

// The base damage is 6000 plus 200 for each stack, so 120 stacks give 30000. A critical hit and
// atkbonus then multiply the whole sum, not just the part from the stacks.
void Tranvosk的光剑::DoBoom() {
  PlayEFAudio(atkAudio);
  Area burst{.pos = Position(),
             .character = character,
             .atk = static_cast<float>(layer_ * 200 + 6000),
             .rows = 5,
             .hurtTypes = {HurtType::Skl_Q, HurtType::Boom},
             .buffs = buffs};
  // The rate is compared as a percentage with a whole-number roll: at 0.5, rolls of 0 to 49 are
  // critical, and at 0 none can be.
  if (100 * critRate > static_cast<float>(RandomInt(0, 100))) {
    burst.atk *= critDamage;
    burst.hurtTypes.Add(HurtType::Crit);
  }
  burst.atk *= atkbonus;
  Cast(Tranvosk光剑特效, burst);
}

// --- The spark counter ---

REGISTER_TYPE(Zobrel的火花, 光效);

// Each child is switched one way or the other, so no earlier state matters. For 3, obj1 to obj3
// light up; for 6, the second test fails for every child and all go dark.
void Zobrel的火花::SetNum(int num) {
  for (int spark = 1; spark <= kSparks; ++spark) {
    Child(fmt::format("obj{}", spark))->SetActive(spark <= num && num <= kSparks);
  }
}

// --- Vortices ---

// Takes on the first element that it finds on a monster, and adds that to every later hit.
class Vortex : public 效果物体基类 {
 protected:
  void OnHandOut() override { Absorb(Element::物理); }
  // 物理 stands for plain wind.
  virtual void Show(Element absorbed) = 0;

  // While the element is still 物理, a hit only tries to absorb and adds no damage; if it gets 物理
  // back, the next hit tries again. After that the element stays fixed, and each hit adds half of
  // atk in it.
  void AbsorbOrHurt(魔物基类& target) {
    if (element_ == Element::物理) return Absorb(AbsorbableElement(target));
    target.Hurt({.value = atk * 0.5f,
                 .element = element_,
                 .elementAmount = 1,
                 .poiseDamage = 1,
                 .hurtTypes = hurtTypes,
                 .character = character});
  }

  // The speed is the signed horizontal gap times the strength, so it points to the vortex from
  // either side and fades to nothing at its centre. With the vortex at 5 and strength 2, a monster
  // at 3 gets 4 and one at 7 gets -4.
  void Pull(魔物基类& target, float strength) const {
    target.Repulsed(1, strength * (Position().x - target.Position().x), character);
  }

 private:
  void Absorb(Element absorbed) {
    element_ = absorbed;
    Show(absorbed);
  }

  Element element_ = Element::物理;
};

// It also drags monsters onto its own row, and lets them go back when it ends. It has a child for
// each look: 特效风, 特效火, 特效水, 特效雷 and 特效冰.
class HobraskQ特效 final : public Vortex {
  struct Captive {
    Ref<魔物基类> akuma;
    Ref<网格> home;
  };

  // This override hides the one in Vortex, so it has to call it, or the element from the last use
  // would stay.
  void OnHandOut() override {
    akumas_.clear();
    Vortex::OnHandOut();
  }

  void Show(Element absorbed) override {
    using Looks = ByAbsorbed<std::string_view>;
    static constexpr Looks kLooks{"特效风", "特效火", "特效水", "特效雷", "特效冰"};
    for (const auto look : {kLooks.风, kLooks.火, kLooks.水, kLooks.雷, kLooks.冰}) {
      Child(look)->SetActive(look == kLooks[absorbed]);
    }
  }

  // A monster's home is recorded just once, and before ChangeLine moves it. A second entry made
  // after the move would name the vortex's row as home, and the monster would not go back.
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    AbsorbOrHurt(target);
    Pull(target, 2);
    const auto isTarget = [&target](const Captive& one) { return one.akuma == &target; };
    if (target.currGrid && std::ranges::none_of(akumas_, isTarget)) {
      akumas_.push_back({&target, target.currGrid});
      target.ChangeLine(Position());
    }
    return hurtValue;
  }

  // Monsters that have died or gone are passed over, as is any whose home cell no longer exists.
  void OnDead() override {
    for (const auto& [captive, home] : akumas_) {
      if (captive && captive->actualHp > 0 && home) captive->ChangeLine(home->position);
    }
  }

  std::vector<Captive> akumas_;
};
REGISTER_TYPE(HobraskQ特效, 效果物体基类);

// Each of its three children has a picture for every look.
class PemdrikQ特效 final : public Vortex {
 public:
  static void Describe(Type<PemdrikQ特效>& type) {
    type.Field("特效", &PemdrikQ特效::特效)
        .Field("Ombrisel", &PemdrikQ特效::Ombrisel)
        .Field("风", &PemdrikQ特效::风);
  }

  ByAbsorbed<const Sprite*> 特效, Ombrisel, 风;

 private:
  void Show(Element absorbed) override {
    Child("特效")->Get<Visual>()->sprite = 特效[absorbed];
    Child("Ombrisel")->Get<Visual>()->sprite = Ombrisel[absorbed];
    Child("风")->Get<Visual>()->sprite = 风[absorbed];
  }

  // The pull is a quarter as strong as that of the other vortex, and monsters stay on their own
  // rows.
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    target.AddBreak(5);
    Pull(target, 0.5f);
    AbsorbOrHurt(target);
    return hurtValue;
  }
};
REGISTER_TYPE(PemdrikQ特效, 效果物体基类);

// Draws monsters toward its owner, and ends at its first hit when she has gone.
class BrudnayspE吸引特效 final : public 效果物体基类 {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    if (!character || character->Hp() < 0) {
      Destroy();
    } else if (target.currState != AkumaState::Repulsed) {
      target.AddBreak(5);
      // The negative speed draws the monster in, the faster the farther off it is: at a distance
      // of 4 the speed is -2. Monsters already being repulsed are left alone, so repeated hits do
      // not restart the pull.
      target.Repulsed(5, -0.5f * Distance(character->Position(), target.Position()), character);
    }
    return hurtValue;
  }
};
REGISTER_TYPE(BrudnayspE吸引特效, 效果物体基类);

// Puts a bubble around each monster that has not had one lately.
class CledrixQ特效 final : public 效果物体基类 {
  float OnHurtAkuma(float hurtValue, 魔物基类& target) override {
    if (target.HasBuff("Cledrix的泡影")) return hurtValue;
    // The buff is the very mark tested above, so for the 15 that it lasts, further hits give this
    // monster no second bubble.
    target.AddBuff("Cledrix的泡影", 15);
    const Area bubble{.pos = target.Position(),
                      .character = character,
                      .atk = atk,
                      .rows = 3,
                      .hurtTypes = {HurtType::Skl_Q}};
    // Attaching the bubble makes it move along with the monster instead of staying where it was
    // cast.
    Cast(Conf().Cledrix泡影特效, bubble)->AttachTo(target.object());
    return hurtValue;
  }
};
REGISTER_TYPE(CledrixQ特效, 效果物体基类);

}  // namespace tupsanor
