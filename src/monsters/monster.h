// 魔物基类: the base of every monster. It walks its row toward the stone, strikes the characters in
// its way, takes damage and statuses, and dies with its rewards.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/aura_bearer.h"
#include "battle/shield_table.h"
#include "platform/animation/ease.h"

namespace tupsanor {

class Animator;
class AudioClip;
class SortingGroup;
class SpriteRenderer;
class Template;
struct AkumaInfoItem;
class 台;
class 子弹基类;
class 效果物体基类;
class 血条;

enum class AkumaState { Idle, Walk, Repulsed, KnockUp, Drag, Paralyzed, Aim, Attack, Dead };
constexpr std::string_view EnumNames(AkumaState) {
  return "Idle Walk Repulsed KnockUp Drag Paralyzed Aim Attack Dead";
}

// A value for each of the eight elements that a hit can carry.
class Resistances {
 public:
  static constexpr bool Covers(Element element) { return element <= Element::草; }
  float& operator[](Element element) { return values_.at(static_cast<int>(element)); }
  float operator[](Element element) const { return values_.at(static_cast<int>(element)); }

 private:
  std::array<float, 8> values_{};
};

class 魔物基类 : public AuraBearer {
 public:
  static constexpr float kBossWeight = 99;
  static constexpr int kBarLayer = 2000;  // hit points in one layer of a bar
  static constexpr Color kFrozenTint{0, 0.8f, 1, 1};
  static void Describe(Type<魔物基类>& type);

  Ref<SortingGroup> sortingGroup;
  std::vector<Ref<SpriteRenderer>> sps;  // the body's sprites
  Ref<SpriteRenderer> shadow;
  Ref<血条> HealthBar;
  Vec2 HealthBarOffset;
  Ref<盾牌基类> Shield;
  std::string WalkAnimation, AttackAnimation, AimAnimation;
  Ref<台> Table;  // the platform it rides

  float actualATK = 0;
  float atkBonus = 1;
  float atkSpeed = 1;
  float defBonus = 0;
  Resistances ElementDMGRES;
  Element actualElement_A = Element::物理;
  float repulseResistanceProportion = 1;  // scales pushes; at 0.8 or less it cannot be knocked up
  float freezeResistance = 1;
  float freezeResistance_act = 1;

  ShieldTable shields;
  Ref<血条> armorHealthBar;
  Element armorElement = Element::物理;
  float maxArmorValue = 0;

  bool isHighSpeed = false;  // charging
  bool isElectro_Charging = false;
  int superconductTimer = 0;
  int breakCounter = 0;  // interrupts taken
  float KnockUpLayer = 0;
  Ref<角色基类> killer;  // only while a hit changes the hit points

  // What every frame reads comes last, beside the private fields that it reads as well: in a
  // crowd, each further line of a monster is one more miss.
  const AkumaInfoItem* akumaInfo = nullptr;  // set by the spawner before Init
  Ref<Animator> animator;
  Ref<tupsanor::Collider> Collider;
  Ref<效果物体基类> ripple;
  Ref<网格> currGrid;                               // null on the way from column 0 to the stone
  std::vector<int> lineNums;                        // one row; a boss keeps its own several
  std::vector<Ref<角色基类>> targetChars;           // touching it, on its row
  std::map<std::string, float, std::less<>> buffs;  // markers, with their seconds left
  AkumaState currState = AkumaState::Idle;
  float maxHp = 0;
  float actualHp = 0;
  float actualSpeed = 0;  // a slowness: seconds for one cell
  float speedBonus = 1;
  float actualAtkItv = 0;  // above 0, a lasting contact starts an attack
  float repulseSpeed = 0;
  bool isFrozen = false;
  bool isFlying = false;
  bool isHiding = false;

  // --- Life and movement ---
  // A preview (`isForAKumaShow`) idles without a bar.
  void Init(int lineNum, int orderNum, Vec2 pos, bool isForAKumaShow);
  bool IsBoss() const;
  bool IsDead() const { return dead_; }
  AkumaState CurrState() const { return currState; }
  // Also plays the state's clip.
  void SetCurrState(AkumaState state);
  Ref<网格> CurrGrid() const override { return currGrid; }
  // Stores the cell and checks for water.
  virtual void SetCurrGrid(Ref<网格> grid);
  // The row of its cell, or the one it last walked.
  int Row() const;
  // Whether it stands on the row or, for a boss, covers it.
  bool OnRow(int lineNum) const;
  void SetSpeed(float value) { speedBonus += value; }
  void CheckWater();
  // Up onto a platform, or down from one.
  void Fly(Vec2 targetPoint, bool fly) { Run(DoFly(targetPoint, fly)); }
  Routine DoFly(Vec2 targetPoint, bool fly);
  void ChangeLine(Vec2 targetPos);
  // Clip events: the melee blow, and the end of an attack or aim clip.
  void Attack();
  void RecoverToWalk();

