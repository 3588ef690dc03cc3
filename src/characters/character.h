// 角色基类: the base of every unit that the player puts on the grid. 召唤物基类 marks a summon.
//
// A unit is first a card's preview, then live from InitForPlace until Dead.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/aura_bearer.h"
#include "battle/shield_table.h"
#include "platform/core/time.h"
#include "platform/render/sorting.h"

namespace tupsanor {

class Animator;
class Collider;
class SpriteRenderer;
class Template;
class 挥砍范围;
class 子弹基类;
class 效果物体基类;
class 血条;
struct Area;
struct CharInfoItem;
struct Flight;

class 角色基类 : public AuraBearer {
 public:
  // The sources of the white flash. Card outranks UI, which outranks Dynamic.
  enum class HighlightType { UI, Card, Dynamic };

  // What an attack is aimed at. A melee unit names nothing: it strikes an area.
  struct Target {
    Ref<魔物基类> akuma;
    Ref<障碍物基类> barrier;

    // The monster's, else the obstacle's, else the fallback.
    Vec2 Position(Vec2 fallback = {}) const;
  };

  // `SetBonus({.atk = 0.2f}, 10, "Jostrevik")`
  struct Bonus {
    Element element = Element::物理;
    float elementBonus = 0;
    float atk = 0;
    float critRate = 0;
    float critDamage = 0;
    float def = 0;
  };

  // What a weapon adds. It outlasts the stat resets, and goes only when another is equipped.
  struct Gear {
    float maxHp = 0;
    float critRate = 0;
    float critDamage = 0;
    float atkSpeed = 0;
  };

  struct NewShield {
    const Template* picture = nullptr;
    std::string name;
    float value = 0;
    bool stacking =
        false;  // adds to a shield of that name, up to maxValue, instead of replacing it
    float maxValue = 0;
    int time = kIntMax;  // seconds; kIntMax never expires
  };

  static constexpr float kNearby = 2.2f;  // reaches the eight cells around
  static constexpr float kWholeRow = 100;

  static void Describe(Type<角色基类>& type);

  // --- Set on the template ---
  float 普攻间隔 = 0;  // seconds between attacks; 0 for a unit that has none
  float E冷却 = 0;     // the skill's cooldown
  float MaxHp = 0;     // a table row overrides it
  Ref<挥砍范围> Detectors;
  Vec2 HealthBarOff{0, -0.4f};
  bool HaveHealthBar = true;
  bool HaveElementLogoColumn = true;  // also marks the units that get shields and draw fire

  // --- Its parts ---
  Ref<Animator> animator;
  Ref<SpriteRenderer> shadow;
  Ref<SortingGroup> sortingGroup;        // the layered model
  Ref<SpriteRenderer> sp;                // the flat picture
  std::vector<Ref<SpriteRenderer>> sps;  // the model's layers, then the flat picture
  Ref<效果物体基类> ripple;
  Ref<血条> HealthBar;

  // --- Where and what it is ---
  const CharInfoItem* charInfoItem = nullptr;  // the traveller has none
  Ref<网格> currGrid;
  int height = 0;  // 1 on a flower platform
  bool placed = false;
  bool canBeRetreated = true;
  int actTirrakNum = 0;  // what was paid for its card
  int QEnergy = 0;       // the cost of its burst; 0 without one
  std::string artifact;  // the set it wears

  // --- Stats ---
  float actMaxHp = 0;
  float atkBonus = 1;
  float defBonus = 1;  // damage taken is divided by it
  float critRate = 0.05f;
  float critDamage = 1.5f;
  float AtkBonus_A = 1, AtkBonus_E = 1, AtkBonus_Q = 1, AtkBonus_Z = 1;
  std::map<Element, float> ElementDamageBonus = NeutralElementBonus();
  float atkSpeed = 1;
  float atkSpeedBonus_Water = 1;
  float actECD = 0;                                 // the skill's cooldown after run buffs
  std::map<std::string, float, std::less<>> buffs;  // seconds left
  ShieldTable shields;

  // --- State ---
  bool isDazed = false;
  bool isFrozing = false;
  bool isFrozingByIce = false;  // inside an ice block, which alone can release it
  bool isHiding = false;
  bool isFlying = false;
  bool isQing = false;  // in its burst: it neither attacks nor takes damage
  float timer_E = 0;    // seconds of fight since its last skill
  float counter_E = 0;  // for a class's own use, as is attackNum
  int attackNum = 0;

  // --- Preview and placement ---
  // Shows it in the hand, or over the cell under `pos`.
  void InitForCardCreate(bool inGrid, Vec2 pos, bool translucent);
  // The row must outlive the unit.
  void InitForPlace(Ref<网格> grid, const CharInfoItem* charInfo);
  void InitForAll();
  // Shows the model or the flat picture, as the player has chosen.
  void SwitchMode();

