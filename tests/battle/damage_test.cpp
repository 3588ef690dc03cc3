/*
 * Checks the damage calculator with hits between the traveller and one monster. The fixture turns
 * critical hits off and spawns a monster without resistances, so a plain Strike gives 100 and a
 * result can be read as a factor. State stays between the strikes of a test, so the tables set
 * what they depend on again for each row or call NewGrunt.
 */
#include "battle/damage.h"

#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "monsters/monster.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

using enum Element;
using enum HurtType;

class DamageTest : public BattleTest {
 protected:
  DamageTest() {
    EnterLevel();
    hero = 角色管理器::Instance()->travller;
    hero->critRate = 0;
    NewGrunt();
  }

  void NewGrunt() {
    grunt = SpawnAkuma("Tobrunk人", 0, 9);
    grunt->maxHp = grunt->actualHp = 10000;
    grunt->ElementDMGRES = {};
  }

  // A hit of 100 by the traveller.
  Hurt Strike(Element element = 物理, HurtTypes types = {}, Names buffs = {}) {
    Hurt hurt = Hurt::OnAkuma({.value = 100,
                               .element = element,
                               .elementAmount = 1,
                               .hurtTypes = types,
                               .character = hero,
                               .buffs = buffs},
                              grunt);
    Hurt result = 伤害计算器::HurtAkuma(hurt);
    // The damage is in the returned hit and the value passed in stays as it was, while the tags
    // that the calculator adds show up in both.
    EXPECT_EQ(hurt.hurtValue, 100);
    EXPECT_TRUE(hurt.hurtTypes == result.hurtTypes);
    return result;
  }

  Ref<角色基类> hero;
  Ref<魔物基类> grunt;
};

TEST_F(DamageTest, DefenceAndResistanceFollowTheirCurves) {
  const struct {
    float defence, resistance, damage;
  } cases[] = {{0, 0, 100},     {-0.4f, 0, 120},       {0.3f, 0, 70},
               {0.5f, 0, 50},   {0.6f, 0, 100 / 2.8f}, {0, -0.2f, 120},
               {0, -0.3f, 115}, {0, -0.5f, 125},       {0.5f, 1, 12.5f}};
  // Defence of -0.4 adds half of itself, 0.3 takes off all of itself, and 0.6 gives 1 / (1 + 3 *
  // 0.6). Resistance of -0.2 adds 20 but -0.3 only 15, as it counts by half there. In the last row
  // full resistance still lets a quarter through: 100 * 0.5 * 0.25 = 12.5.
  for (const auto& c : cases) {
    grunt->defBonus = c.defence;
    grunt->ElementDMGRES[火] = c.resistance;
    EXPECT_FLOAT_EQ(Strike(火).hurtValue, c.damage) << c.defence << " " << c.resistance;
  }

  grunt->defBonus = 0;
  grunt->AddBuff("Cledrix的泡影", 5);
  // This strike is physical, so the fire resistance left from the last row plays no part.
  EXPECT_FLOAT_EQ(Strike().hurtValue, 150);
  grunt->isFrozen = true;
  EXPECT_FLOAT_EQ(Strike().hurtValue, 200);
}

TEST_F(DamageTest, MeltAndVaporizeAmplifyHitsOnBothSides) {
  const struct {
    Element hit;
    Elements aura;
    // Goes into elementTimer: water on fire still reacts at 1 and no longer at 2.
    int lock;
    float factor;
    HurtTypes tags;
  } cases[] = {
      {水, {火}, 1, 2, {ElementReaction, Vaporize}},
      {水, {火}, 2, 1, {}},
      {水, {燃烧}, 0, 2, {ElementReaction, Vaporize}},
      {冰, {火}, 0, 1.5f, {ElementReaction, Melt}},
      {火, {冰}, 0, 2, {ElementReaction, Melt}},
      {火, {冰, 水}, 0, 1.5f, {ElementReaction, Vaporize}},
      {火, {水, 冻结}, 0, 2, {ElementReaction, Melt}},
      {雷, {火}, 0, 1, {}},
  };
  // These two make the monster's plain hit 75: 100 * 1.5 = 150, halved by a defence of 2.
  hero->defBonus = 2;
  grunt->atkBonus = 1.5f;
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.hit) + " on " + ShowValue(c.aura));
    grunt->elementsOnBody = hero->elementsOnBody = c.aura;
    grunt->elementTimer = hero->elementTimer = c.lock;

    const Hurt dealt = Strike(c.hit);
    EXPECT_EQ(dealt.hurtValue, 100 * c.factor);
    EXPECT_TRUE(dealt.hurtTypes == c.tags);

    Hurt taken =
        Hurt::OnChara({.value = 100, .element = c.hit, .elementAmount = 1, .akuma = grunt}, hero);
    EXPECT_EQ(伤害计算器::HurtChara(taken).hurtValue, 75 * c.factor);
    EXPECT_TRUE(taken.hurtTypes == c.tags);
  }
}

