// 队伍配置面板: where the player picks the cards for a fight.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Text;
class 角色卡片;

class 队伍配置面板 final : public Behaviour {
 public:
  static void Describe(Type<队伍配置面板>& type);

  Ref<Object> CardsGroup;
  Ref<Text> detail;
  bool isMoving = false;

  void UpdateCards();
  void Show(bool isShow);
  // Moves those cards into the bar, and locks them there.
  void ChooseCardsByLevel(const std::vector<int>& cards);
  // The pool's slot for the card of that row.
  Ref<Object> Slot(int id) const;
  // Whether a click on a card picks whom to equip, instead of moving the card.
  bool IsEquipping() const { return isEquipping_; }
  void UpdateShowPanel(Ref<角色卡片> card);

 private:
  bool isEquipping_ = false;
};

}  // namespace tupsanor