  // The stats afresh from the artifact and the run buffs; ResetBonus adds to what is there.
  void SetBuff();
  void ResetMaxHp(bool isStart);
  void ResetAtk();
  void ResetBonus();
  void ResetDef();
  void ResetECD();
  void ResetCritRate();
  void ResetCritDmg();
  void ResetAtk_A();
  void ResetAtk_E();
  void ResetAtk_Q() { AtkBonus_Q = 1; }
  void ResetAtk_Z() { AtkBonus_Z = 1; }
  void Equip(const Gear& gear);

  // --- Terrain ---
  Ref<网格> CurrGrid() const override { return currGrid; }
  void SetCurrGrid(Ref<网格> grid);
  int Row() const;  // -1 without a cell
  // Flying or on a flower, and so in reach of what flies.
  bool IsAloft() const { return isFlying || height == 1; }
  void CheckWater();
  void CheckHeight();
  float ColdValue() const { return coldValue_; }
  void SetColdValue(float value);

  // --- Highlights ---
  void SetHighlight(HighlightType type, float amount);
  void ClearHighlight(HighlightType type);
  void StopDynamicEffects();
  void LightByUI(bool light);
  void TriggerHurtEffect(float duration);
  void TriggerProduceEffect(float duration);
  // The flash of producing, as `progress` runs from 0 to 1.
  static float ProduceGlow(float progress) { return 0.5f * std::sin(kPi * progress); }

  // --- Health ---
  float Hp() const { return hp_; }
  void SetHp(float value);
  void HpRelease(float value) { SetHp(hp_ - value); }
  void Hurt(const Hit& hit) override;
  void Treat(float treatAmount, Ref<角色基类> healer);
  void AddShield(const NewShield& shield);
  // Takes that much off a shield; all of it by default.
  void RemoveShield(const std::string& name, float hurtValue = kForever);
  // Leaves the field, once; `isUsual` when it was killed.
  void Dead(bool isUsual);
  bool IsDead() const { return isDead_; }

  // --- Bonuses and buffs; kForever makes one permanent ---
  void SetAttackSpeedBuff(float speedMultiplier, float duration);
  // Replaces the running bonus of that key. One without a key is never replaced.
  void SetBonus(const Bonus& bonus, float time, const std::string& key = {});
  void AddBuff(const std::string& buff, float time) { buffs[buff] = time; }
  bool HasBuff(std::string_view buff) const { return buffs.contains(buff); }

  // --- Pictures that it wears ---
  // Shows one as a child named like its template, in place of an earlier one.
  Ref<效果物体基类> Attach(const Template* picture, Vec2 offset = {});
  void Detach(const Template* picture);

  // --- Statuses ---
  void Frozen(bool byIce);
  void FrozenCancel(bool byIce);
  void Dazed(float time);
  void DazedCancel();
  void AddElement(Element element);
  void Fly(int time);
  void ExitFly();
  // Frozen, stunned or hiding.
  bool IsHeld() const { return isFrozing || isDazed || isHiding; }
  ObjType Kind() const override { return ObjType::Character; }
  void FreezeByReaction(Ref<角色基类> /*attacker*/) override { Frozen(false); }
  void ThawByReaction() override { FrozenCancel(false); }
  Routine Electro_Charged(float hurtValue) override;

  // --- Actions ---
  void StartAttackCoroutine();
  float AttackInterval() const { return 普攻间隔 / atkSpeed / atkSpeedBonus_Water; }
  // The caller has checked that it may, and has paid.
  void ElementalBurst();
  // A class calls these after its normal attack and its skill; ElementalBurst calls AfterQ.
  void AfterA();
  void AfterE();
  void AfterQ();
  virtual void CancelSelection();

  // --- What the rules ask of particular kinds ---
  virtual bool IsTraveller() const { return false; }
  virtual bool IsBoat() const { return false; }
  virtual bool IsFlower() const { return false; }
  // Others stand on it.
  bool IsPlatform() const { return IsBoat() || IsFlower(); }
  // It makes no splash when placed on water.
  virtual bool HoversOverWater() const { return false; }
  // The run buff 燃尽此身 makes it pay for each kill.
  virtual bool BurnsOnKill() const { return false; }
  // A monster has died under this unit's cold order.
  virtual void RaiseFrost() {}
  // A card of its own kind was played on it, and has healed it.
  virtual void OnBandaged() {}
  // The shield Plindrat的正义护盾 of a unit in its row is being hit.
  virtual void OnJusticeShieldHit() {}
  // The unit standing on this flower has begun its burst.
  virtual void StartQ() {}
  // For the key K: whether the player can aim this unit now, and taking it in hand.
  virtual bool ReadyToAim() const { return false; }
  virtual void Select() {}

  // A subclass with an Update of its own calls this one first.
  void Update() override;

