// The lobby of the tower Quarvenne (Quarvenne界面), a line of its list of star rewards
// (Quarvenne奖励条目), and the question whether to resume an unfinished run (继承存档面板).
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Image;
class Text;

class Quarvenne奖励条目 final : public Behaviour {
 public:
  static void Describe(Type<Quarvenne奖励条目>& type);

  Ref<Text> StarNumText, RewardText;
  Ref<Object> completed;  // shown once claimed
  Ref<Image> star, picture;
};

class Quarvenne界面 final : public Behaviour {
 public:
  static void Describe(Type<Quarvenne界面>& type);

  Ref<Object> layerGroup;  // a button for each floor, from the lowest
  Ref<Text> layerNameText, placeText;
  Ref<Text> WelkoramText;  // the floor's blessing
  Ref<Image> layerPicture;
  std::vector<Ref<Object>> Stars9;  // the rooms, whose first three children are their stars
  Ref<Image> StarButton;            // enters the floor
  Ref<Object> RewardPanel, RewardGroup;
  Ref<Object> rewardDueMark;
  Ref<Text> currStar;
  int currLayer = 0;

  void OnEnable() override;
  void OnQuit() override;

  void ShowLayer(int layer);
  void EnterGameLevel();
  void ShowRewardPanel(bool isShow);
  // Claims the lowest reward that is due.
  void GetReward();
  void ResetReward();

 private:
  void ShowRoom(int room);
  void ShowLayerButtons();
};

class 继承存档面板 final : public Behaviour {
 public:
  static void Describe(Type<继承存档面板>& type);

  Ref<Text> text;

  void Show();
  void Continue();
  void Abandon();
};

}  // namespace tupsanor
