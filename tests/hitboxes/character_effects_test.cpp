/*
 * Checks the effects that characters leave on the field by the health their targets lose or gain.
 * Most tests build an effect from a line of inline text with Arm, let game time pass and compare
 * Lost with a worked-out number; the bubble test Casts a named template instead. Effects act only
 * as time passes, so a test can still change the returned object before its first Pass.
 */
#include "hit_box_test.h"
#include "hitboxes/character_fields.h"
#include "hitboxes/character_strikes.h"
#include "hitboxes/monster_marks.h"

namespace tupsanor {
namespace {

class CharacterEffectTest : public HitBoxTest {
 protected:
  // A lasting, physical effect three rows high, with that behaviour.
  template <class T = 效果物体基类>
  Ref<T> Arm(const std::string& behaviour, const Area& area) {
    // The behaviour is pasted as text into a braced mapping, so it has to be one or more "key:
    // value" entries. That is how the vortex test adds its children as well.
    const Ref<T> effect =
        Spawn("effect: {extends: hit/field, scale: 2, " + behaviour + "}")->Get<T>();
    effect->Init(area);
    return effect;
  }
};

// Each mark adds 200 to the attack of 100: three marks give 100 + 3 * 200 = 700, and seven count
// as five, 100 + 5 * 200 = 1100.
TEST_F(CharacterEffectTest, ChargeMarksAddDamageUpToFive) {
  const std::array posts{Post(0, 6), Post(0, 6)};
  for (int i = 0; i < 3; ++i) AddChargeMark(*posts[0]);
  for (int i = 0; i < 7; ++i) AddChargeMark(*posts[1]);
  Arm("UmbrettE特效: {}", {.pos = Cell(0, 6)->position, .atk = 100});
  Pass(0.1f);
  EXPECT_EQ(Lost(posts[0]), 700);
  EXPECT_EQ(Lost(posts[1]), 1100);
}

// A target at full health in the burst's own row takes 200 * 1.15 = 230, and one in the next row
// takes half of that, 115. The third starts at half health and gets no bonus, so its loss is the
// half removed here plus a plain 200.
TEST_F(CharacterEffectTest, SorquensBurstFavoursTheHaleAndItsOwnRow) {
  const std::array posts{Post(0, 7), Post(1, 7), Post(0, 7)};
  posts[2]->SetHp(kDummyHp / 2);
  const Area area{.pos = Cell(0, 7)->position, .atk = 200, .rows = 3};
  Arm<SorquenQ特效>("SorquenQ特效: {}", area)->fromSorquen = true;
  Pass(0.1f);
  EXPECT_EQ(Lost(posts[0]), 230);
  EXPECT_EQ(Lost(posts[1]), 115);
  EXPECT_EQ(Lost(posts[2]), kDummyHp / 2 + 200);
}

TEST_F(CharacterEffectTest, TheLightSwordStopsAt120UnlessABuffMakesItOverflow) {
  const Ref<魔物基类> post = Post(0, 7);
  const auto sword =
      Arm<Tranvosk的光剑>("Tranvosk的光剑: {Tranvosk光剑特效: 球棒特效, atkAudio: 音频/音效/球棒}",
                          {.pos = post->Position(), .maxHits = 0});
  sword->atkbonus = 2;
  sword->SetLayer(121);
  EXPECT_EQ(sword->Layer(), 120);
  AddRunBuff("断绝深仇");
  // Added on top of a full 120, this layer makes the sword overflow and drop to 60 instead of
  // stopping at the limit.
  sword->AddLayer();
  EXPECT_EQ(sword->Layer(), 60);
  RemoveFirst(Buff管理器::Instance()->buffList, "断绝深仇");
  Pass(1);
  EXPECT_EQ(Lost(post), 60'000);
}

TEST_F(CharacterEffectTest, AVortexBorrowsMonstersFromOtherRowsAndGivesThemBack) {
  const Ref<魔物基类> post = Post(0, 7);
  // The aura decides which child of the vortex is lit: 特效雷 goes on, and 特效风 stays off.
  post->SetElementsOnBody({Element::雷});
  const Ref<效果物体基类> vortex = Arm(
      "HobraskQ特效: {}, children: {特效风: {}, 特效火: {}, 特效水: {}, 特效雷: {}, 特效冰: {}}",
      {.pos = Cell(1, 7)->position, .rows = 3});
  Pass(2);
  EXPECT_EQ(post->Row(), 1);
  EXPECT_TRUE(vortex->Child("特效雷")->Active());
  EXPECT_FALSE(vortex->Child("特效风")->Active());
  vortex->Destroy();
  Pass(2);
  EXPECT_EQ(post->Row(), 0);
}

TEST_F(CharacterEffectTest, AMonsterGetsOneBubbleWhichSpraysTheNextRows) {
  const Ref<魔物基类> caught = Post(0, 6);
  const Ref<魔物基类> beside = Post(1, 6);
  // Both casts hit the same monster, so a count of one bubble shows that the second cast adds
  // none.
  for (int cast = 0; cast < 2; ++cast) {
    Cast(Named("CledrixQ特效"), {.pos = caught->Position(), .atk = 100});
  }
  Pass(0.5f);
  EXPECT_EQ(Made("Cledrix泡影特效").size(), 1);
  EXPECT_GT(Lost(beside), 0);
  caught->Dead(true);
  Pass(2);
  EXPECT_TRUE(Made("Cledrix泡影特效").empty());
}

TEST_F(CharacterEffectTest, AFieldOfCourageHealsAndStrengthensUntilItEnds) {
  const Ref<角色基类> ally = PlaceDummy(0, 0);
  const float bonus = ally->atkBonus;
  ally->SetHp(1000);
  const Ref<效果物体基类> field = Arm("Ugrath鼓舞领域: {}", {.pos = ally->Position()});
  Pass(3);
  EXPECT_FLOAT_EQ(ally->atkBonus, bonus + 0.7f);
  field->Destroy();
  // Time passes after the field is gone, so healing that carried on would push the health beyond
  // 1200.
  Pass(3);
  EXPECT_EQ(ally->Hp(), 1200);
  EXPECT_FLOAT_EQ(ally->atkBonus, bonus);
  EXPECT_TRUE(ally->elementsOnBody.empty());
}

}  // namespace
}  // namespace tupsanor