  // --- What other rules ask about its kind ---
  // Under water, where nothing can target or hit it.
  bool IsSubmerged() const { return currState == AkumaState::Walk && IsDiving(); }
  // What an aimed shot goes for, marking its hit `Weakness`; null when there is none just now.
  virtual Ref<Object> WeakPoint() const { return nullptr; }
  // Whether freezing its shield freezes it too.
  virtual bool FreezesWithShield() const { return false; }

  // --- Damage ---
  void Hurt(const Hit& hit) override;
  // The damage of the hit, from the aura as it was; then its reactions run.
  tupsanor::Hurt CalculateDmg(const Hit& hit);
  // A raw hit on the shield child, after the shield's reactions.
  virtual void OnHurtShield(const Hit& /*hit*/) {}
  virtual void AddElement(Element element);
  float Hp() const { return actualHp; }
  void SetHp(float value);
  void HpRelease(float value) { SetHp(actualHp - value); }
  void Treat(float treatAmount);
  void SetShield(std::string_view name, float value, bool stacking = false, float maxValue = 0);
  // Whether the shield child has points left.
  bool ShieldHolds() const;
  void SetArmor(Element element, float value);
  float ArmorValue() const { return armorValue_; }
  void SetArmorValue(float value);
  void OnArmorHurt(Element hurtElement, float elementAmount, float poiseDmg);
  // How much a hit wears elemental armour, or an elemental shield.
  static float CarculateShieldHurt(Element hurtElement, Element armorOrShieldElement,
                                   float elementAmount, float poiseDmg);
  // The white flash of one sprite.
  void StartColorEF(float hurtLength, Ref<SpriteRenderer> sp);
  // Without `isUsual` there are no rewards. A monster dies only once.
  void Dead(bool isUsual);

  // --- Statuses ---
  void Frozen(float time, Ref<角色基类> character);
  void FrozenCancel();
  Routine Electro_Charged(float hurtValue) override;
  void Superconduct();
  // A speed of 1 pushes it a third of a unit a second.
  void Repulsed(float time, float speed, Ref<角色基类> chara = nullptr);
  virtual void KnockUp(int layer);
  void Fall();
  void AddBreak(int num) { breakCounter += num; }
  // Adds to a resistance, the attack and the defence for a time. A running bonus of the same key is
  // withdrawn first; one without a key stands alone.
  void SetBonus(Element element, float elementRES, float ATK, float DEF, float time,
                const std::string& key = {});
  void AddBuff(const std::string& buff, float time);
  bool HasBuff(std::string_view buff) const { return buffs.contains(buff); }
  // Opens the character's 5 s window, in which this monster's death rewards it.
  void AddColdOrder(Ref<角色基类> chara);
  bool HasColdOrder(Ref<角色基类> chara) const;

  ObjType Kind() const override { return ObjType::Akuma; }
  void FreezeByReaction(Ref<角色基类> attacker) override { Frozen(2, attacker); }
  void ThawByReaction() override { FrozenCancel(); }
  Ref<魔物基类> OwningAkuma() override { return this; }

  void Update() override;
  bool Senses(std::string_view tag) const override { return tag == "Char"; }
  void OnTriggerEnter(tupsanor::Collider& other) override;
  void OnTriggerStay(tupsanor::Collider& other) override;
  void OnTriggerExit(tupsanor::Collider& other) override;

 protected:
  // --- What a family supplies ---
  virtual Vec2 OffsetPos() const = 0;  // from the centre of its cell
  virtual const AudioClip* AttackAudioClip() const = 0;
  virtual Element Element_A() const = 0;  // its own element
  virtual void OnInit() {}
  virtual void OnDead(bool /*isUsual*/) {}
  virtual void OnArmorValueChange() {}
  virtual Routine DoRepulsed(float time, float speed, Ref<角色基类> chara);
  // For those immune to their own element: what is left of the hit's value.
  virtual float ElementalLifeOnHurt(Element hurtElement, float hurtValue);
  virtual bool IsDiving() const { return false; }
  // On a raft, which keeps it dry.
  virtual bool IsAfloat() const { return false; }
  // At each water check that finds it in open water.
  virtual void OnSoaked() {}

