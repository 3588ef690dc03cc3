/*
 * Builds the cards of several lists and answers their clicks. For the ListCard types, Create
 * instantiates a blank template under the parent, stores the table row and calls Dress; a click
 * then reaches ShowIntro, which hands the row to a panel. 魔物卡片 stands apart: it finds its parts in
 * Wake and its row in Start, and leaves clicks to its callback.
 */
#include "hud/list_cards.h"

#include "hud/team_panel.h"
#include "hud/traveller_panel.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(ListCard, Behaviour);
REGISTER_TYPE(饰品卡片, ListCard);
REGISTER_TYPE(武器卡片, ListCard);
REGISTER_TYPE(神卡卡片, ListCard);
REGISTER_TYPE(魔物卡片, Behaviour);

void ListCard::Describe(Type<ListCard>& type) {
  type.Field("image", &ListCard::image).Field("text", &ListCard::text);
}

void ListCard::OnClick(const PointerEvent&) {
  PlayEFAudio(Conf().点击卡片);
  // A callback replaces the introduction rather than adding to it.
  if (onClick) return onClick();
  ShowIntro();
}

// The name serves three times: as the object's name, as the end of the sprite path and as the
// caption.
void ListCard::Dress(const std::string& pictures, const std::string& name) {
  object()->name = name;
  image->LoadSprite(pictures + name);
  text->SetText(name);
}

Ref<饰品卡片> 饰品卡片::Create(const ArtifactInfoItem& row, Ref<Object> parent) {
  const auto card = Instantiate<饰品卡片>(Conf().空白饰品卡片, {.parent = parent});
  // The card keeps a pointer to the row, not a copy, so the row must outlive the card.
  card->artifactInfoItem = &row;
  card->Dress(kArtifactPictures, row.Name);
  return card;
}

void 饰品卡片::ShowIntro() {
  UIManager::Instance()->TeamConfPanel->ShowArtifactIntro(*artifactInfoItem);
}

Ref<武器卡片> 武器卡片::Create(const WeaponInfoItem& row, Ref<Object> parent) {
  const auto card = Instantiate<武器卡片>(Conf().空白武器卡片, {.parent = parent});
  card->weaponInfoItem = &row;
  card->Dress(kWeaponPictures, row.Name);
  return card;
}

void 武器卡片::ShowIntro() {
  UIManager::Instance()->TravllerConfPanel->ShowWeaponIntro(*weaponInfoItem);
}

Ref<神卡卡片> 神卡卡片::Create(const ArchonInfoItem& row, Ref<Object> parent) {
  const auto card =
      Instantiate<神卡卡片>(LoadResource<Template>("空白神卡卡片"), {.parent = parent});
  card->archonInfoItem = &row;
  card->Dress(kArchonPictures, row.Name);
  return card;
}

void 神卡卡片::ShowIntro() {
  UIManager::Instance()->TeamConfPanel->ShowArchonIntro(*archonInfoItem);
}

void 魔物卡片::Describe(Type<魔物卡片>& type) { type.Field("AkumaOrder", &魔物卡片::AkumaOrder); }

void 魔物卡片::Wake() {
  BackImage = Child("牌底")->Get<tupsanor::Image>();
  Image = Child("图片")->Get<tupsanor::Image>();
  Text = Child("文字")->Get<tupsanor::Text>();
}

// AkumaOrder must be set before this runs, since a later change to it does not look the row up
// again.
void 魔物卡片::Start() {
  akumaInfoItem = &AkumaRows().at(AkumaOrder);
  Text->SetText(akumaInfoItem->Name);
}

void 魔物卡片::OnClick(const PointerEvent&) {
  if (onClick) onClick();
}

void 魔物卡片::SetColor(bool contain) {
  constexpr Color kChosenCard{1, 0.878f, 0.541f};  // the kit's heading gold
  BackImage->color = contain ? kChosenCard : kWhite;
  // The frame is optional; a card without a child named Chosen shows its state by colour alone.
  if (const Ref<Object> frame = Child("Chosen")) frame->SetActive(contain);
  PlayEFAudio(contain ? Conf().点击卡片 : Conf().放回卡片);
}

}  // namespace tupsanor
