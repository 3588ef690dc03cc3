/*
 * Opens level buttons by what has been cleared and starts the level that is picked. A screen
 * chooses its variant in OnEnable by writing PlayerManager's challengeMode, then calls ShowLevel,
 * which adds each button's number to the screen's id and asks IsCleared about the level before it.
 * IsCleared reads the same flag, so the flag must be set before ShowLevel runs. Region screens
 * differ in the id and music given to their constructors, while 角色挑战界面 has its own rule for
 * opening.
 */
#include "menus/region_screens.h"

#include "battle/player_manager.h"
#include "menus/level_entry.h"
#include "menus/shop_window.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/audio/bgm_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/windows/ui_module.h"

namespace tupsanor {
namespace {

// A name that is no number gives 0, which makes the level id the screen's own id.
int NumberOf(const Object& button) { return ParseInt(button.name).value_or(0); }

// In the variant that is chosen.
bool IsCleared(int levelId) {
  const LevelInfoItem* row = FindLevel(levelId);
  const char* suffix = PlayerManager::Instance()->challengeMode ? "*" : "";
  // The row is tested first, so an unknown id counts as not cleared. A clear in the challenge
  // variant is stored under the level's name with "*" added, and doesn't count for the normal one.
  return row && Contains(Bag().currLevel, row->Name + suffix);
}

// `caption` picks the column of the row to show: regions pass PlaceName, the challenges Name.
// Without a row the button keeps its text.
void ShowButton(Object& button, int levelId, bool open, std::string LevelInfoItem::*caption) {
  button.SetActive(open);
  button.Child("Cleared")->SetActive(IsCleared(levelId));
  if (const LevelInfoItem* row = FindLevel(levelId)) {
    button.Child("Text")->Get<Text>()->SetText(row->*caption);
  }
}

}  // namespace

REGISTER_TYPE(LevelSelectScreen, Behaviour);
REGISTER_TYPE(RegionScreen, LevelSelectScreen);
REGISTER_TYPE(天外之星界面, RegionScreen);
REGISTER_TYPE(Membrosi界面, RegionScreen);
REGISTER_TYPE(Hamzukel之顶界面, RegionScreen);
REGISTER_TYPE(角色挑战界面, LevelSelectScreen);

void LevelSelectScreen::Describe(Type<LevelSelectScreen>& type) {
  type.Method("EnterGameLevel", &LevelSelectScreen::EnterGameLevel);
}

void LevelSelectScreen::EnterGameLevel(int levelId) {
  if (SceneIsChanging()) return;
  PlayEFAudio(Conf().点击按钮);
  地图场景管理器::StartLV(levelId);
}

void RegionScreen::Describe(Type<RegionScreen>& type) {
  type.Field("levelGroup", &RegionScreen::levelGroup)
      .Field("challengeModeButton", &RegionScreen::challengeModeButton)
      .Method("ShowVumbricoShop", &RegionScreen::ShowVumbricoShop)
      .Method("ChallengeModeButton", &RegionScreen::ChallengeModeButton);
}

void RegionScreen::OnEnable() {
  // Each visit begins in the normal variant, whatever was chosen before.
  PlayerManager::Instance()->challengeMode = false;
  ShowLevel();
  BGMManager::Instance()->PlayBGMInLevel(music_);
}

void RegionScreen::ShowLevel() {
  PlayEFAudio(Conf().点击按钮);
  const bool hard = PlayerManager::Instance()->challengeMode;
  challengeModeButton->Child("Mark")->SetActive(hard);
  for (const Ref<Object>& button : levelGroup->Children()) {
    const int number = NumberOf(*button);
    const int id = screenId_ + number;
    // Button 1 is always open; button 3 opens once the level with the screen's id plus 2 is
    // cleared. Clears are counted per variant, so a switch of variant can close buttons again.
    ShowButton(*button, id, number == 1 || IsCleared(id - 1), &LevelInfoItem::PlaceName);
    button->Get<Image>()->LoadSprite(hard ? "图片/UI/传送点/关卡点_绝境模式"
                                          : "图片/UI/传送点/关卡点");
  }
}

void RegionScreen::ShowVumbricoShop() {
  if (SceneIsChanging()) return;
  PlayEFAudio(Conf().点击按钮);
  if (const auto shop = UIModule::Ins().PopUpWindow<ShopWindow>()) shop->ShowVumbricoShop();
}

void RegionScreen::ChallengeModeButton() {
  if (SceneIsChanging()) return;
  // A reference, so the flip lands in PlayerManager itself, where ShowLevel and IsCleared read it.
  bool& hard = PlayerManager::Instance()->challengeMode;
  hard = !hard;
  // A virtual call, through which 天外之星界面 also updates its mask.
  ShowLevel();
}

天外之星界面::天外之星界面() : RegionScreen(screen_id::kOuterStar, "天外之星") {}
Membrosi界面::Membrosi界面() : RegionScreen(screen_id::kMembrosi, "Membrosi") {}
Hamzukel之顶界面::Hamzukel之顶界面() : RegionScreen(screen_id::kHamzukel, "Hamzukel之顶") {}

void 天外之星界面::Describe(Type<天外之星界面>& type) { type.Field("mask", &天外之星界面::mask); }

void 天外之星界面::OnEnable() {
  RegionScreen::OnEnable();
  // The switch to the challenge variant appears only after "蚀梦" has been cleared in the normal
  // one.
  challengeModeButton->SetActive(Contains(Bag().currLevel, "蚀梦"));
}

void 天外之星界面::ShowLevel() {
  RegionScreen::ShowLevel();
  mask->SetActive(PlayerManager::Instance()->challengeMode);
}

void 角色挑战界面::Describe(Type<角色挑战界面>& type) {
  type.Field("levelGroup2", &角色挑战界面::levelGroup2);
}

void 角色挑战界面::OnEnable() {
  // Makes IsCleared look for names with "*", so only clears in the challenge variant open the even
  // buttons.
  PlayerManager::Instance()->challengeMode = true;
  ShowLevel();
}

void 角色挑战界面::ShowLevel() {
  for (const Ref<Object>& button : levelGroup2) {
    const int number = NumberOf(*button);
    const int id = screen_id::kChallenges + number;
    const bool first = number % 2 != 0;
    // An even button whose odd partner has no row is left as it stands. Otherwise button 4 opens
    // when challenge 3 is cleared, while button 3 needs nothing.
    if (!first && !FindLevel(id - 1)) continue;
    ShowButton(*button, id, first || IsCleared(id - 1), &LevelInfoItem::Name);
  }
}

}  // namespace tupsanor
