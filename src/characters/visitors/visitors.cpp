// The one-shot cards: visitors who come, do one thing, and leave.
#include "battle/grid.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "characters/summons/summons.h"
#include "characters/visitors/wind_field.h"
#include "hitboxes/character_fields.h"
#include "hitboxes/projectile.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/object_pool.h"
#include "services/tables.h"

namespace tupsanor {

// It is drawn over whoever shares its cell, and plays the state NAME入场.
class Visitor : public 角色基类 {
 public:
  static void Describe(Type<Visitor>& type) { type.Method("Departure", &Visitor::Departure); }

  // The entrance goes on where a stun cut it off: its events may be all that sends the card away.
  void LateUpdate() override {
    if (!placed || isDazed) return;
    if (std::exchange(interrupted_, false)) animator->PlayFrom(ObjectName() + "入场", progress_);
    progress_ = animator->NormalizedTime();
  }

 protected:
  virtual void Arrive() = 0;
  void Departure() { Dead(false); }

 private:
  void OnInitForPlace() final {
    interrupted_ = false;
    progress_ = 0;
    SetSortingOrder(SortingOrder() + 1);
    PlayOwnState("入场", 0);
    Arrive();
  }
  void OnDazed() final { interrupted_ = true; }
  bool Drowns() const final { return false; }

  bool interrupted_ = false;
  float progress_ = 0;
};
REGISTER_TYPE(Visitor, 角色基类);

// Slashes five rows, and leaves a light sword behind.
class Tranvosk final : public Visitor {
 public:
  static void Describe(Type<Tranvosk>& type) {
    type.Field("dmg", &Tranvosk::dmg).Field("atkAudio", &Tranvosk::atkAudio);
    type.Field("Ef1", &Tranvosk::Ef1).Field("Ef2", &Tranvosk::Ef2).Method("SKL", &Tranvosk::SKL);
  }

  float dmg = 0;
  const AudioClip* atkAudio = nullptr;
  const Template* Ef1 = nullptr;  // the slash
  const Template* Ef2 = nullptr;  // the light sword

 private:
  void Arrive() override {
    isQing = true;
    PlayEFAudio(atkAudio);
  }

  void SKL() {
    Strike(Ef1, {.atk = dmg, .rows = 5, .hurtTypes = {HurtType::Skl_Q}});
    PlantSword();
    canBeRetreated = false;
    AfterQ();
  }

  // The sword bursts long after its owner has gone, so it keeps a copy of what counts.
  void PlantSword() {
    Area area{.maxHits = 0};
    for (const auto& [name, secondsLeft] : buffs) area.buffs.push_back(name);
    area.buffs.push_back(artifact);
    const auto sword = Strike(Ef2, area).As<Tranvosk的光剑>();
    sword->atkbonus = atkBonus * (AtkBonus_Q + ElementDamageBonus[Element::物理] - 1);
    sword->critRate = critRate;
    sword->critDamage = critDamage;
    PlayerManager::Instance()->TranvosksLightSwords.push_back(sword);
  }
};
REGISTER_TYPE(Tranvosk, Visitor);

// Raises the wind field.
class Hobrask final : public Visitor {
 public:
  static void Describe(Type<Hobrask>& type) { type.Field("伤害", &Hobrask::伤害); }

  float 伤害 = 0;

 private:
  void Arrive() override {
    PlayEFAudio(Conf().Hobrask入场);
    CastWindField(伤害, this);
    After(1, &Hobrask::RangeBuff);
  }

  void RangeBuff() {
    GiveWindFieldBuff(Position());
    Departure();
  }
};
REGISTER_TYPE(Hobrask, Visitor);

// Leaves a field that heals and emboldens.
class Ugrath final : public Visitor {
 public:
  static void Describe(Type<Ugrath>& type) { type.Field("dmg", &Ugrath::dmg); }

  float dmg = 0;

 private:
  void Arrive() override {
    PlayEFAudio(Conf().Ugrath入场);
    After(1, &Ugrath::SKL);
  }