 protected:
  // --- What a class fills in ---
  virtual void HpUpdateEvent() {}
  // After the stat resets, before the attack loop starts.
  virtual void OnInitForPlace() {}
  virtual void OnUsualDead() {}
  // Also runs for a preview that was never placed.
  virtual void OnDead() {}
  // Gets what the shields let through, and gives what comes off the health.
  virtual float OnHurt(float hurtValue, float /*poiseDamage*/) { return hurtValue; }
  virtual void SKL_Q() {}
  // Once every attack interval. The base asks the slash range; a shooter returns FindInRow().
  virtual std::optional<Target> CheckAttack();
  virtual void Attack(const Target& /*target*/) {}
  virtual void OnDazed() {}
  // Null for a unit that water neither rings nor slows.
  virtual const Template* RippleTemplate() const;
  virtual bool Drowns() const { return true; }
  // While it walks, the cell under it does not set its position.
  virtual bool IsWalking() const { return false; }

  // --- What a class builds with ---
  // The nearest monster and the nearest obstacle ahead in its row.
  std::optional<Target> FindInRow(bool flyingToo = false, float sight = kWholeRow) const;
  // The nearest monster ahead in its row, or else a point far down the row.
  Vec2 BurstAim(bool flyingToo) const;
  // The monsters on the ground within that distance, in any row.
  std::vector<Ref<魔物基类>> AkumasAround(float distance) const;
  // Itself and its neighbours: the traveller included, summons and placed objects left out.
  std::vector<Ref<角色基类>> AlliesAround() const;
  // The marker shootOff, or shootOff_meme while the flat picture is shown.
  Vec2 Muzzle() const;
  // Launches a projectile of its own along its row.
  Ref<子弹基类> Fire(const Template* projectile, Flight flight);
  // Casts an area effect of its own; `area.pos` is the offset from the unit.
  Ref<效果物体基类> Strike(const Template* effect, Area area);
  // Sorts a picture that is a sorting group just above the unit.
  void DrawInFront(效果物体基类& picture) const;
  // True when timer_E has passed actECD, and then the cooldown starts again.
  bool TakeSkill();
  // The same, but ready as soon as timer_E equals that cooldown.
  bool TakeSkillAt(float cooldown);
  void PlayState(std::string_view state, float fade = 0.1f);
  // The state named like the unit, followed by the suffix.
  void PlayOwnState(std::string_view suffix = {}, float fade = 0.1f);
  // Plays a state of its own that is only for show, unless the unit is held.
  void Gesture(std::string_view suffix);
  static int RowOrder(int row) { return 401 - 100 * row; }
  int SortingOrder() const;
  void SetSortingOrder(int order);
  void SetFlash(float amount);
  // Drives the cold from the units around, and touches the ice around with fire.
  void Warm();
  // Jolts the camera; also a clip event.
  void Shake();

 private:
  // A timed bonus and what it has applied.
  struct RunningBonus {
    Bonus bonus;
    RoutineHandle expiry;
  };

  static constexpr Color kFrozen{0, 0.8f, 1, 1};

  static std::map<Element, float> NeutralElementBonus();

  void TakeRow(const CharInfoItem* charInfo);
  void ResetState();
  void JoinCell(Ref<网格> grid);
  void PlayVoice(std::string_view line) const;
  void SortAt(SortingLayer layer, int order);

  bool InOpenDeepWater() const;
  void ShowRipple(const Template* picture);
  void EndRipple();
  void DeepWater();

  void Tint(Color color);
  void Recolor(Color from, Color to);
  void UpdateHighlight();
  void OnClickCard();
  void OnCancelCard();
  bool JudgmentCardLight() const;
  Routine RunFlash(float duration, float (*curve)(float progress));

  void CreateHealthBar();
  void UpdateHealthBar();
  bool Revive();
  // Gives what is left of the damage.
  float AbsorbWithShields(float damage, const std::string& word);
  void ShowNumber(int value, const std::string& word, bool isShield) const;
  bool ShowsShield() const;
  void CreateShieldEf(const Template* picture);
  void EndShieldEf(const std::string& name);
  Routine CancelShield(float time, std::string name);

  Routine FadeAndLeave();
  void Leave(bool isUsual);
  void ApplyDeathBuffs();
  void LeaveCell();
  void EndAttachedEffects();

  Routine AttackCoroutine();
  Routine ApplyAttackSpeedBuff(float speedMultiplier, float duration);
  Routine DoSetBonus(Bonus bonus, float time);
  void ApplyBonus(const Bonus& bonus, float sign);
  void CountDownBuffs();
  Routine DoDazed(float time);
  void EndSKL_Q() { isQing = false; }
  void StackWirzet();
  void AdvanceHymn();

  Ref<Collider> collider_;
  float hp_ = 0;
  float coldValue_ = 0;
  bool isDead_ = false;
  int lives_ = 0;  // placements so far: a pooled unit's routine that outlived its life can tell
  Gear gear_;
  std::array<std::optional<float>, 3> highlights_;  // by HighlightType
  std::map<std::string, RunningBonus> BonusSetting;
  std::string animationBeforeDazed_;
  std::map<std::string, const Template*> shieldPictures_;  // by the name of the shield
  RoutineHandle flash_;
  RoutineHandle daze_;
  RoutineHandle attackLoop_;
};

class 召唤物基类 : public 角色基类 {};

}  // namespace tupsanor
