/*
 * Checks which reaction an element sets off on which aura, what is left of the aura, and what the
 * reaction does to health, timers and cooldowns. Most tests build a monster with a known aura,
 * then either call the reaction manager directly and read the words it puts on screen, or send a
 * full Hurt where damage and the lockout matter.
 */
#include "battle/reactions.h"

#include "battle/reaction_words.h"
#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "platform/ui/text.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

using enum Element;

class ReactionTest : public BattleTest {
 protected:
  ReactionTest() { EnterLevel(); }

  static Ref<魔物基类> Grunt(const Elements& aura, int row = 0, float column = 9) {
    const Ref<魔物基类> grunt = SpawnAkuma("Tobrunk人", row, column);
    // Plenty of health and no resistances make each loss readable as an exact figure, such as
    // 10000 - 150, without the monster dying.
    grunt->maxHp = grunt->actualHp = 10000;
    grunt->ElementDMGRES = {};
    grunt->SetElementsOnBody(aura);
    return grunt;
  }

  // Gives the words that the element brought up.
  static Names Apply(Element element, Ref<AuraBearer> target) {
    // The manager is called directly, so no hit, damage or attacker takes part in what the words
    // show.
    元素反应管理器::Instance()->ElementalReactions(*target, element);
    Names words;
    for (const auto& word : UIManager::Instance()->object()->GetAllInChildren<元素反应文字>()) {
      words.push_back(word->text->GetText());
      // Words are removed once read; otherwise the next call would report them again.
      word->object()->Destroy();
    }
    return words;
  }
};

TEST_F(ReactionTest, EveryElementOnEveryAura) {
  // clang-format off
  const struct {
    Element hit;
    // The aura before the hit, then what must be left of it. Rows without words expect no
    // reaction. One hit can react with two auras, and the words then need not follow the aura's
    // order: 冰 on {水, 雷} gives 超导 before 冻结. 风 takes just one of two, leaving 雷 from {雷, 水}.
    Elements aura, left;
    Names words;
  } cases[] = {
      {火, {}, {火}},          {火, {火}, {火}},          {火, {草}, {草, 火}},
      {火, {水}, {}, {"蒸发"}}, {火, {雷}, {}, {"超载"}},   {火, {冰}, {}, {"融化"}},
      {水, {火}, {}, {"蒸发"}}, {水, {冰}, {}, {"冻结"}},   {水, {雷}, {雷, 水}, {"感电"}},
      {雷, {火}, {}, {"超载"}}, {雷, {冰}, {}, {"超导"}},   {雷, {水}, {水, 雷}, {"感电"}},
      {冰, {火}, {}, {"融化"}}, {冰, {雷}, {}, {"超导"}},   {冰, {水}, {}, {"冻结"}},
      {风, {火}, {}, {"扩散"}}, {风, {水}, {}, {"扩散"}},   {风, {雷}, {}, {"扩散"}},
      {风, {冰}, {}, {"扩散"}}, {风, {草}, {草}},          {风, {雷, 水}, {雷}, {"扩散"}},
      {岩, {火}, {火}, {"结晶"}}, {岩, {冰}, {冰}, {"结晶"}}, {岩, {草}, {草}},
      {草, {火}, {火, 草}},     {物理, {火}, {火}},
      {岩, {火, 水}, {火, 水}, {"结晶", "结晶"}},
      {火, {水, 雷}, {}, {"蒸发", "超载"}},
      {火, {冰, 雷}, {}, {"融化", "超载"}},
      {冰, {水, 雷}, {}, {"超导", "冻结"}},
      {火, {冰, 冻结}, {冰}, {"融化"}},
      {水, {火, 燃烧}, {火}, {"蒸发"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.hit) + " on " + ShowValue(c.aura));
    const Ref<魔物基类> grunt = Grunt(c.aura);
    EXPECT_EQ(Apply(c.hit, grunt), c.words);
    EXPECT_EQ(ShowValue(grunt->elementsOnBody), ShowValue(c.left));
    // A reaction sets the timer to 3, while -1 means that none took place.
    EXPECT_EQ(grunt->elementTimer, c.words.empty() ? -1 : 3);
    EXPECT_EQ(grunt->isFrozen, Contains(c.words, "冻结"));
  }
}

