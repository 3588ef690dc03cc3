/*
 * Checks the menus outside battle: how far the map has advanced, whether things on it overlap,
 * which picture a loading level gets, the stored window size and the save slot. Most tests write
 * the bag or a preference, open the window in question and compare its answer with a table of
 * cases. The two layout tests compare boxes in world space, so they catch overlaps between objects
 * with different parents.
 */
#include "battle/player_manager.h"
#include "menus/background_manager.h"
#include "menus/map_window.h"
#include "menus/save_window.h"
#include "menus/screen_manager.h"
#include "platform/platform.h"
#include "platform/system/preferences.h"
#include "platform/system/screen.h"
#include "platform/ui/ui.h"
#include "services/windows/ui_module.h"
#include "support/game/game_test.h"

namespace tupsanor {
namespace {

using Menus = GameTest;

TEST_F(Menus, OnlyStoryLevelsOfTheShownVariantMoveTheMapOn) {
  // The result is the highest number N among the cleared levels 1-N of the shown variant, or 0 if
  // there is none. Numbers are compared as numbers: 1-10 beats 1-9, which as text would come
  // later. A star marks a hard clear, so 1-3* counts in hard mode only, and names from other
  // series do not count in either.
  const struct {
    Names cleared;
    bool hard;
    int next;
  } cases[] = {
      {{}, false, 0},
      {{"1-1", "1-2", "1-10", "1-9"}, false, 10},
      {{"破晓", "Membrosi-4", "Quarvenne1-1", "1-2"}, false, 2},
      {{"1-3*", "1-1"}, false, 1},
      {{"1-20", "1-3*"}, true, 3},
      {{"1-20", "Membrosi-4*"}, true, 0},
      {{"1-30"}, false, 30},
  };
  const Ref<MapWindow> map = UIModule::Ins().PopUpWindow<MapWindow>();
  for (const auto& [cleared, hard, next] : cases) {
    Bag().currLevel = cleared;
    map->isHardMode = hard;
    EXPECT_EQ(map->GetCurrentLevel(), next) << Join(cleared, " ");
  }
}

// The map pans and zooms under whatever lies on it, so its controls stay off its view.
TEST_F(Menus, TheMapsControlsLieOffItsViewAtEveryShape) {
  Bag().currLevel = {"1-16", "1-20", "1-30"};
  const Ref<MapWindow> map = UIModule::Ins().PopUpWindow<MapWindow>();
  const Ref<Object> view = map->dataCompt->LevelMapScrollRect->object();
  for (const Vec2 size : {Vec2{1920, 1080}, {1280, 800}, {1024, 768}, {2400, 1080}}) {
    Screen::SetSize(size);
    Frames();
    const Bounds shown = Rect::Of(*view)->WorldBox();
    // The view must keep at least 70% of the height, so the controls cannot be cleared away by
    // shrinking the map.
    EXPECT_GT(shown.Size().y, Rect::Of(*view->Parent())->WorldBox().Size().y * 0.7f);
    int controls = 0;
    for (const Ref<Object>& control : view->Parent()->Children()) {
      if (control == view || !control->Active()) continue;
      ++controls;
      // Boxes that merely touch may overlap by a rounding error.
      constexpr float kSlack = 1e-3f;
      const Bounds box = Rect::Of(*control)->WorldBox();
      // Two boxes are apart if they are separated along at least one axis, so one of the four
      // sides is enough.
      EXPECT_TRUE(box.max.x <= shown.min.x + kSlack || box.min.x >= shown.max.x - kSlack ||
                  box.max.y <= shown.min.y + kSlack || box.min.y >= shown.max.y - kSlack)
          << control->name << " at " << size.x << "x" << size.y;
    }
    // Guards against a loop that finds no active control and so checks nothing.
    EXPECT_EQ(controls, 8);
  }
}

TEST_F(Menus, NothingOnTheMapLiesOnANodeOrALabel) {
  Bag().currLevel = {"1-16", "1-20", "1-30"};
  const Ref<MapWindow> map = UIModule::Ins().PopUpWindow<MapWindow>();
  // Opens the whole map, so that the nodes are all in their places before the boxes are taken.
  map->UnlockAllLevel();
  Frames();
  std::vector<std::pair<std::string, Bounds>> things;
  const auto add = [&](const Ref<Object>& thing, const std::string& name) {
    things.emplace_back(name, Rect::Of(*thing)->WorldBox());
  };
  const Ref<Object> picture = map->dataCompt->BgGameObject;
  for (const Ref<Object>& level : map->dataCompt->LevelsTransform->Children()) {
    add(level, level->name);
    add(level->Child("Place"), level->name + "/Place");
  }
  for (const char* name : {"Endless1Button", "TheOuterStarButton", "MembrosiButton",
                           "HamzukelButton", "CharaChallengeButton", "Ervolath", "Vortask"}) {
    add(picture->Descendant(name), name);
  }
  for (size_t i = 0; i < things.size(); ++i) {
    // Starting after i compares each pair once and nothing with itself.
    for (size_t j = i + 1; j < things.size(); ++j) {
      const auto& [a, first] = things[i];
      const auto& [b, second] = things[j];
      // A node may touch its own label. The label is added right after its node, so it is always
      // the second of the pair and one comparison is enough.
      if (b == a + "/Place") continue;
      EXPECT_FALSE(first.Overlaps(second)) << a << " and " << b;
    }
  }
}

TEST_F(Menus, TheLoadingPictureFollowsTheLevelId) {
  const BackgroundManager& pictures = *BackgroundManager::Instance();
  // If a picture were missing, its cases would expect null and could pass without a picture.
  ASSERT_TRUE(pictures.Ervolath && pictures.深渊 && pictures.天外之星);
  // The ids stand at the edges of the ranges: 20 still has a picture and 21 has none, 1000 and
  // 1999 share one, and 2012 is the last with its own.
  const std::pair<int, const Sprite*> cases[] = {
      {-2, pictures.Ervolath}, {20, pictures.Ervolath},   {21, nullptr},   {1000, pictures.深渊},
      {1999, pictures.深渊},   {2012, pictures.天外之星}, {2013, nullptr},
  };
  for (const auto& [id, picture] : cases) EXPECT_EQ(pictures.GetSpriteByLVID(id), picture) << id;
}

TEST_F(Menus, TheWindowKeepsItsStoredWidthAtSixteenToNine) {
  // The height is nine sixteenths of the width, rounded down: 1000 gives 562.5 and so 562, and
  // 1288 gives 724. A width that makes no sense is raised to 320.
  const std::pair<int, Vec2> cases[] = {{1000, {1000, 562}}, {1288, {1288, 724}}, {-5, {320, 180}}};
  for (const auto& [width, size] : cases) {
    SetPreference("WindowWidth", width);
    ScreenManager::Instance()->OnWindowToggleChanged(true);
    EXPECT_EQ(Screen::WindowedSize(), size);
    // The size has to come back from the preferences at the next start, not just from the toggle.
    Reboot();
    EXPECT_EQ(Screen::WindowedSize(), size);
  }
}

TEST_F(Menus, ASlotNumberIsClamped) {
  const Ref<SaveWindow> window = UIModule::Ins().PopUpWindow<SaveWindow>();
  // Slots run from 0 to 4, and a number outside is moved to the nearer end.
  window->SwitchSlot(7);
  EXPECT_EQ(GameManager::Instance()->CurrentSlot, 4);
  window->SwitchSlot(-1);
  EXPECT_EQ(GameManager::Instance()->CurrentSlot, 0);
}

}  // namespace
}  // namespace tupsanor
