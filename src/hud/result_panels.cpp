/*
 * Runs the end of a level, lost or won. A defeat fades in a veil and a text side by side, then
 * pauses and offers the buttons. A victory pays the award, records the time and the clear, saves,
 * and fades in; NextLevel then starts the closing story, and AfterDia hands the rewards to the
 * reward panel. The flag isNew, set by RecordClear, links these steps: it hides the return button
 * and later tells the reward panel whether this was a first clear.
 */
#include "hud/result_panels.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "hud/reward_panel.h"
#include "hud/timer.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/tables.h"
#include "story/dialogue_panel.h"

namespace tupsanor {
namespace {

constexpr Color kDefeatVeil{0.1f, 0, 0, 1};
constexpr float kDefeatFadeStep = 0.02f;  // in each frame
constexpr float kDefeatVeilAlpha = 0.92f;
constexpr int kVictoryFadeSteps = 20;
constexpr float kVictoryFadeInterval = 0.04f;

int VictoryAward() {
  const Ref<LevelManager> level = LevelManager::Instance();
  // Every point of completeness lost costs 50.
  const int fine = (level->maxCompleteness - level->Completeness()) * 50;
  if (PlayerManager::Instance()->challengeMode) {
    const int id = level->currLevelId;
    // Integer division pays ids in tens alike: id 25 gives 2 * 500 + 1800 = 2800, or 2700 with two
    // points lost. From id 1000 on the base is a flat 2300.
    return (id >= 1000 ? 2300 : id / 10 * 500 + 1800) - fine;
  }
  // The Dubbik entry of the reward string is paid here, on top of 300. With "Dubbik300" and one
  // point lost the award is 300 + 300 - 50 = 550.
  return 300 + DubbikReward(level->levelInfoItem->RewardName) - fine;
}

bool InState(LevelState state) { return LevelManager::Instance()->CurrLVState() == state; }

}  // namespace

REGISTER_TYPE(失败面板, Behaviour);
REGISTER_TYPE(胜利面板, Behaviour);

void 失败面板::Describe(Type<失败面板>& type) {
  type.Field("dark", &失败面板::dark)
      .Field("image", &失败面板::image)
      .Field("text", &失败面板::text)
      .Field("returnBT", &失败面板::returnBT)
      .Field("replayBT", &失败面板::replayBT)
      .Field("quitBT", &失败面板::quitBT);
}

void 失败面板::Defeated() {
  const bool broken = LevelManager::Instance()->Completeness() <= 0;
  text->SetText(broken ? "Tupsanor被摧毁" : "旅行者战败");
  image->LoadSprite(broken ? "图片/UI/面板/失败" : "图片/UI/面板/战败");
  const std::string voice = fmt::format("音频/角色语音/Tuvrik提示语音/失败{}", RandomInt(1, 4));
  AudioManager::Instance()->PlayVoice(LoadResource<AudioClip>(voice), 1);
  // The buttons stay hidden until FadeInText has finished and taken its pause.
  ShowButtons(false);
  SetActive(true);
  Run(FadeInVeil());
  // The text needs about 50 frames to reach full alpha and the veil about 46, so the pause and the
  // buttons come after both.
  Run(FadeInText());
}

Routine 失败面板::FadeInVeil() {
  for (float alpha = 0; alpha < kDefeatVeilAlpha;) {
    alpha += kDefeatFadeStep;
    image->color = kWhite.WithAlpha(alpha);
    dark->color = kDefeatVeil.WithAlpha(alpha);
    co_await NextFrame();
  }
}

Routine 失败面板::FadeInText() {
  for (float alpha = 0; alpha < 1;) {
    alpha += kDefeatFadeStep;
    // The last addition can carry alpha past 1, hence the clamp.
    text->color = kWhite.WithAlpha(Clamp01(alpha));
    co_await NextFrame();
  }
  // A player who has left in the meantime must not take the pause along.
  if (!InState(LevelState::Defeat)) co_return;
  const Ref<PlayerManager> player = PlayerManager::Instance();
  // Adding one, rather than setting a fixed value, keeps locks that others hold.
  player->SetLockTime(player->LockTime() + 1);
  ShowButtons(true);
}

void 失败面板::ShowButtons(bool show) {
  for (const Ref<Object>& button : {returnBT, replayBT, quitBT}) button->SetActive(show);
}

void 胜利面板::Describe(Type<胜利面板>& type) {
  type.Field("returnButton", &胜利面板::returnButton)
      .Field("timerText", &胜利面板::timerText)
      .Field("bestTimeText", &胜利面板::bestTimeText)
      .Field("DubbikNumText", &胜利面板::DubbikNumText)
      .Watch("isNew", &胜利面板::isNew)
      .Method("NextLevel", &胜利面板::NextLevel);
}

void 胜利面板::Victory() {
  const int award = VictoryAward();
  Bag().DubbikNum.Add(award);
  DubbikNumText->SetText(award);
  timerText->SetText("");
  bestTimeText->SetText("");
  if (PlayerManager::Instance()->challengeMode) RecordTime();
  // This sets isNew, which the return button below and AfterDia read, and it must come before the
  // save so that the clear is stored together with the award and the time.
  RecordClear();
  Bag().SaveByJson();

  // Leaving from here would cost the player the rewards of a first clear.
  returnButton->SetActive(!isNew);
  SetActive(true);
  Run(FadeIn());
}

void 胜利面板::RecordTime() {
  const Ref<LevelManager> level = LevelManager::Instance();
  const float time = UIManager::Instance()->timer->currentTime;
  timerText->SetText("本关用时  " + ClockText(time));
  // A custom level shows its time but keeps no best.
  if (level->IsCustomLevel()) return;
  // try_emplace stores the time only if the level has none yet and otherwise yields the old entry.
  // As best refers into the map, the next line updates the record itself: an old 90 and a new 80
  // leave 80.
  float& best = Bag().bestTime.try_emplace(level->currLevelName, time).first->second;
  best = std::min(best, time);
  bestTimeText->SetText("历史最佳  " + ClockText(best));
}

void 胜利面板::RecordClear() {
  const Ref<LevelManager> level = LevelManager::Instance();
  // The asterisk keeps clears in challenge mode apart, so a level can count as new once in either
  // mode.
  const std::string key =
      level->currLevelName + (PlayerManager::Instance()->challengeMode ? "*" : "");
  isNew = !level->IsCustomLevel() && !Contains(Bag().currLevel, key);
  if (isNew) Bag().AddLevel(key);
}

Routine 胜利面板::FadeIn() {
  // Counting from 1 makes the last step set an alpha of exactly 1, after 20 steps of 0.04 seconds.
  for (int step = 1; step <= kVictoryFadeSteps; ++step) {
    Get<CanvasGroup>()->SetAlpha(float(step) / kVictoryFadeSteps);
    co_await Seconds(kVictoryFadeInterval);
  }
}

void 胜利面板::NextLevel() {
  if (!InState(LevelState::Victory)) return;
  PlayEFAudio(Conf().点击按钮);
  // Clears the whole lock count, whoever added to it, before the story begins.
  PlayerManager::Instance()->SetLockTime(0);
  LevelManager::Instance()->ShowTipsOrDialoge();
  SetActive(false);
  const Ref<UIManager> ui = UIManager::Instance();
  // This must follow ShowTipsOrDialoge, as it asks whether a dialogue or a video is now running.
  // If neither is, nothing will end later to call AfterDia, so it is called here.
  if (!ui->DialoguePanel->Live() && !ui->VideoController->Active()) AfterDia();
}

void 胜利面板::AfterDia() {
  if (!InState(LevelState::Victory)) return;
  const std::string& rewards = LevelManager::Instance()->levelInfoItem->RewardName;
  UIManager::Instance()->RewardPanel->BeforeShow(rewards, isNew);
}

}  // namespace tupsanor