TEST_F(ReactionTest, AReactionLocksOutTheNextTwoHits) {
  const Ref<魔物基类> grunt = Grunt({水});
  grunt->Hurt({.value = 100, .element = 火, .elementAmount = 1});
  // The reaction turns 100 into 150.
  EXPECT_EQ(grunt->actualHp, 10000 - 150);
  // This hit and the next leave no icon, because the reaction before them still locks the monster.
  // The third hit puts its aura on as usual.
  grunt->Hurt({.element = 雷, .elementAmount = 1});
  grunt->Hurt({.element = 雷});
  EXPECT_EQ(grunt->ElementLogoColumn->ChildCount(), 0);
  grunt->Hurt({.element = 雷, .elementAmount = 1});
  EXPECT_EQ(grunt->elementsOnBody, Elements{雷});
  EXPECT_EQ(WithoutClone(grunt->ElementLogoColumn->ChildAt(0)->name), "雷元素图标");
}

TEST_F(ReactionTest, AMonstersOwnElementStaysAndMayProtectIt) {
  const Ref<魔物基类> icy = Grunt({冰});
  // An element listed here is not used up. Water does not freeze this monster, while fire melts it
  // and still leaves 冰 on it.
  icy->element_Unabated = {冰};
  EXPECT_EQ(Apply(水, icy), Names{});
  EXPECT_FALSE(icy->isFrozen);
  EXPECT_EQ(Apply(火, icy), Names{"融化"});
  EXPECT_EQ(icy->elementsOnBody, Elements{冰});

  const Ref<魔物基类> sparky = Grunt({雷});
  // The reaction goes by the object's name: with this one, 水 on 雷 gives nothing, where an ordinary
  // grunt would get 感电.
  sparky->object()->name = "大型雷史莱姆";
  EXPECT_EQ(Apply(水, sparky), Names{});
  EXPECT_EQ(sparky->elementTimer, -1);
}

TEST_F(ReactionTest, BlastsHurtTheTargetsOwnSide) {
  const Ref<魔物基类> target = Grunt({雷}), neighbour = Grunt({}), distant = Grunt({}, 4);
  const Ref<角色基类> hero = 角色管理器::Instance()->travller;
  hero->SetElementsOnBody({雷});
  const float health = hero->Hp();
  // The monster's blast takes 200 from monsters nearby and the hero's takes 20 from himself. Exact
  // figures show that neither adds to the other.
  Apply(火, target);
  Apply(火, hero);
  Pass(0.5f);
  EXPECT_EQ(neighbour->actualHp, 10000 - 200);
  EXPECT_EQ(distant->actualHp, 10000);
  EXPECT_EQ(hero->Hp(), health - 20);
}

TEST_F(ReactionTest, AHeavyBlowShattersAFrozenAura) {
  const Ref<魔物基类> grunt = Grunt({冻结});
  // Neither hit carries damage of its own, so the 400 comes from the shattering, which needs a
  // poiseDamage of 10.
  grunt->Hurt({.poiseDamage = 9});
  EXPECT_EQ(grunt->actualHp, 10000);
  grunt->Hurt({.poiseDamage = 10});
  EXPECT_EQ(grunt->actualHp, 10000 - 400);
}

TEST_F(ReactionTest, CreditGoesToThePreviousAttacker) {
  const Ref<角色基类> hero = 角色管理器::Instance()->travller;
  hero->artifact = "Ispadu";
  hero->actECD = 10;
  hero->timer_E = 0;
  // The hero strikes a third monster, not those that react. The two reactions name no attacker,
  // yet they move his timer_E from 0 to 2.
  Grunt({})->Hurt({.character = hero});
  Apply(雷, Grunt({冰}));
  Apply(雷, Grunt({冰}));
  EXPECT_EQ(hero->timer_E, 2);
}

TEST_F(ReactionTest, AChargeThatOutlivesItsTargetEndsQuietly) {
  const Ref<魔物基类> grunt = Grunt({水});
  grunt->AddElement(雷);
  Pass(1.1f);
  EXPECT_EQ(grunt->actualHp, 10000 - 150);
  // The monster dies while its charge still has time to run. In the next four seconds no further
  // word may appear.
  grunt->Dead(false);
  Pass(4);
  EXPECT_FALSE(Object::FindWith<元素反应文字>());
}

}  // namespace
}  // namespace tupsanor
