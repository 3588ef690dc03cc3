#include "services/saves/save_notice.h"

#include "hud/ui_manager.h"
#include "platform/system/files.h"
#include "platform/ui/ui.h"
#include "services/saves/save_system.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

namespace fs = std::filesystem;

class SaveNoticeTest : public BattleTest {
 protected:
  ~SaveNoticeTest() override { MendSaving(); }  // for the save at quitting
  // The temporary file of the save cannot be made, as on a full disk or in a read-only folder.
  void BreakSaving() const { fs::create_directories(temporary / "in the way"); }
  void MendSaving() const { fs::remove_all(temporary); }
  bool Saves() {
    Bag().SaveByJson();
    const std::string errors = TakeErrors();
    return errors.empty() || (ADD_FAILURE() << errors, false);
  }
  bool FailsToSave() {
    Bag().SaveByJson();
    return TakeErrors().starts_with("保存失败: ");
  }
  static std::vector<Ref<SaveNotice>> Banners() {
    return Object::Find("UIRoot")->GetAllInChildren<SaveNotice>();
  }
  static std::string Said(const Ref<Object>& banner) {
    return banner->Child("Text")->Get<Text>()->GetText();
  }

  const fs::path temporary = fs::path(SaveSystem::GetSaveFilePath(0)) += ".temp";
};

TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceInTheHallUntilASaveSucceedsAgain) {
  BreakSaving();
  ASSERT_TRUE(FailsToSave());
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_EQ(Said(Banners()[0]->Child("Banner")), SaveNotice::kText);
  ASSERT_TRUE(FailsToSave());
  EXPECT_EQ(Banners().size(), 1u);
  Pass(SaveNotice::kSeconds + 0.1f);
  EXPECT_TRUE(Banners().empty());
  ASSERT_TRUE(FailsToSave());
  EXPECT_TRUE(Banners().empty()) << "told once";

  MendSaving();
  ASSERT_TRUE(Saves());
  BreakSaving();
  ASSERT_TRUE(FailsToSave());
  EXPECT_EQ(Banners().size(), 1u);
}

// Most saves in a level come with a panel, such as the victory's, which would hide a tip.
TEST_F(SaveNoticeTest, AFailedSaveInALevelIsToldAboveItsPanels) {
  EnterLevel();
  BreakSaving();
  ASSERT_TRUE(FailsToSave());
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_EQ(Banners()[0]->Get<Canvas>()->sortingLayer, SortingLayer::Overlay);
  EXPECT_FALSE(UIManager::Instance()->Tips->Active());
}

// A story clip fills the screen from the overlay too, and the banner's seconds would pass under it.
TEST_F(SaveNoticeTest, AFailedSaveIsToldAboveAStoryClip) {
  BreakSaving();
  ASSERT_TRUE(FailsToSave());
  ASSERT_EQ(Banners().size(), 1u);
  const Ref<Object> clip = Instantiate(LoadResource<Template>("story/video-player"), {});
  const Canvas& banner = *Banners()[0]->Get<Canvas>();
  const Canvas& film = *clip->Get<Canvas>();
  EXPECT_EQ(banner.sortingLayer, film.sortingLayer);
  EXPECT_GT(banner.sortingOrder, film.sortingOrder);
  clip->Destroy();
}

}  // namespace
}  // namespace tupsanor
