/*
 * Settles a won tower room: Victory pays the player, judges the score against the room's three
 * targets, updates the records and saves them. It also decides whether the run goes on, and shows
 * either the button for the next room or the one back to the lobby. What it leaves in lastLevel is
 * what the lobby later offers to resume.
 */
#include "menus/tower_settlement.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "platform/animation/tween.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

// What a room pays for its first, second and third star, each once.
constexpr int kObrenikPerStar[] = {20, 15, 10};

}  // namespace

REGISTER_TYPE(Quarvenne结算面板, Behaviour);

void Quarvenne结算面板::Describe(Type<Quarvenne结算面板>& type) {
  using Q = Quarvenne结算面板;
#define FIELD(name) Field(#name, &Q::name)
  type.FIELD(scoreText).FIELD(bestScoreText).FIELD(starNumText).FIELD(obrenikNumText);
  type.FIELD(target1Text).FIELD(target2Text).FIELD(target3Text).FIELD(Star1).FIELD(Star2);
  type.FIELD(Star3).FIELD(nextLevelButton).FIELD(returnButton).FIELD(retryButton);
#undef FIELD
  type.Method("NextLevel", &Q::NextLevel).Method("ReturnTo1000Button", &Q::ReturnTo1000Button);
}

void Quarvenne结算面板::Victory() {
  LevelManager& level = *LevelManager::Instance();
  const LevelInfoItem& room = *level.levelInfoItem;
  const int lost = level.maxCompleteness - level.Completeness();
  // With 2 of the completeness lost, this pays 200 Dubbik, and the next line adds 3000 to the
  // score.
  Bag().DubbikNum.Add(300 - 50 * lost);
  level.SetScore(level.Score() + 6000 - 1500 * lost);

  SetActive(true);
  // Comes after the bonus, since the record and the targets are judged on the full score.
  RecordScore(room.Name, level.Score());
  RecordStars(room.Name, ShowTargets(room, level.Score()));

  // True for a floor's third room. lastLevel is then emptied, leaving nothing to resume; otherwise
  // it names this room, and Continue goes on from there.
  const bool endsRun = (room.Id - screen_id::kTower) % 3 == 0;
  returnButton->SetActive(endsRun);
  nextLevelButton->SetActive(!endsRun);
  PlayerManager::Instance()->lastLevel = endsRun ? "" : room.Name;
  Bag().AddLevel(room.Name);
  // Saved last, so that pay, records and lastLevel go into the same save.
  Bag().SaveByJson(true);
}

void Quarvenne结算面板::RecordScore(const std::string& room, int score) {
  // Inserts the score only if the room has none, so a first win is its own best and a later one
  // counts only if higher.
  int& best = Bag().bestScore.try_emplace(room, score).first->second;
  best = std::max(best, score);
  scoreText->SetText(fmt::format("本次分数  {}", score));
  bestScoreText->SetText(fmt::format("历史最佳  {}", best));
}

int Quarvenne结算面板::ShowTargets(const LevelInfoItem& room, int score) {
  const std::tuple<int, Ref<Text>, Ref<Image>> targets[] = {
      {room.Score_1Star, target1Text, Star1},
      {room.Score_2Star, target2Text, Star2},
      {room.Score_3Star, target3Text, Star3},
  };
  int stars = 0;
  for (const auto& [target, text, star] : targets) {
    const bool met = score >= target;
    text->SetText(fmt::format("获得至少{}分", target));
    text->color = {0.93f, 0.9f, 0.85f, met ? 1 : 0.5f};
    star->SetActive(met);
    if (!met) continue;
    star->object()->SetLocalScale(0.f);
    // The count goes up here, so the stars won grow for 0.3, 0.6 and 0.9 seconds and settle one
    // after another.
    TweenScale(star->object(), {1, 1}, {.seconds = 0.3f * float(++stars), .ease = Ease::OutBack});
  }
  starNumText->SetText(fmt::format("{} / 3", stars));
  return stars;
}

void Quarvenne结算面板::RecordStars(const std::string& room, int stars) {
  int& best = Bag().AbyssStar[room];
  int award = 0;
  // Pays only for stars beyond the old best: going from 1 to 3 gives 15 + 10 = 25, and repeating 3
  // gives 0. So best may be raised only after this loop.
  for (int star = std::max(best, 0); star < stars; ++star) award += kObrenikPerStar[star];
  best = std::max(best, stars);
  Bag().ObrenikNum.Add(award);
  obrenikNumText->SetText(fmt::format("获得Obrenik：{}", award));
}

void Quarvenne结算面板::NextLevel() {
  if (SceneIsChanging()) return;
  PlayEFAudio(Conf().点击按钮);
  SetActive(false);
  UIManager::Instance()->NextLevelButton();
}

void Quarvenne结算面板::ReturnTo1000Button() {
  if (SceneIsChanging()) return;
  LevelManager::Instance()->SetCurrLVState(LevelState::Out);
  地图场景管理器::StartLV(screen_id::kTower);
}

}  // namespace tupsanor
