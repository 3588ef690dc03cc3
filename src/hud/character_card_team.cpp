// A card while the team is chosen.
#include "battle/level_manager.h"
#include "battle/level_pictures.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/team_panel.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr Color kBarred{0.5f, 0.5f, 0.5f, 1};

void Refuse(bool silently) {
  if (!silently) UIManager::Instance()->ShowNotice("该卡片当前无法选择");
}

}  // namespace

// While the panel is in its artifact state a click leaves the team alone and only shows the
// character's details.
void 角色卡片::ClickInTeamPhase() {
  const Ref<UIManager> ui = UIManager::Instance();
  if (!ui->TeamConfPanel->isArtifactState) {
    PlayEFAudio(isChosen ? Conf().放回卡片 : Conf().点击卡片);
    if (isChosen) {
      ui->CardBar->RemoveCards(this);
    } else {
      AddCard(false);
    }
  }
  ui->TeamConfPanel->UpdateShowPanel(Image->sprite, *charInfoItem);
}

void 角色卡片::SetCanChoose(bool value) {
  canChoose_ = value;
  Image->color = value ? kWhite : kBarred;
}

void 角色卡片::CheckIfCanChoose() {
  // The exemption for Gurnash holds against 诸海奇珍 only; in the mode 坚不可摧 that card is barred like
  // any other economic one.
  const bool noIncome = PlayerManager::Instance()->InMode("坚不可摧") ||
                        (Buff管理器::Has("诸海奇珍") && charInfoItem->Name != "Gurnash");
  SetCanChoose(!isLocked && !(isEconomic && noIncome));
  // In a fight the picture's shade tells of the cost instead.
  if (LevelManager::Deploying()) CheckState();
}

void 角色卡片::AddCard(bool isLoadButton) {
  if (isChosen) return;
  if (!canChoose_) return Refuse(isLoadButton);
  const Ref<UIManager> ui = UIManager::Instance();
  卡片栏& bar = *ui->CardBar;
  const int capacity = LevelManager::Instance()->cardBarNum;
  // With a capacity of 8, a bar that holds 8 turns the ninth card away.
  if (Count(bar.ChosenCards) >= capacity) {
    return ui->ShowNotice(fmt::format("当前最多携带{}张卡片", capacity));
  }
  bar.ChosenCards.push_back(this);
  bar.UpdateCardPos();
  isChosen = true;
  // ChosenCards holds the cards and NewCards their row ids. RemoveCard takes the card out of both,
  // and the two have to stay in step.
  PlayerManager::Instance()->NewCards.push_back(charInfoItem->Id);
  if (const LevelInfoItem* level = LevelManager::Instance()->levelInfoItem) {
    // Prepares pictures for the added character only, and only when a level is set.
    PreparePictures(LevelTemplates(*level, {charInfoItem->Id}));
  }
  bar.OnChoseCardUpdate.Raise();
}

void 角色卡片::RemoveCard(bool isLoadButton) {
  if (isLocked) return Refuse(isLoadButton);
  const Ref<UIManager> ui = UIManager::Instance();
  卡片栏& bar = *ui->CardBar;
  RemoveFirst(bar.ChosenCards, Ref(this));
  bar.UpdateCardPos();
  AlignCard(ui->TeamConfPanel->Slot(charInfoItem->Id));
  isChosen = false;
  // Zero also switches off the card's digit key, as ShortcutPressed wants a number above 0.
  orderNum = 0;
  RemoveFirst(PlayerManager::Instance()->NewCards, charInfoItem->Id);
  bar.OnChoseCardUpdate.Raise();
}

void 角色卡片::AlignCard(Ref<Object> target) {
  const Ref<Rect> rect = Get<Rect>();
  const Vec2 room = target->Get<Rect>()->Size();
  object()->SetParent(target, false);
  // The larger ratio makes the card cover the slot in both directions. A card of 200 by 200 in a
  // slot of 100 by 150 gets max(0.5, 0.75) = 0.75 and becomes 150 by 150, wider than the slot. The
  // new parent is set first, because local scale and centring are relative to it.
  object()->SetLocalScale(std::max(room.x / rect->Width(), room.y / rect->Height()));
  rect->CentreInParent();
}

}  // namespace tupsanor
