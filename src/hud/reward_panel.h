// 奖励面板: grants the rewards of a level or of the tower's stars, and shows them one by one.
#pragma once

#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/strings.h"

namespace tupsanor {

class Image;
class Text;

// The entries of a reward string such as "Dubbik300|Drosvel"; "0" alone stands for none.
Names RewardEntries(std::string_view rewardName);
// The amount of its Dubbik entry, or 0.
int DubbikReward(std::string_view rewardName);

class 奖励面板 final : public Behaviour {
 public:
  static void Describe(Type<奖励面板>& type);

  Ref<Image> image;
  Ref<Text> Name, IntroDuction;
  Names rewardList;    // still to come
  bool isNew = false;  // whether to grant what only a first clear earns

  void BeforeShow(const std::string& rewardName, bool isFirstClear);
  // Grants and shows the next entry that the player lacks.
  void Show();
  // Goes on to the next entry, or after the last one to the next level.
  void NextLevelButton();

 private:
  // These tell whether there was anything to grant.
  bool Grant(const std::string& entry);
  bool GrantMoney(const std::string& entry);
  bool GrantCard(const std::string& entry);
  void Present(const std::string& name, const std::string& picture, const std::string& intro);
};

// The first run of digits in the name of a reward or good.
std::optional<int> AmountIn(std::string_view entry);

}  // namespace tupsanor
