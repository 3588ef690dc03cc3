// Entering a level, the stone's health and the story hook. The states are in level_states.cpp.
#include "battle/level_manager.h"

#include "battle/background.h"
#include "battle/grid.h"
#include "battle/level_pictures.h"
#include "battle/mode_manager.h"
#include "battle/player_manager.h"
#include "hud/score_counter.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "story/dialogue_manager.h"
#include "story/story_cues.h"
#include "story/tutorial_panel.h"

namespace tupsanor {
namespace {

// The ids that open a screen instead of a level.
constexpr std::pair<int, Ref<Object> UIManager::*> kScreens[] = {
    {screen_id::kTower, &UIManager::QuarvennePanel},
    {screen_id::kOuterStar, &UIManager::TheOuterStarPanel},
    {screen_id::kMembrosi, &UIManager::MembrosiPanel},
    {screen_id::kHamzukel, &UIManager::HamzukelPanel},
    {screen_id::kChallenges, &UIManager::CharaChallengePanel},
    {screen_id::kEditor, &UIManager::DIYPanel},
    {screen_id::kDeveloper, &UIManager::CheatPanel},
};

// A level's name, and the tutorial page that opens on the first visit.
constexpr std::pair<std::string_view, const char*> kFirstVisitPages[] = {
    {"1-1", "界面"},
    {"Quarvenne1-1", "Quarvenne·计分机制"},
    {"1-21", "寒冷值"},
    {"Membrosi-1", "水域"},
};

// Each listed name adds at most one, however often the bag holds it, so the result lies between 0
// and the length of the list.
int CountOwned(std::initializer_list<std::string_view> goods) {
  return static_cast<int>(std::ranges::count_if(
      goods, [](std::string_view good) { return Contains(Bag().currGoods, good); }));
}

// A voice whose clip can't be loaded is skipped silently, so callers may build names for which no
// recording exists.
void PlayHintVoice(const std::string& name) {
  if (const auto* clip = LoadResource<AudioClip>("音频/角色语音/Tuvrik提示语音/" + name)) {
    AudioManager::Instance()->PlayVoice(clip, 1);
  }
}

// Tells whether any of the pages was new to the player.
bool UnlockTutorials(const std::string& pages) {
  // For "A,B" with A already known, only B is added and the result is true; with both known it is
  // false. Empty pieces, as from a trailing comma, are passed over.
  bool unlocked = false;
  for (const std::string& page : Split(pages, ",")) {
    if (page.empty() || Contains(Bag().currTutorial, page)) continue;
    Bag().AddTutorial(page);
    unlocked = true;
  }
  return unlocked;
}

}  // namespace

REGISTER_TYPE(LevelManager, Behaviour);

void LevelManager::Describe(Type<LevelManager>& type) {
  using L = LevelManager;
  type.Watch("CurrLVState", &L::CurrLVState)
      .Watch("currLevelId", &L::currLevelId)
      .Watch("currLevelName", &L::currLevelName)
      .Watch("currWave", &L::currWave)
      .Watch("BossStage", &L::BossStage)
      .Watch("Score", &L::Score)
      .Watch("Completeness", &L::Completeness)
      .Watch("cardBarNum", &L::cardBarNum);
  type.Method("SetCurrLVState", &L::SetCurrLVState)
      .Method("SetCompleteness", &L::SetCompleteness)
      .Method("SetScore", &L::SetScore);
}

bool LevelManager::InTower() const {
  return !IsCustomLevel() && Contains(currLevelName, "Quarvenne");
}

bool LevelManager::IsBossLevel() const {
  // Before any level row has been chosen the pointer is null, and the answer is false.
  return levelInfoItem && Contains(levelInfoItem->Mode, "BOSS");
}

bool LevelManager::IsChallengeSequel() const {
  // True for the even ids from 3002 to 3998: 3001 is the first of a pair and 3002 its sequel.
  return currLevelId > 3000 && currLevelId < 4000 && currLevelId % 2 == 0;
}

void LevelManager::OnEnable() {
  // A duplicate of the singleton does not subscribe, otherwise one scene load would start the
  // level twice.
  if (!IsCopy()) Scenes::Loaded().Add(this, &LevelManager::OnSceneLoaded);
}

void LevelManager::OnSceneLoaded(const std::string& scene) {
  if (scene != kLevelScene) return;
  // Delayed, so that the whole scene has started.
  After(1e-10f, &LevelManager::LevelInit);
  // Runs before the delayed LevelInit, so the id is in place when GetInfoItem looks up the row by
  // it.
  currLevelId = GameManager::Instance()->CurrLVID;
}

void LevelManager::LevelInit() {
  const int id = GameManager::Instance()->CurrLVID;
  UIManager& ui = *UIManager::Instance();
  // An id that opens a screen ends here: no row is looked up and the level state stays as it was.
  for (const auto& [screenId, screen] : kScreens) {
    if (screenId != id) continue;
    (ui.*screen)->SetActive(true);
    if (id == screen_id::kTower) ui.TutorialPanel->Show("Quarvenne", false);
    return;
  }
  // Level 0 with a player who has no name yet goes to the story first, and no row is loaded in
  // this call.
  if (id == 0 && PlayerManager::Instance()->playerName == kUnnamed) {
    return StoryCues::BeforeNewGame();
  }
  GetInfoItem(nullptr);
}

void LevelManager::GetInfoItem(const LevelInfoItem* levelInfo) {
  currWave = 0;
  if (levelInfo) {
    // levelInfoItem points into this copy, so the caller's row may be gone once the call returns.
    // The copy is finished before the previous one is released, so the current levelInfoItem can
    // itself be passed in.
    givenRow_ = std::make_shared<const LevelInfoItem>(*levelInfo);
    levelInfoItem = givenRow_.get();
  } else if (const LevelInfoItem* row = FindLevel(currLevelId)) {
    levelInfoItem = row;
    背景管理器::Instance()->LoadBackground(row->Name);
    网格管理器::Instance()->CreateGridsBaseColl(row->Name, row->GridAlpha);
  } else {
    return ShowEndOfContent();
  }
  // Rules and story go by this name, so a custom level never runs under the one it was given.
  currLevelName = IsCustomLevel() ? "自定义关卡" : levelInfoItem->Name;
  // Needs currLevelName, which decides the starting amount for "单枪匹马". It also sets cardBarNum,
  // which the mode below may replace, so the two can't change places.
  ApplyOwnedGoods();

  const Ref<PlayerManager> player = PlayerManager::Instance();
  if (InTower()) player->challengeMode = true;
  player->mode = levelInfoItem->Mode;
  if (player->InMode("全因敌制宜")) cardBarNum = Count(ModeManager::Instance()->SetCards());
  PreparePictures(LevelTemplates(*levelInfoItem, CardsOf(*levelInfoItem)));
  SetCurrLVState(LevelState::Before);
  // After the level's opening dialogue has begun, for which the page waits.
  for (const auto& [level, page] : kFirstVisitPages) {
    if (level == currLevelName) UIManager::Instance()->TutorialPanel->Show(page, false);
  }
}

// The cards that the bar of that level may hold: the last team, and those the mode deals.
std::vector<int> LevelManager::CardsOf(const LevelInfoItem& level) const {
  // An id may turn up more than once here; LevelTemplates drops repeated templates.
  std::vector<int> ids = PlayerManager::Instance()->LastCards;
  const ModeManager& modes = *ModeManager::Instance();
  for (const int id : modes.SetCards()) ids.push_back(id);
  for (const ConveyerBeltLevelItem& belt : modes.conveyerBeltLevelInfo) {
    if (belt.levelName != level.Name) continue;
    for (const ConveyerBeltItem& item : belt.conveyerBeltInfo) {
      // The belt names its cards instead of numbering them, and a name without a character row is
      // left out.
      if (const CharInfoItem* row = FindChar(item.cardName)) ids.push_back(row->Id);
    }
  }
  return ids;
}

// Reached when the id has no row. The state is written directly to the field, because going
// through SetCurrLVState would run EnterFight, which reads levelInfoItem, and no row was set for
// this id.
void LevelManager::ShowEndOfContent() {
  const Ref<UIManager> ui = UIManager::Instance();
  PlayHintVoice("内容结束");
  背景管理器::Instance()->LoadBackground("敬请期待");
  ui->ProductionTeamList->SetActive(true);
  Run(ui->ShowTips("您已经完成当前版本的全部主线关卡，感谢体验！可以通过ESC键呼出设置面板返回", 20,
                   -100, true));
  // Nothing is fought, but this lets the settings panel open, which is the way out.
  currLVState_ = LevelState::Fight;
}

void LevelManager::ApplyOwnedGoods() {
  // Owning one of the two gives 4, owning both gives 5.
  maxCompleteness = 3 + CountOwned({"铁块", "白铁块"});
  completeness_ = 0;  // a sturdier stone of another save slot has not just been struck
  SetCompleteness(maxCompleteness);
  // Ranges from 6 with no extension to 10 with all four.
  cardBarNum = 6 + CountOwned({"扩充卡片槽1", "扩充卡片槽2", "扩充卡片槽3", "扩充卡片槽4"});

  const Ref<PlayerManager> player = PlayerManager::Instance();
  const int vaults = CountOwned({"Tuvrik的小金库", "Tuvrik的金库", "Tuvrik的大金库"});
  // With two vaults the player starts with 50 + 25 * 2 = 100; in "单枪匹马" it is 675 whatever is
  // owned.
  player->tirrakNumBegin = currLevelName == "单枪匹马" ? 675 : 50 + 25 * vaults;
  player->SetTirrakNum(player->tirrakNumBegin);
  player->maxChargeValue =
      float(100 + 50 * CountOwned({"初级元素充能扩充装置", "高级元素充能扩充装置"}));
}

void LevelManager::SetCompleteness(int value) {
  // Compared with the old value, so this has to come before the assignment below. The clip number
  // is the total lost so far: falling to 3 out of 5 plays number 2.
  if (value < completeness_)
    PlayHintVoice(fmt::format("Tupsanor被攻击{}", maxCompleteness - value));
  // Only during the fight does reaching 0 mean defeat. In other states a value of 0 or less is
  // stored as given, and just the display is held at 0.
  const bool broken = currLVState_ == LevelState::Fight && value <= 0;
  completeness_ = broken ? 0 : value;
  if (const auto ui = UIManager::Instance()) {
    ui->UpdateTupsanorCompleteness(std::max(completeness_, 0), maxCompleteness);
  }
  // Comes last because the defeat entry runs at once and should find the value stored and shown.
  // Later blows can't trigger it again, as the state is no longer Fight.
  if (broken) SetCurrLVState(LevelState::Defeat);
}

void LevelManager::SetScore(int value) {
  score_ = value;
  const Ref<UIManager> ui = UIManager::Instance();
  // The score itself is kept even while its counter is hidden or absent.
  if (ui && ui->score->object()->Active()) ui->score->Set(value);
}

void LevelManager::ShowTipsOrDialoge() {
  // GetInfoItem turns challenge mode on for tower rooms, so they show nothing from here.
  if (PlayerManager::Instance()->challengeMode) return;
  const Ref<DialogueManager> story = DialogueManager::Instance();
  if (currLVState_ == LevelState::TeamConf) {
    // Dialogue 61 follows 60 and is loaded only while it is not yet recorded. This state returns
    // before the table is consulted, so a levelTips entry for TeamConf would not be used.
    if (Contains(Bag().currDia, 60) && !Contains(Bag().currDia, 61)) story->LoadDialogueItem(61);
    return;
  }
  const auto found = story->levelTips.find({currLevelName, currLVState_});
  if (found == story->levelTips.end()) return;

  const LevelTip& told = found->second;
  // A negative id means the entry has no dialogue.
  if (told.diaId >= 0) story->LoadDialogueItem(told.diaId);
  // A tip that comes with tutorials is shown only when at least one of them is new. A tip without
  // tutorials is shown each time, and the dialogue above plays in either case.
  if (!told.tutorials.empty() && !UnlockTutorials(told.tutorials)) return;
  if (!told.tip.empty()) Run(UIManager::Instance()->ShowTips(told.tip, 10, 100, true));
}

}  // namespace tupsanor
