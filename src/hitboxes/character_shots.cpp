// The characters' arrows and spells.
#include "hitboxes/character_shots.h"

#include "battle/grid.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "hitboxes/falling_shot.h"
#include "hitboxes/monster_marks.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/object_pool.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

// The roll succeeds when it falls below chances: with 20, rolls of 0 to 19 do, and with 0 none
// can.
bool ChanceIn99(int chances) { return RandomInt(0, 99) < chances; }

}  // namespace

// --- Arrows ---

// A plain arrow, which never pierces.
class 普通箭 final : public 子弹基类 {
  // The sound is played for a monster but not for a shield, though either one ends the flight.
  void OnHitAkuma(魔物基类&) override {
    PlayEFAudio(Conf().普通箭命中, 0.6f);
    Stop();
  }
  void OnHitShield(盾牌基类&) override { Stop(); }
};
REGISTER_TYPE(普通箭, 子弹基类);

// The parameter is a pointer to a member of GameConf, so each kind of arrow names its sound at
// compile time while the clip itself is read from Conf() at the moment of the hit. Unlike the
// plain arrow, neither handler calls Stop.
template <const AudioClip* GameConf::*clip>
class ElementalArrow : public 子弹基类 {
  void OnHandOut() override { canHurtAir = true; }
  void OnHitAkuma(魔物基类&) override { PlayEFAudio(Conf().*clip, 0.5f); }
  void OnHitShield(盾牌基类&) override { PlayEFAudio(Conf().*clip, 0.3f); }
};

class 火元素箭 final : public ElementalArrow<&GameConf::火元素箭命中> {};
class 冰元素箭 final : public ElementalArrow<&GameConf::冰元素箭命中> {};
// It shares the reach into the air but plays no sound of its own, so it does without the template.
class 风元素箭 final : public 子弹基类 {
  void OnHandOut() override { canHurtAir = true; }
};
REGISTER_TYPE(火元素箭, 子弹基类);
REGISTER_TYPE(冰元素箭, 子弹基类);
REGISTER_TYPE(风元素箭, 子弹基类);

// One arrow of a rain.
template <const AudioClip* GameConf::*clip>
class FallingArrow : public FallingShot {
  // Both flags are set at every hand-out, since the arrow may have been used before.
  void OnHandOut() override { canHurtAir = isFall = true; }
  // The sound belongs to the end of the fall, so it is heard even when the arrow hits no monster.
  void OnDead() override { PlayEFAudio(Conf().*clip, 0.5f); }
};

class 下落火元素箭 final : public FallingArrow<&GameConf::火元素箭命中> {};
class Plindrat的下落冰箭 final : public FallingArrow<&GameConf::冰元素箭命中> {
  void OnHitAkuma(魔物基类& target) override { target.Frozen(2, character); }
};
REGISTER_TYPE(下落火元素箭, 子弹基类);
REGISTER_TYPE(Plindrat的下落冰箭, 子弹基类);

class FestrabuE子弹 final : public 子弹基类 {
  void OnDead() override {
    PlayEFAudio(Conf().冰元素箭命中, 0.5f);
    // The roll is made when the shot ends, whatever ended it, and not once per monster hit.
    if (ChanceIn99(20)) DropEnergy(1);
  }
};
REGISTER_TYPE(FestrabuE子弹, 子弹基类);

// It leaves a healing field where it lands.
class FestrabuQ子弹 final : public 子弹基类 {
  // The shot's own atk goes on to the field for its hits on monsters. The healing there comes from
  // treatAmount instead.
  void OnDead() override {
    Cast(Conf().FestrabuQ特效, {.pos = Position(),
                                .character = character,
                                .atk = atk,
                                .rows = 3,
                                .hurtTypes = {HurtType::Skl_Q}});
  }
};
REGISTER_TYPE(FestrabuQ子弹, 子弹基类);

REGISTER_TYPE(Hemvirel子弹, 子弹基类);

