/*
 * Fills the bar with slots up to the level's cardBarNum and seats the chosen cards in them by
 * their order in ChosenCards.
 */
#include "hud/card_bar.h"

#include "battle/level_manager.h"
#include "hud/character_card.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(卡片栏, CardTray);

void 卡片栏::Describe(Type<卡片栏>& type) { type.Watch("ChosenCards", &卡片栏::ChosenCards); }

void 卡片栏::Show(bool isShow) {
  if (isShow || LevelManager::Instance()->CurrLVState() == LevelState::TeamConf) InitCard();
  if (isShow) OnChoseCardUpdate.Raise();
  CardTray::Show(isShow);
}

void 卡片栏::InitCard() {
  // Counting from the slots already there makes repeated calls harmless: with 6 present and 8
  // wanted, it adds Card6 and Card7.
  for (int n = CardsGroup->ChildCount(); n < LevelManager::Instance()->cardBarNum; ++n) {
    Instantiate(Conf().空白卡片, {.parent = CardsGroup})->name = fmt::format("Card{}", n);
  }
}

Ref<Object> 卡片栏::Slot(int index) const { return CardsGroup->ChildAt(index); }

void 卡片栏::UpdateCardPos() {
  for (int i = 0; i < Count(ChosenCards); ++i) {
    ChosenCards[i]->AlignCard(Slot(i));
    // Numbers start at 1 because a card takes orderNum 0 to mean that it is not in the bar.
    ChosenCards[i]->orderNum = i + 1;
  }
}

void 卡片栏::RemoveCards(Ref<角色卡片> card) { card->RemoveCard(false); }

int 卡片栏::CalculateTotalTirrakNum() const {
  int total = 0;
  for (const Ref<角色卡片>& card : ChosenCards) total += card->actTirrak;
  return total;
}

}  // namespace tupsanor
