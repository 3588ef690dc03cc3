// 传送带: the belt that deals the cards of a conveyor level.
#pragma once

#include <optional>
#include <vector>

#include "hud/card_tray.h"

namespace tupsanor {

class Rect;
struct ConveyerBeltLevelItem;
class 角色卡片;

class 传送带 final : public CardTray {
 public:
  static void Describe(Type<传送带>& type);

  Ref<Rect> contentRectTransform;
  std::vector<Ref<Object>> CurrCards;  // the slots on the belt, oldest first
  float cardSpeed = 60;
  float spacing = 2;
  int appointedId = -1;

  void StartCreateCards();
  // The next card is that row's, whatever is drawn.
  void CreateAppointedCard(int id) { appointedId = id; }
  void RemoveCard(Ref<角色卡片> card);
  // The row id of a card for the running level; none when the level has nothing to deal.
  static std::optional<int> SelectWeightedCardIndex(
      const std::vector<ConveyerBeltLevelItem>& levels);
  bool IsCollidingWithOtherCards(const Object& slot) const;
  bool IsOutOfBounds(const Object& slot) const;

  void Update() override;

 private:
  void Deal();
};

}  // namespace tupsanor
