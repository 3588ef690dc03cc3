/*
 * Shows how far the player has come on the map and sends clicks on to levels, screens and the
 * shop. Progress is worked out from the names in Bag().currLevel: HighestCleared picks the
 * furthest story level, GetCurrentLevel turns it into a button index, and ShowLevels, the marker
 * and the panning build on that index. PlayerManager's challengeMode is the shared state that
 * chooses the variant, and ShowLevels copies it into isHardMode before it counts. OnAwake must run
 * first, as it fills dataCompt and levelButtons_, which the rest uses unchecked.
 */
#include "menus/map_window.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "menus/level_entry.h"
#include "menus/map_widgets.h"
#include "menus/settings.h"
#include "menus/shop_window.h"
#include "platform/animation/tween.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/tables.h"
#include "services/windows/ui_agent.h"
#include "services/windows/ui_module.h"

namespace tupsanor {
namespace {

constexpr int kDragonLevelId = 19;
constexpr Color kNotYetCleared{0.5f, 0.5f, 0.5f, 1};

using Stage = std::pair<int, int>;  // the chapter, and the level within it

// Only story levels are named like that; a region's or a tower's say nothing about the map.
std::optional<Stage> ReadStage(const std::string& name) {
  // "1-16" gives {1, 16}; a name without a dash, or with a part that is no number, gives nothing.
  const Names parts = Split(name, "-");
  if (parts.size() < 2) return std::nullopt;
  const std::optional<int> chapter = ParseInt(parts[0]), level = ParseInt(parts[1]);
  if (!chapter || !level) return std::nullopt;
  return Stage{*chapter, *level};
}

// Empty when no story level is cleared in that variant.
std::string HighestCleared(bool hard) {
  std::string highest;
  std::optional<Stage> best;
  for (const std::string& entry : Bag().currLevel) {
    // A trailing '*' marks a clear in the hard variant, so each variant has its own progress.
    if (entry.ends_with('*') != hard) continue;
    const std::string name = Replace(entry, "*", "");
    // An empty optional is less than a filled one, so names that are no stage lose and the first
    // stage found wins. Pairs compare as numbers, chapter first: "1-10" beats "1-9", which a
    // comparison of strings would turn round.
    if (const std::optional<Stage> stage = ReadStage(name); stage > best) {
      best = stage;
      highest = name;
    }
  }
  return highest;
}

void ShowLevelButton(Object& button, int id, bool cleared, bool hard) {
  const Ref<Image> image = button.Get<Image>();
  image->color = cleared ? kWhite : kNotYetCleared;
  image->LoadSprite(fmt::format("图片/UI/传送点/{}{}", id == kDragonLevelId ? "秘境1" : "关卡点",
                                hard ? "_绝境模式" : ""));
  // The button past the last level keeps the texts of its layout.
  const LevelInfoItem* row = FindLevel(id);
  if (!row) return;
  button.Child("Number")->Get<Text>()->SetText(row->Name);
  button.Child("Place")->Get<Text>()->SetText(row->PlaceName);
}

// Both conditions are needed: a scene may be changing while the level state is still Out.
bool AcceptsClicks() {
  return LevelManager::Instance()->CurrLVState() == LevelState::Out && !SceneIsChanging();
}

}  // namespace

REGISTER_TYPE(MapWindowDataComponent, Behaviour);

void MapWindowDataComponent::Describe(Type<MapWindowDataComponent>& type) {
#define FIELD(name) Field(#name, &MapWindowDataComponent::name)
  type.FIELD(LevelMapScrollRect).FIELD(BgGameObject).FIELD(LevelsTransform).FIELD(NextLevelMarker);
  type.FIELD(Endless1Button).FIELD(ShopButton).FIELD(CloseButton).FIELD(MoveToNextLevelButton);
  type.FIELD(MoveToTowerButton).FIELD(HardModeButton).FIELD(ModeSliderSlider);
  type.FIELD(DIfficultyNumText).FIELD(TheOuterStarButton).FIELD(MembrosiButton);
  type.FIELD(HamzukelButton).FIELD(CharaChallengeButton).FIELD(DIYButton);
#undef FIELD
}

void MapWindowDataComponent::InitComponent(MapWindow& target) {
  // These ids go through EnterGameLevel just as level ids do. The listeners hold `target` by
  // reference, so the window must outlive them.
  const std::pair<Ref<Button>, int> screens[] = {
      {Endless1Button, screen_id::kTower},
      {TheOuterStarButton, screen_id::kOuterStar},
      {MembrosiButton, screen_id::kMembrosi},
      {HamzukelButton, screen_id::kHamzukel},
      {CharaChallengeButton, screen_id::kChallenges},
      {DIYButton, screen_id::kEditor},
  };
  for (const auto& [button, id] : screens) {
    target.AddMapButton(button, [&target, id = id] { target.EnterGameLevel(id); });
  }
  target.AddMapButton(HardModeButton, [&target] { target.OnHardModeButtonClick(); });
  target.AddMapButton(ShopButton, [&target] { target.OnShopButtonClick(); });
  target.AddMapButton(MoveToNextLevelButton, [&target] { target.MoveToCurrentLevel(); });
  target.AddMapButton(MoveToTowerButton, [&target] { target.MoveToEndless(); });
  target.AddMapButton(CloseButton, [&target] { target.HideWindow(); });
}

void MapWindow::OnAwake() {
  dataCompt = gameObject->Get<MapWindowDataComponent>();
  dataCompt->InitComponent(*this);
  WindowBase::OnAwake();
  SetLevelBtnClick();
}

void MapWindow::OnShow() {
  WindowBase::OnShow();
  // Must come before ShowLevels, which reads it: the map opens in the normal variant each time.
  PlayerManager::Instance()->challengeMode = false;
  LevelManager::Instance()->SetCurrLVState(LevelState::Out);
  ShowLevels();
  // Sets the slider before UpdateMode is bound to it, so showing the stored difficulty can't store
  // and save it again.
  ReadCurrentOption();
  dataCompt->ModeSliderSlider->onChange.Add(this, &MapWindow::UpdateMode);
  ShowUnlockedButtons();
  dataCompt->BgGameObject->Get<MapZoom>()->enable = true;

  // The map stays where the player left it, until there is somewhere new to go.
  const Ref<Object> next = CurrentLevelButton();
  // shownNext_ starts null, so the first showing pans at once, without a tween. Later showings pan
  // only if the next button has changed since the last one; switching to the hard variant doesn't
  // touch shownNext_.
  if (std::exchange(shownNext_, next) != next) {
    dataCompt->BgGameObject->Parent()->SetPosition(PanFor(*next));
  }
}

void MapWindow::OnHide() {
  WindowBase::OnHide();
  // OnShow binds the slider at each showing; without this, UpdateMode would be bound once more
  // each time. Clear drops the slider's other listeners too.
  dataCompt->ModeSliderSlider->onChange.Clear();
  dataCompt->BgGameObject->Get<MapZoom>()->enable = false;
}

void MapWindow::AddMapButton(Ref<Button> button, std::function<void()> action) {
  AddButtonClickListener(button, [action] {
    // Asked at the click, not at the binding, since the answer changes while the window lives.
    if (AcceptsClicks()) action();
  });
}

void MapWindow::SetLevelBtnClick() {
  levelButtons_ = dataCompt->LevelsTransform->Children();
  // The index is the level id, so the order of the children in the layout matters. The list is
  // read once, in OnAwake.
  for (int id = 0; id < Count(levelButtons_); ++id) {
    AddMapButton(levelButtons_[id]->Get<Button>(), [this, id] { EnterGameLevel(id); });
  }
}

void MapWindow::EnterGameLevel(int level) {
  // Repeats the check of AddMapButton for callers that come here directly.
  if (!AcceptsClicks()) return;
  地图场景管理器::StartLV(level);
  HideHallAndMap();
}

void MapWindow::OnHardModeButtonClick() {
  // isHardMode still holds the variant on screen; ShowLevels brings it up to date from
  // challengeMode.
  PlayerManager::Instance()->challengeMode = !isHardMode;
  ShowLevels();
}

void MapWindow::OnShopButtonClick() {
  if (const auto shop = UIModule::Ins().PopUpWindow<ShopWindow>()) shop->ShowErvolathShop();
}

void MapWindow::UnlockAllLevel() {
  for (const LevelInfoItem& row : LevelRows()) Bag().AddLevel(row.Name);
  ShowLevels();
  ShowUnlockedButtons();
}

// If the button at index 4 bears the highest cleared name, the result is 5; with nothing cleared
// it is 0. When the last button is cleared, or the name has no button, the result is the count
// itself, one past the last index.
int MapWindow::GetCurrentLevel() const {
  const std::string highest = HighestCleared(isHardMode);
  if (highest.empty()) return 0;
  for (int id = 0; id < Count(levelButtons_); ++id) {
    if (levelButtons_[id]->name == highest) return id + 1;
  }
  return Count(levelButtons_);
}

void MapWindow::ShowLevels() {
  isHardMode = PlayerManager::Instance()->challengeMode;
  const int current = GetCurrentLevel();
  for (int id = 0; id < Count(levelButtons_); ++id) {
    // A level counts as cleared by its place, not by its own entry in the bag. With current at 5,
    // buttons 0 to 4 show as cleared, 5 shows greyed as the next one, and the rest are hidden.
    UIAgent::SetVisible(levelButtons_[id], id <= current);
    if (id <= current) ShowLevelButton(*levelButtons_[id], id, id < current, isHardMode);
  }
  dataCompt->NextLevelMarker->SetPosition(CurrentLevelButton()->Position());
  dataCompt->HardModeButton->Child("Mark")->SetActive(isHardMode);
}

void MapWindow::ShowUnlockedButtons() {
  const MapWindowDataComponent& ui = *dataCompt;
  // The names carry no '*', so these are clears in the normal variant, whichever variant the map
  // shows. A button that isn't listed keeps the visibility it has.
  const std::pair<Ref<Button>, const char*> unlocks[] = {
      {ui.ShopButton, "1-16"},           {ui.Endless1Button, "1-20"},
      {ui.TheOuterStarButton, "1-20"},   {ui.MembrosiButton, "1-20"},
      {ui.CharaChallengeButton, "1-20"}, {ui.HardModeButton, "1-20"},
      {ui.MoveToTowerButton, "1-20"},    {ui.HamzukelButton, "1-30"},
  };
  for (const auto& [button, level] : unlocks) {
    UIAgent::SetVisible(button, Contains(Bag().currLevel, level));
  }
}

void MapWindow::ReadCurrentOption() {
  const Difficulty* difficulty = FindDifficulty(PlayerManager::Instance()->difficulty, false);
  // With no matching difficulty the slider and its text stay as they were.
  if (!difficulty) return;
  dataCompt->ModeSliderSlider->SetValue(difficulty->notch);
  dataCompt->DIfficultyNumText->SetText(difficulty->name);
}

// On the map, the hard variant is HardModeButton's alone.
void MapWindow::UpdateMode(float value) {
  if (const Difficulty* difficulty = DifficultyAt(value)) {
    PlayerManager::Instance()->difficulty = difficulty->factor;
    dataCompt->DIfficultyNumText->SetText(difficulty->name);
  }
  Bag().SaveByJson(true);
}

Ref<Object> MapWindow::CurrentLevelButton() const {
  // GetCurrentLevel may be one past the end, so the last button stands in once everything is
  // cleared. An empty list makes the index negative, and at() throws.
  return levelButtons_.at(std::min(GetCurrentLevel(), Count(levelButtons_) - 1));
}

void MapWindow::MoveToCurrentLevel() { PanTo(*CurrentLevelButton()); }
void MapWindow::MoveToEndless() { PanTo(*dataCompt->Endless1Button->object()); }

// To the middle of the map's viewport, which leaves room for the controls.
Vec2 MapWindow::PanFor(const Object& target) const {
  const Vec2 middle = Rect::Of(*dataCompt->LevelMapScrollRect->object())->WorldBox().Centre();
  // Moves the holder by the distance from the target to the middle, which works because the target
  // moves along with the holder. With the holder at x 100, the target at 300 and the middle at 50,
  // the holder goes to -150 and the target lands on 50.
  return dataCompt->BgGameObject->Parent()->Position() - target.Position() + middle;
}

void MapWindow::PanTo(const Object& target) {
  const Ref<Object> holder = dataCompt->BgGameObject->Parent();
  // An earlier pan that still ran would pull the holder towards its own end.
  StopTweens(holder);
  TweenPosition(holder, PanFor(target), {.seconds = 0.3f});
}

}  // namespace tupsanor