void Hemvirel子弹::Describe(Type<Hemvirel子弹>& type) {
  type.Field("Hemvirel", &Hemvirel子弹::Hemvirel);
}

// The arrow can end in three ways. An unusual end returns it to the pool with no decoy; a usual
// end on solid ground places the decoy first; and over an air cell it is left to fall, disarmed
// and not yet returned. The isShoot test at the top is there to ignore calls for an arrow that is
// no longer in flight.
void Hemvirel子弹::GoToPool(bool isUsual) {
  if (!isShoot) return;
  Disarm();
  if (isUsual) {
    const Ref<网格管理器> grids = 网格管理器::Instance();
    const Ref<网格> nearest = grids->GetGridByWorldPos(Position());
    // Only the column is taken from where the arrow is; the row is the one it was shot along. An
    // arrow that dips over row 3 while flying for row 2 thus still lands in row 2.
    const Ref<网格> cell = nearest ? grids->GetGridByVector(nearest->Column(), lineNum) : nullptr;
    // Over a gap it falls on, harmless, out of the play box.
    if (cell && cell->Type == GridType::Air) return;
    if (cell) PlaceDecoy(cell);
  }
  ReturnToPool();
}

// The table row is static because the decoy is given a pointer to it, and it has to outlive this
// call. All decoys share it.
void Hemvirel子弹::PlaceDecoy(Ref<网格> cell) const {
  static const CharInfoItem row{.Id = -1, .Name = "Hemvirel", .MaxHp = 500, .WeaponType = "召唤物"};
  const Ref<角色基类> decoy = Spawn<角色基类>(Hemvirel);
  decoy->InitForPlace(cell, &row);
  // An empty std::function throws when called, so a launcher that sets no callback needs this
  // test.
  if (onPlaced) onPlaced(*decoy, boomAtk);
}

// --- Spells ---

// Ball lightning.
class Umbrett的球形闪电 final : public 子弹基类 {
  // The ball flies on after a hit and leaves a charge mark on the monster, which UmbrettE特效 later
  // turns into extra damage.
  void OnHitAkuma(魔物基类& target) override {
    PlayEFAudio(Conf().Umbrett球形闪电命中, 0.8f);
    AddChargeMark(target);
  }
  void OnHitShield(盾牌基类&) override { PlayEFAudio(Conf().Umbrett球形闪电命中, 0.8f); }
};
REGISTER_TYPE(Umbrett的球形闪电, 子弹基类);

// The thunderbird's bolt.
class Krandu的雷弹 final : public 子弹基类 {
  void OnHitAkuma(魔物基类&) override {
    PlayEFAudio(Conf().Krandu的雷弹命中, 0.5f);
    if (ChanceIn99(5)) DropEnergy(1);
    Stop();
  }
  void OnHitShield(盾牌基类&) override {
    PlayEFAudio(Conf().Krandu的雷弹命中, 0.2f);
    Stop();
  }
};
REGISTER_TYPE(Krandu的雷弹, 子弹基类);

// The thunderbird itself as a projectile: it drives on through what it hits.
class Krandu final : public 子弹基类 {
 public:
  static void Describe(Type<Krandu>& type) {
    type.Field("maxPenetrationDistance", &Krandu::maxPenetrationDistance);
  }

  float maxPenetrationDistance = 10;

 private:
  void OnHitAkuma(魔物基类& target) override { Penetrate(target); }

  // Each hit moves the bird a further step toward the monster's side: at 10 and a frame of 0.02
  // that is 0.2. The distance from the start is checked here as well, so the bird is stopped for
  // it during a hit and not in empty air.
  void Penetrate(const 魔物基类& target) {
    const float side = target.Position().x < Position().x ? -1 : 1;
    object()->Move({side * maxPenetrationDistance * Time::Delta(), 0});
    if (Distance(Position(), startPos) > maxPenetrationDistance) Stop();
  }
};
REGISTER_TYPE(Krandu, 子弹基类);