  void SKL() {
    Strike(Conf().Ugrath鼓舞领域, {.atk = dmg, .rows = 3, .hurtTypes = {HurtType::Skl_Q}});
    canBeRetreated = false;
    AfterQ();
    Departure();
  }
};
REGISTER_TYPE(Ugrath, Visitor);

// Throws a beacon of ice down the row, and quickens the allies around.
class Dervoll final : public Visitor {
 public:
  static void Describe(Type<Dervoll>& type) { type.Field("伤害", &Dervoll::伤害); }

  float 伤害 = 0;

 private:
  static constexpr float kBlessingTime = 20;

  void Arrive() override {
    Fire(Conf().Dervoll的冰晶信标, {.atk = 伤害,
                                    .pos = Position(),
                                    .vx = 400,
                                    .targetPos = Position() + Vec2{1, 0},
                                    .hurtTypes = {HurtType::Skl_Q}});
    PlayEFAudio(Conf().Dervoll入场);
    After(1, &Dervoll::BlessAllies);
  }

  void BlessAllies() {
    for (const auto& ally : AlliesAround()) {
      if (!ally.As<Dervoll>() && !ally.As<暖石>()) Bless(*ally);
    }
    AfterQ();
    Departure();
  }

  static void Bless(角色基类& ally) {
    ally.AddBuff("Dervoll灵风", kBlessingTime);
    ally.SetAttackSpeedBuff(0.3f, kBlessingTime);
    ally.Attach(Conf().Dervoll的灵风, {0.4f, 0.4f});
  }
};
REGISTER_TYPE(Dervoll, Visitor);

// Heals a cell to the full, and leaves a dew there that saves the next unit to fall.
class Trozelm_Gelmarik final : public Visitor {
  void Arrive() override {
    const auto dew = Fire(Conf().复苏之露, {.pos = Position(), .targetPos = Position()});
    currGrid->currObj.push_back(dew->object());
    for (const Ref<角色基类>& unit : Snapshot(currGrid->currCharacter)) {
      unit->Treat(unit->actMaxHp - unit->Hp(), this);
    }
    After(1, &Trozelm_Gelmarik::Departure);
  }
};
REGISTER_TYPE(Trozelm_Gelmarik, Visitor);

// Plants a flower, and strikes the cell.
class Skorwel final : public Visitor {
 public:
  static void Describe(Type<Skorwel>& type) {
    type.Field("dmg", &Skorwel::dmg)
        .Field("Pruvell", &Skorwel::Pruvell)
        .Field("Ef2", &Skorwel::Ef2);
    type.Field("atkAudio", &Skorwel::atkAudio).Field("atkAudio2", &Skorwel::atkAudio2);
    type.Method("SKL", &Skorwel::SKL).Method("Atk", &Skorwel::Atk);
  }

  float dmg = 0;
  const AudioClip* atkAudio = nullptr;
  const AudioClip* atkAudio2 = nullptr;
  const Template* Pruvell = nullptr;
  const Template* Ef2 = nullptr;

 private:
  void Arrive() override {}

  void SKL() {
    static const CharInfoItem row{
        .Id = -1, .Name = "Pruvell", .MaxHp = 500, .WeaponType = "召唤物"};
    PlayEFAudio(atkAudio);
    if (currGrid->haveOstrubel || currGrid->havePruvell) return;
    const Ref<角色基类> flower = Spawn<角色基类>(Pruvell);
    flower->InitForPlace(currGrid, &row);
    flower->atkBonus = atkBonus;
    flower->critRate = critRate;
    flower->critDamage = critDamage;
    flower->artifact = artifact;
    canBeRetreated = false;
  }

  void Atk() {
    PlayEFAudio(atkAudio2, 0.7f);
    Strike(Ef2, {.atk = dmg, .hurtTypes = {HurtType::Skl_E}});
    AfterE();
  }
};
REGISTER_TYPE(Skorwel, Visitor);

}  // namespace tupsanor
