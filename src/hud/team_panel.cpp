#include "hud/team_panel.h"

#include "battle/mode_manager.h"
#include "battle/player_manager.h"
#include "hud/character_card.h"
#include "platform/platform.h"
#include "platform/ui/text.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {

REGISTER_TYPE(队伍配置面板, Behaviour);

void 队伍配置面板::Describe(Type<队伍配置面板>& type) {
  type.Field("CardsGroup", &队伍配置面板::CardsGroup).Field("detail", &队伍配置面板::detail);
}

void 队伍配置面板::UpdateCards() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->NewCards.clear();
  std::vector<int> forced;
  if (player->InMode("因敌制宜")) forced = ModeManager::Instance()->SetCards();
  for (const CharInfoItem& row : CharRows()) {
    const Ref<Object> slot = Instantiate(Conf().空白卡片, {.parent = CardsGroup});
    slot->name = fmt::format("Card{}", row.Id);
    if (Contains(Bag().currCharacter, row.Name) || Contains(forced, row.Id)) {
      角色卡片::Create(row, slot);
    }
  }
}

void 队伍配置面板::Show(bool isShow) { object()->SetLocalScale(isShow ? 1 : 0); }

void 队伍配置面板::ChooseCardsByLevel(const std::vector<int>& cards) {
  for (const int id : cards) {
    const Ref<角色卡片> card = Slot(id)->GetInChildren<角色卡片>();
    if (!card) continue;
    card->AddCard(true);
    card->isLocked = true;
  }
}

Ref<Object> 队伍配置面板::Slot(int id) const { return CardsGroup->ChildAt(id); }

void 队伍配置面板::UpdateShowPanel(Ref<角色卡片> card) {
  detail->SetText(card->charInfoItem->Introduction);
}

}  // namespace tupsanor
