// Quarvenne结算面板: pays and scores a won room of the tower.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Image;
class Text;
struct LevelInfoItem;

class Quarvenne结算面板 final : public Behaviour {
 public:
  static void Describe(Type<Quarvenne结算面板>& type);

  Ref<Text> scoreText, bestScoreText, starNumText;
  Ref<Text> target1Text, target2Text, target3Text;
  Ref<Text> obrenikNumText;
  Ref<Image> Star1, Star2, Star3;
  Ref<Image> nextLevelButton, returnButton, retryButton;

  // Pays, records the score, the stars and the clear, and saves.
  void Victory();
  void NextLevel();
  // Back to the lobby.
  void ReturnTo1000Button();

 private:
  void RecordScore(const std::string& room, int score);
  // Tells how many of the three are met.
  int ShowTargets(const LevelInfoItem& room, int score);
  void RecordStars(const std::string& room, int stars);
};

}  // namespace tupsanor
