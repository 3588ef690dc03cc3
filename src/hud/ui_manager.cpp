// The interface's wiring, and its displays.
#include "hud/ui_manager.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "hud/buff_choice_panel.h"
#include "hud/burst_icon.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/conveyor_belt.h"
#include "hud/level_info_panel.h"
#include "hud/place_banner.h"
#include "hud/result_panels.h"
#include "hud/retreat_button.h"
#include "hud/reward_panel.h"
#include "hud/score_counter.h"
#include "hud/team_panel.h"
#include "hud/timer.h"
#include "hud/traveller_panel.h"
#include "menus/new_game_panel.h"
#include "menus/tower_lobby.h"
#include "menus/tower_settlement.h"
#include "menus/tutorial_entry.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/game_manager.h"
#include "story/dialogue_panel.h"
#include "story/tutorial_panel.h"

namespace tupsanor {
namespace {

// The clock of a tower room starts at 08:00.
constexpr float kTowerRoomSeconds = 480;
constexpr float kStoneTextHeight = 45;
constexpr float kNoticeY = -100;
// The limit is for the text alone; the banner's margin comes on top.
constexpr float kWidestTip = 460;
constexpr float kOverlayAlpha = 0.7f;
// Alpha per second: a full fade to 0.7 takes 1.4 seconds.
constexpr float kOverlayFadeSpeed = 0.5f;
// Five bursts at once throw up some six hundred damage numbers in one step, and copying the
// template is most of what each costs; between bursts the copies are made ahead, a few a frame.
constexpr int kReadyNumbers = 640;
// From an empty store, 640 copies at 24 a frame take 27 frames.
constexpr int kNumbersMadePerFrame = 24;

template <class... Parts>
void Hide(const Parts&... parts) {
  (parts->SetActive(false), ...);
}

void ShowBanner(Object& banner, const std::string& text) {
  banner.Child("Text")->Get<Text>()->SetText(text);
  banner.SetActive(true);
}

// A short tip covers no more of the field than it needs; a long one wraps into lines of about the
// same length, rather than a full line and a few words left over.
void FitToText(Object& banner) {
  const Ref<Text> text = banner.Child("Text")->Get<Text>();
  const Ref<Rect> box = banner.Get<Rect>();
  // The margin around the text, measured before the resize and added back to the new text size at
  // the end.
  const Vec2 frame = box->Size() - text->rect()->Size();
  // The spare unit keeps a text that just fits on one line from wrapping through rounding.
  float width = std::min(text->PreferredWidth() + 1, kWidestTip);
  const float height = text->PreferredHeight(width);
  // Equality means the limit took hold. A text 500 wide needs two lines at 460, and at half of
  // that, 230, it would need three; halving the range closes in on about 251, where both lines are
  // nearly full. Word breaks shift the result a little.
  if (width == kWidestTip) {
    // The narrowest width that takes no more lines lies between `narrower` and `width`.
    for (float narrower = width / 2; width - narrower > 1;) {
      const float middle = (narrower + width) / 2;
      (text->PreferredHeight(middle) > height ? narrower : width) = middle;
    }
    // The search stops within one unit, so one more is added as slack, though not beyond the
    // limit.
    width = std::min(width + 1, kWidestTip);
  }
  box->SetSize(Vec2{width, height} + frame);
}

}  // namespace

REGISTER_TYPE(UIManager, Behaviour);

void UIManager::Describe(Type<UIManager>& type) {
#define FIELD(name) Field(#name, &UIManager::name)
  type.FIELD(QuarvennePanel).FIELD(TheOuterStarPanel).FIELD(MembrosiPanel).FIELD(HamzukelPanel);
  type.FIELD(CharaChallengePanel).FIELD(CheatPanel).FIELD(DIYPanel).FIELD(CharaChoosePanel);
  type.FIELD(TeamConfPanel).FIELD(TravllerConfPanel).FIELD(SetPanel).FIELD(DefeatedPanel);
  type.FIELD(VictoryPanel).FIELD(RewardPanel).FIELD(QuarvenneVictoryPanel).FIELD(LoadPanel);
  type.FIELD(ChooseBuffPanel).FIELD(LevelBuffPanel).FIELD(TutorialPanel).FIELD(DialoguePanel);
  type.FIELD(VideoController).FIELD(ProductionTeamList).FIELD(CardBar).FIELD(ConveyerBelt);
  type.FIELD(LVInfoPanel).FIELD(TuvrikRetreat).FIELD(ElementalBurstIcon).FIELD(timer).FIELD(score);
  type.FIELD(TirrakNumText).FIELD(DubbikNumText).FIELD(TupsanorCompletenessText);
  type.FIELD(HallBtns).FIELD(BuffButton).FIELD(LevelBuffButton).FIELD(StartButton).FIELD(Speed2);
  type.FIELD(TravllerButtonObj).FIELD(TravllerButton).FIELD(TravllerHealthBar);
  type.FIELD(Travller_movrelt).FIELD(Travller_tezzora).FIELD(Warning).FIELD(Tips);
  type.FIELD(nearDeadEF).FIELD(snowstormEF).FIELD(Places_LevelName).FIELD(noCDMode);
#undef FIELD
  type.Watch("currCard", &UIManager::currCard).Watch("mouseState", &UIManager::mouseState);
  type.Method("StartUpdateAkumaButton", &UIManager::StartUpdateAkumaButton)
      .Method("ReturnToStartButton", &UIManager::ReturnToStartButton)
      .Method("ReturnToMapButton", &UIManager::ReturnToMapButton)
      .Method("ToGuideButton", &UIManager::ToGuideButton)
      .Method("RePlayButton", &UIManager::RePlayButton)
      .Method("NextLevelButton", &UIManager::NextLevelButton)
      .Method("ChooseTravller", &UIManager::ChooseTravller);
}

UIManager::~UIManager() = default;

void UIManager::Wake() {
  SceneSingleton::Wake();
  // Found by name, and used as the parent of the place and level names, so ShowPlace_LevelName
  // needs Wake to have run.
  barLayer_ = Child("血条");
  // Panels may be left open in the scene while it is edited; here they start closed whatever was
  // saved.
  Hide(QuarvennePanel, TheOuterStarPanel, MembrosiPanel, HamzukelPanel, CharaChallengePanel,
       CheatPanel, DIYPanel, TravllerConfPanel, LVInfoPanel, SetPanel, DefeatedPanel, VictoryPanel,
       QuarvenneVictoryPanel, ChooseBuffPanel, LevelBuffPanel, RewardPanel, TutorialPanel,
       LoadPanel, DialoguePanel, CharaChoosePanel, VideoController, TupsanorCompletenessText,
       Warning, Tips, Speed2, ProductionTeamList, TravllerButtonObj);
}

void UIManager::Update() { Numbers().Refill(); }

// Made on first use, by Update or by whoever needs a number sooner, so that callers need not care
// about the order.
ReadyCopies& UIManager::Numbers() {
  if (!numbers_) {
    numbers_ = std::make_unique<ReadyCopies>(Conf().伤害数字, kReadyNumbers, kNumbersMadePerFrame);
  }
  return *numbers_;
}

// The old card is told that it is no longer to be placed; the new one is not told anything here.
// Null leaves no card current.
void UIManager::SetCurrCard(Ref<角色卡片> card) {
  if (currCard) currCard->SetWantPlace(false);
  currCard = card;
}

// Both card trays are hidden without asking for the mode, since ShowCards opens the right one when
// the fight starts.
void UIManager::SetUIOnBefore() {
  CardBar->Show(false);
  ConveyerBelt->Show(false);
  Hide(Speed2, TuvrikRetreat, timer, score, ElementalBurstIcon, HallBtns);
  ShowPlace_LevelName(LevelManager::Instance()->levelInfoItem->PlaceName);
}

void UIManager::SetUIOnFightStart() {
  ShowCards();
  // The burst icon stays hidden until 1-3 is in the bag's list of levels.
  ElementalBurstIcon->SetActive(Contains(Bag().currLevel, "1-3"));
  ShowStoneHealth();
  ShowLevelInfo();
  UpdateDubbikNum();
  StartClock();
  score->SetActive(LevelManager::Instance()->InTower());
  TravllerButton->SetSprite(GameManager::Instance()->isMovrelt ? Travller_movrelt
                                                               : Travller_tezzora);
  TravllerButtonObj->SetActive(true);
}

void UIManager::ShowCards() {
  const bool belt = PlayerManager::Instance()->InMode("传送带");
  // The cast gives both branches the common base type, without which the two trays could not share
  // one reference.
  CardTray& tray = belt ? static_cast<CardTray&>(*ConveyerBelt) : *CardBar;
  tray.Show(true);
  tray.Get<Canvas>()->sortingLayer = SortingLayer::Akuma;
  // The belt makes its cards as the fight goes, so it has to be started besides being shown.
  if (belt) ConveyerBelt->StartCreateCards();
}

void UIManager::ShowStoneHealth() {
  const Ref<Object> stone = Object::Find("Tupsanor");
  const Ref<Object> label = TupsanorCompletenessText->object();
  label->SetActive(true);
  label->SetPosition(stone->Position());
  // The label is first put on the stone in world coordinates and then raised in local ones, so the
  // gap is 45 units of the interface whatever its scale.
  label->SetLocalPosition(label->LocalPosition() + Vec2{0, kStoneTextHeight});
  stone->Child("光芒")->SetActive(true);
}

void UIManager::ShowLevelInfo() {
  const Ref<LevelManager> level = LevelManager::Instance();
  // A boss level leaves the panel as it is, which is hidden since Wake.
  if (level->IsBossLevel()) return;
  LVInfoPanel->SetActive(true);
  LVInfoPanel->UpdateLevelNameText(level->levelInfoItem->Name);
  LVInfoPanel->UpdateWaveNumText(0, level->levelInfoItem->WaveNum);
  LVInfoPanel->UpdateDifficultyText(PlayerManager::Instance()->difficulty);
}

void UIManager::StartClock() {
  const bool challenge = PlayerManager::Instance()->challengeMode;
  timer->SetActive(challenge);
  // The duration must be set before ResetTimer, which copies it into the running time. In the
  // tower the clock counts down, elsewhere up, and it is visible in challenge mode alone.
  if (challenge) timer->SetCountdownDuration(kTowerRoomSeconds);
  timer->ResetTimer(LevelManager::Instance()->InTower());
}

void UIManager::UpdateTirrakNum(int num) { TirrakNumText->SetText(num); }

void UIManager::UpdateDubbikNum() { DubbikNumText->SetText(Bag().DubbikNum.Value()); }

void UIManager::UpdateTupsanorCompleteness(int completeness, int maxCompletness) {
  TupsanorCompletenessText->SetText(fmt::format("{} / {}", completeness, maxCompletness));
}

void UIManager::SetElementalBurstIcon(int value) { ElementalBurstIcon->UpdateValue(float(value)); }

void UIManager::ShowPlace_LevelName(const std::string& str) {
  Instantiate<关卡地点跳字>(Places_LevelName, {.parent = barLayer_})->Show(str);
}

// The wait runs on the root, so that a tip still goes when whoever showed it is gone.
Routine UIManager::ShowTips(std::string text, float time, float posY, bool breakLast) {
  // A tip that may not break the one on show is dropped, not queued, and so is a tip outside the
  // level scene.
  if (Scenes::ActiveName() != kLevelScene || (TipsIsShowing && !breakLast)) co_return;
  TipsIsShowing = true;
  Tips->SetLocalPosition({Tips->LocalPosition().x, posY});
  ShowBanner(*Tips, text);
  // The text must be in place before this, because the fit is measured from it.
  FitToText(*Tips);
  // Without the stop, the old wait would hide the new tip early: a tip of 3 seconds replaced after
  // 2 would take its successor away 1 second later.
  tipTimer_.Stop();
  tipTimer_ = Run(DoHideTips(time));
}

Routine UIManager::DoHideTips(float time) {
  co_await Seconds(time);
  Tips->SetActive(false);
  TipsIsShowing = false;
}

void UIManager::ShowNotice(std::string text, float time, bool breakLast) {
  Run(ShowTips(std::move(text), time, kNoticeY, breakLast));
}

// A caller that awaits this goes on once the banner is gone.
Routine UIManager::ShowWarning(std::string text, float time) {
  ShowBanner(*Warning, text);
  co_await Seconds(time);
  Warning->SetActive(false);
}

// Only the alpha changes, to 0 or 1, so the waits go on and a banner can still run out while
// veiled.
void UIManager::VeilBanners(bool veiled) {
  for (const Ref<Object>& banner : {Warning, Tips}) banner->Get<CanvasGroup>()->SetAlpha(!veiled);
}

void UIManager::ShowTutorialEntries(const std::string& name) {
  // A tutorial the player already has, or a name without one, shows nothing. Recording it before
  // the toast appears keeps a second call from adding another.
  if (Contains(Bag().currTutorial, name) || !FindTutorial(name)) return;
  Bag().AddTutorial(name);
  const auto toast = Instantiate<教程条目>(Conf().教程条目, {.parent = object()});
  // It stays until it is clicked, so it must lie behind the panels that open meanwhile.
  toast->object()->SetSiblingIndex(Warning->SiblingIndex());
  toast->Init(name);
}

void UIManager::ShowScreenEf(bool show, int id) {
  // Id 1 is the snowstorm and other ids the near-death overlay. With a handle for each, both can
  // fade at once, while a new fade of the same overlay replaces the old.
  RoutineHandle& fade = id == 1 ? snowstormFade_ : nearDeadFade_;
  fade.Stop();
  fade = Run(DoShowNearDeadEf(show, id == 1 ? snowstormEF : nearDeadEF));
}

Routine UIManager::DoShowNearDeadEf(bool show, Ref<Image> overlay) {
  const float speed = show ? kOverlayFadeSpeed : -kOverlayFadeSpeed;
  // Starting from the present alpha lets a fade that is reversed halfway turn back without a jump.
  float alpha = overlay->color.a;
  while (show ? alpha < kOverlayAlpha : alpha > 0) {
    // Stepping first keeps a fade moving when it is restarted in every frame.
    alpha += speed * Time::Delta();
    overlay->color = kWhite.WithAlpha(Clamp01(alpha));
    co_await NextFrame();
  }
  // The last step can overshoot, so the exact end value is set here.
  overlay->color = kWhite.WithAlpha(show ? kOverlayAlpha : 0);
}

}  // namespace tupsanor