  // --- Tools for the families ---
  struct Shot {
    int atk = 0;
    Vec2 from;
    float vx = -400;
    Vec2 target;
    bool parabolic = false;
    bool rowOnly = true;
  };
  // Starts a pooled projectile of its own on its row.
  Ref<子弹基类> Fire(const Template* projectile, const Shot& shot);
  // Starts a pooled area effect of its own, with no limit on targets, over `rows` rows.
  Ref<效果物体基类> Blast(const Template* effect, Vec2 pos, float atk, int rows,
                          ObjType side = ObjType::Akuma);
  // The nearest cell of its row, at or left of it, that holds a fighter; null without a cell.
  Ref<网格> TargetCell() const;
  // Walking on a cell of the visible field, and not frozen.
  bool FreeToShoot() const;
  // If it is free to shoot and has a target, stops to aim, and gives the target's cell.
  Ref<网格> TakeAim();
  // Cross-fades to the state named by its kind and the suffix, such as "瘫痪".
  void PlayClip(std::string_view suffix, float fade = 0.1f);
  // Paralyses it for as long as the clip of that suffix takes at that speed.
  void Collapse(std::string_view suffix = "瘫痪", float clipSpeed = 1);
  // Makes that clip its attack, and ends once it is playing it in melee.
  Routine AwaitMelee(std::string suffix);
  // From now on it walks with the state of that suffix.
  void SetWalkClip(std::string_view suffix);
  // Whether it has left the row behind, on its way from that cell to the stone.
  bool PastLastCell(const 网格& cell) const;
  // Plays the clip of the current state.
  void UpdateAnimation();
  void AddLastingBonus(float ATK, float DEF);
  // A straight move, one step a frame, that ends exactly on the target.
  Routine Glide(Vec2 target, float seconds, Ease ease = Ease::Linear);
  // Draws `actualSpeed` afresh from the table.
  void RollSpeed();
  void SetSortingOrder(int order);
  int SortingOrder() const;
  // Freezes the water that it stands in, once it is on the visible field.
  void CreateIce();
  // Costs the stone a point, and dies.
  void HurtTupsanor();

  static bool Challenge();
  template <class T>
  static T ByMode(T normal, T challenge) {
    return Challenge() ? challenge : normal;
  }
  static bool Chance(int percent);

 private:
  struct Bonus {
    Element element;
    float elementRES, ATK, DEF;
  };
  struct RunningBonus {
    Bonus bonus;
    RoutineHandle timer;
  };
  struct ColdOrder {
    Ref<角色基类> chara;
    RoutineHandle window;
  };

  void SetMaxHp();
  void FindSprites();
  void PlaceOnRow(int lineNum, Vec2 pos);
  void CreateHealthBar();
  void UpdateHealthBar();
  void ReduceElementTime() { elementTimer = 0; }

  float SpeedFactor() const;
  void Walk(float factor);
  void WalkToStone(float factor);
  bool HasRipple() const;
  void ShowRipple();
  void EndRipple();
  static Vec2 StonePosition();
  // Tells whether the contact counts.
  bool Touch(tupsanor::Collider& other);
  Ref<角色基类> Victim() const;

  // Takes what they absorb off the damage, and gives that amount.
  float AbsorbByShields(float& damage);
  void ShowHurtNum(const tupsanor::Hurt& hurt, float value, bool isShield);
  void InitShieldHealthBar(float fullValue);
  void FlashBody(float seconds);
  Routine FadeBodyFlash();
  Routine FadeFlash(float seconds, std::vector<Ref<SpriteRenderer>> sprites);

  void Tint(Color color);
  void ShockWater(float hurtValue);
  Routine CountSuperconduct();
  Routine AddKnockUpLayer(int layer);
  void Apply(const Bonus& bonus, float sign);
  Routine ExpireBonus(Bonus bonus, float time, std::string key);
  Routine CountDownBuffs();

  void RewardKiller(角色基类& character);
  void DoDead(bool isUsual);
  void PayRewards();

  bool dead_ = false;
  bool shunsWater_ = false;  // a kind that water does not touch
  float armorValue_ = 0;
  std::map<std::string, RunningBonus> BonusSetting;
  std::vector<ColdOrder> coldOrder;
  RoutineHandle superconduct_, currentMoveCoroutine_, buffCountdown_, flash_;
  // The body's flash: what is left of it, and the pictures that it lights.
  float flashLeft_ = 0;
  std::int64_t flashLitFrame_ = -1;
  std::vector<Ref<SpriteRenderer>> flashing_;
};

}  // namespace tupsanor
