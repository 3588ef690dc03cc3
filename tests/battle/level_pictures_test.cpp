#include "battle/level_pictures.h"

#include "services/game_conf.h"
#include "services/tables.h"
#include "support/game/game_test.h"

namespace tupsanor {
namespace {

using LevelPicturesTest = GameTest;

Names NamesOf(const std::vector<const Template*>& templates) {
  Names names;
  for (const Template* original : templates) names.push_back(original->Path());
  return names;
}

TEST_F(LevelPicturesTest, ALevelReadiesItsKindsBossHazardsAndCardsWithWhatIsNamedAfterThem) {
  const int hobrask = FindChar("Hobrask·游侠")->Id;
  const LevelShowing showing = LevelTemplates(*FindLevel("蚀梦"), {hobrask});
  const Names units = NamesOf(showing.units), others = NamesOf(showing.others);
  for (const char* unit : {"Hobrask·游侠", "陨星", "射手Tobrunk人", "大型水史莱姆", "陨星碎片"}) {
    EXPECT_TRUE(Contains(units, unit)) << unit;
  }
  EXPECT_TRUE(Contains(others, Conf().CharCard.at(hobrask)->Path()));
  // Its own, the level's kinds' own, and those that no unit owns come; another's stay away.
  for (const char* other :
       {"Hobrask法阵", "射手Tobrunk人的箭", "大型水史莱姆的水球", "火爆炸特效"}) {
    EXPECT_TRUE(Contains(others, other)) << other;
  }
  for (const char* other : {"UmbrettQ特效", "雪猪首领的雪球", "Umbrett"}) {
    EXPECT_FALSE(Contains(others, other) || Contains(units, other)) << other;
  }
}

TEST_F(LevelPicturesTest, AUnitsPicturesTakeInTheTemplatesItsFieldsNameAtTheirLargest) {
  const Template* unit = Conf().Character.at(FindChar("Hobrask·游侠")->Id);
  const std::map<const Sprite*, float> pictures = PicturesOf({unit});
  // The rising wind of its skill is drawn at twice its size, and its shadow at its own.
  const auto rising = pictures.find(LoadResource<Sprite>("图片/远程/升风"));
  ASSERT_NE(rising, pictures.end());
  EXPECT_FLOAT_EQ(rising->second, Sprite::kArtUnitsPerWorldUnit / 2);
  EXPECT_TRUE(pictures.contains(LoadResource<Sprite>("图片/阴影")));
}

}  // namespace
}  // namespace tupsanor