// A wind spirit, which is the likelier to knock a monster back the less far it has flown.
class Pemdrik的风灵 final : public 子弹基类 {
  // The chance starts at 0.75 and is divided by 1.2 every 0.2: 0.625 after the first step, about
  // 0.52 after the second. It must be set anew here, or a reused spirit would start with its old,
  // worn-down chance.
  void OnHandOut() override {
    basicProb_ = 0.75f;
    Every(0.2f, 0.2f, &Pemdrik的风灵::BasicProb);
  }
  void BasicProb() { basicProb_ /= 1.2f; }

  void OnHitAkuma(魔物基类& target) override {
    // Bosses are left out before the roll, so they are never knocked back, however short the
    // flight.
    if (!target.IsBoss() && 100 * basicProb_ > static_cast<float>(RandomInt(0, 100))) {
      target.AddBreak(2);
      target.Repulsed(0.3f, 1, character);
    }
    Stop();
  }
  void OnHitShield(盾牌基类&) override { Stop(); }

  float basicProb_ = 0;
};
REGISTER_TYPE(Pemdrik的风灵, 子弹基类);

// The traveller's wind blade, which takes on the first element that it meets.
class OskadarE特效 final : public 子弹基类 {
 public:
  static void Describe(Type<OskadarE特效>& type) { type.Field("sprites", &OskadarE特效::sprites); }

  ByAbsorbed<const Sprite*> sprites;

 private:
  // The energy flag and the element both go back to their starting state, and Absorb also restores
  // the matching picture.
  void OnHandOut() override {
    produceBall_ = false;
    Absorb(Element::物理);
  }

  // The order matters: the element is taken on before Weaken runs, so even the first hit can
  // weaken the monster against the element it has just given up. Extra elemental damage starts
  // with the next hit. From constellation 2 the blade weakens, and from 4 it pushes at 0.6 instead
  // of 0.3.
  void OnHitAkuma(魔物基类& target) override {
    const int constellation = Bag().ConstellationLevel();
    target.AddBreak(2);
    target.Repulsed(0.5f, constellation >= 4 ? 0.6f : 0.3f, character);
    if (element_ == Element::物理) {
      Absorb(AbsorbableElement(target));
    } else {
      HurtWithAbsorbed(target);
    }
    if (constellation >= 2) Weaken(target);
    // The exchange returns the old flag and sets it in one step, so only the blade's first hit on
    // a monster drops energy.
    if (!std::exchange(produceBall_, true)) DropEnergy(3);
  }

  void Absorb(Element absorbed) {
    element_ = absorbed;
    Renderer()->sprite = sprites[absorbed];
  }

  // This is a second hit on top of the blade's own, worth half its atk, and it names the
  // traveller's weapon among its buffs.
  void HurtWithAbsorbed(魔物基类& target) const {
    target.Hurt({.value = atk * 0.5f,
                 .element = element_,
                 .elementAmount = 2,
                 .poiseDamage = 1,
                 .hurtTypes = hurtTypes,
                 .character = character,
                 .buffs = {PlayerManager::Instance()->TravllerWeapon}});
  }

  // Wind is lowered on every call, and the absorbed element too once there is one. The two go
  // under different names, which keeps them apart as separate bonuses.
  void Weaken(魔物基类& target) const {
    target.SetBonus(Element::风, -0.2f, 0, 0, 7, "OskadarE");
    if (element_ != Element::物理) target.SetBonus(element_, -0.2f, 0, 0, 7, "OskadarE染色");
  }

  Element element_ = Element::物理;
  bool produceBall_ = false;
};
REGISTER_TYPE(OskadarE特效, 子弹基类);

// The revival dew lies on its cell, touching nothing, until a dying character uses it.
class 复苏之露 final : public 子弹基类 {
 public:
  bool IsRevivalDew() const override { return true; }
  // It answers no to whatever it is asked about, which is what keeps it from reacting to things
  // that touch it.
  bool Senses(std::string_view) const override { return false; }
};
REGISTER_TYPE(复苏之露, 子弹基类);

}  // namespace tupsanor