TEST_F(DamageTest, BuffsRaiseTheHitsTheyAreFor) {
  const struct {
    Names buffs;
    Element element;
    HurtTypes tags;
    float damage;
    Elements weakened;
    Names runBuffs;
  } cases[] = {
      {{"教官"}, 火, {}, 100},
      {{"教官"}, 火, {ElementReaction, Overloaded}, 140},
      {{"Yotchel"}, 物理, {Boom}, 120, {火}},
      {{"Yotchel"}, 火, {Boom}, 144, {火}},  // the hit itself meets the lowered resistance
      {{"Plomvet"}, 水, {ElementReaction, Swirl}, 150, {水, 风}},
      {{"Ispadu"}, 雷, {ElementReaction, Swirl}, 130},
      {{"Ispadu"}, 火, {ElementReaction, Swirl}, 100},
      {{"Ispadu"}, 雷, {ElementReaction, WaterElectro_Charged}, 130},
      {{"Ebzarith"}, 冰, {ElementReaction, Melt}, 130},
      {{"Gotrezza"}, 雷, {ElementReaction, Electro_Charged}, 130},
      {{"Gotrezza"}, 雷, {ElementReaction, WaterElectro_Charged}, 100},
      {{"Cladrun"}, 火, {ElementReaction, Overloaded}, 150, {火, 雷}},
      {{"BrudnayQ"}, 冰, {ElementReaction, Swirl}, 150},
      {{"Femquor"}, 岩, {}, 100, {岩}},
      {{"Ugrath鼓舞领域"}, 火, {ElementReaction, Melt}, 230, {}, {"魔术技巧", "熔融之火"}},
      {{"Ugrath鼓舞领域", "教官", "固定伤害"}, 火, {ElementReaction, Melt}, 140, {}, {"魔术技巧"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ShowValue(c.buffs));
    // A lowered resistance stays on the monster, so each row needs a new one.
    NewGrunt();
    Buff管理器::Instance()->buffList = c.runBuffs;
    EXPECT_FLOAT_EQ(Strike(c.element, c.tags, c.buffs).hurtValue, c.damage);
    for (const Element element : {物理, 火, 水, 雷, 冰, 风, 岩}) {
      // Going through all the elements also proves that those not listed were left alone.
      EXPECT_EQ(grunt->ElementDMGRES[element] < 0, Contains(c.weakened, element));
    }
  }
}

TEST_F(DamageTest, FactorsMultiplyInOrderInSinglePrecision) {
  hero->atkBonus = 1.37f;
  hero->ElementDamageBonus[火] = 1.21f;
  hero->AtkBonus_E = 1.5f;
  hero->AtkBonus_Q = 9;  // only the first kind counts
  hero->critRate = 1;
  hero->critDamage = 1.83f;
  hero->artifact = "Ebzarith";
  grunt->elementsOnBody = {水};
  grunt->defBonus = 0.13f;
  grunt->ElementDMGRES[火] = 0.29f;

  // Float products depend on their grouping and EXPECT_EQ allows no difference, so the brackets
  // must follow the calculator's order, with attack first and defence and resistance last.
  const float critical = 1.83f * ((1.21f + 0.5f) * (1.37f * 100));
  EXPECT_EQ(Strike(火, {Skl_E, Skl_Q}).hurtValue,
            (1 - 0.29f) * ((1 - 0.13f) * (1.5f * ((1 + 0.3f) * critical))));
  // Fixed damage leaves out the attack, skill and critical factors but still meets defence: 0.87 *
  // 100.
  EXPECT_EQ(Strike(物理, {Skl_E}, {"固定伤害"}).hurtValue, (1 - 0.13f) * 100);
}

TEST_F(DamageTest, CriticalHits) {
  const auto share = [&] {
    int crits = 0;
    for (int i = 0; i < 4000; ++i) crits += Strike().hurtTypes.Has(Crit);
    return float(crits) / 4000;
  };
  EXPECT_EQ(share(), 0);
  hero->critRate = 0.25f;
  // Over 4000 strikes the standard deviation is about 0.007, so a margin of 0.03 is some four
  // times that and a chance failure is rare.
  EXPECT_NEAR(share(), 0.25f, 0.03f);
  hero->artifact = "Gorvantel";
  grunt->elementsOnBody = {冰, 冻结};
  EXPECT_NEAR(share(), 0.55f, 0.03f);
  hero->artifact = "战狂";
  hero->SetHp(hero->actMaxHp / 2);
  // At half health this artifact adds 0.2 to the rate of 0.25.
  EXPECT_NEAR(share(), 0.45f, 0.03f);

  Player().TravllerWeapon = "Zinvallo";
  EXPECT_EQ(Strike().hurtValue, 100 * (hero->critDamage + 0.5f));
  EXPECT_EQ(Strike(物理, {ElementReaction}).hurtValue, 100);
}

TEST_F(DamageTest, WeaponsAndTheExtraHit) {
  Player().TravllerWeapon = "Kelmorv";
  EXPECT_EQ(Strike().hurtValue, 100);
  hero->shields.Set("any", 1);
  EXPECT_FLOAT_EQ(Strike().hurtValue, 120);

  Player().TravllerWeapon = "旅行剑";
  grunt->actualHp = 500;
  EXPECT_EQ(Strike().hurtValue, 100);
  // 500 is exactly 5% of the maximum of 10000 and does not count as low. One point less does, and
  // the hit becomes all the health that is left.
  grunt->actualHp = 499;
  EXPECT_EQ(Strike().hurtValue, 499);

  NewGrunt();
  hero->artifact = "Tebulon";
  Strike(物理);
  Strike(风);
  // Strike only works out a hit, so its own 100 is not taken off; the 20 comes from the extra hits
  // alone.
  EXPECT_EQ(grunt->actualHp, 10000 - 20);
}

TEST_F(DamageTest, TheWindGameCountsBlows) {
  Player().mode = "御风而行|全因敌制宜";
  // Fire on water would bring a factor of 1.5, but the figures below have none.
  grunt->elementsOnBody = {水};
  const std::pair<const char*, float> cases[] = {
      {"风史莱姆", 10000}, {"大型风史莱姆", 5000}, {"旋风球", 2000}, {"Tobrunk人", 100}};
  for (const auto& [kind, damage] : cases) {
    // The kind is read from the object's name, so one monster can serve for all rows. With 10000
    // health the figures mean 1, 2, 5 and 100 blows.
    grunt->object()->name = kind;
    EXPECT_EQ(Strike(火).hurtValue, damage) << kind;
  }
}

}  // namespace
}  // namespace tupsanor
