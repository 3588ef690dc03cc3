// 卡片栏: the bar of the cards that the player fights with.
#pragma once

#include <vector>

#include "hud/card_tray.h"
#include "platform/core/event.h"

namespace tupsanor {

class 角色卡片;

class 卡片栏 final : public CardTray {
 public:
  static void Describe(Type<卡片栏>& type);

  std::vector<Ref<角色卡片>> ChosenCards;  // in slot order
  Event<> OnChoseCardUpdate;               // the cards have changed, or the bar slides in

  void Show(bool isShow) override;
  // Tops the bar up with empty slots.
  void InitCard();
  Ref<Object> Slot(int index) const;
  // Seats the chosen cards in the first slots.
  void UpdateCardPos();
  // Sends a card back to the team panel.
  void RemoveCards(Ref<角色卡片> card);
  int CalculateTotalTirrakNum() const;
};

}  // namespace tupsanor
