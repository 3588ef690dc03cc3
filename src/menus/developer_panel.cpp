/*
 * Lists one category of table rows as cards, and a click on a card adds that row to the bag and
 * reports it in the tip text. The string in type drives the screen: ChangeGroup sets it and
 * SetGroup rebuilds the list and the tab marks from it. The buttons that add everything go
 * straight to the bag and leave the list as it is.
 */
#include "menus/developer_panel.h"

#include "hud/character_card.h"
#include "hud/list_cards.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

using Grant = void (BagManager::*)(const std::string&);

// The grant is a pointer to a member function of BagManager, so one helper serves characters,
// weapons and artifacts alike.
void GrantOne(开发调试面板& panel, Grant grant, const std::string& name) {
  (Bag().*grant)(name);
  panel.ShowTipText("成功获得" + name);
}

template <class Card, class Row>
void ListCards(开发调试面板& panel, const std::vector<Row>& rows, Grant grant) {
  for (const Row& row : rows) {
    // The row is captured by reference, so the table must outlive the cards. The grant is copied,
    // because the parameter is gone by the time of a click.
    Card::Create(row, panel.Group)->onClick = [&, grant] { GrantOne(panel, grant, row.Name); };
  }
}

}  // namespace

REGISTER_TYPE(开发调试面板, Behaviour);

void 开发调试面板::Describe(Type<开发调试面板>& type) {
  using D = 开发调试面板;
  type.Field("Group", &D::Group).Field("tabs", &D::tabs).Field("tipText", &D::tipText);
  type.Field("skip", &D::skip).Watch("type", &D::type);
  type.Method("ChangeGroup", &D::ChangeGroup).Method("SetSkip", &D::SetSkip);
  type.Method("AddAllChar", &D::AddAllChar).Method("AddAllWeapon", &D::AddAllWeapon);
  type.Method("AddAllArtifact", &D::AddAllArtifact).Method("AddAll", &D::AddAll);
}

void 开发调试面板::Start() {
  ShowTipText("");
  // The toggle takes its first state from the game manager; SetSkip carries later changes the
  // other way.
  skip->SetOnQuietly(GameManager::Instance()->skip);
  SetGroup();
}

void 开发调试面板::SetGroup() {
  // The old cards go first, so that the new category replaces the list instead of adding to it.
  Group->DestroyChildren();
  if (type == "角色") ListCharacters();
  if (type == "武器") ListCards<武器卡片>(*this, WeaponRows(), &BagManager::AddWeapon);
  if (type == "饰品") ListCards<饰品卡片>(*this, ArtifactRows(), &BagManager::AddArtifact);
  // Tabs are matched by object name, which must therefore equal the category string: with "武器"
  // only the tab of that name is marked. A string that is none of the three leaves the list empty.
  for (const Ref<Object>& tab : tabs->Children()) tab->Child("Mark")->SetActive(tab->name == type);
  Group->GetInParents<ScrollView>()->ScrollToTop();
}

void 开发调试面板::ListCharacters() {
  for (const CharInfoItem& row : CharRows()) {
    // Each character card sits in a blank slot of its own under Group, so clearing Group removes
    // both.
    const Ref<Object> slot = Instantiate(Conf().空白卡片, {.parent = Group});
    角色卡片::Create(row, slot)->onClick = [this](角色卡片& card) {
      PlayEFAudio(Conf().点击卡片);
      // The name is read from the card that was clicked, so the handler keeps no reference to the
      // row.
      GrantOne(*this, &BagManager::AddCharCard, card.charInfoItem->Name);
    };
  }
}

void 开发调试面板::ChangeGroup(std::string category) {
  type = std::move(category);
  SetGroup();
}

void 开发调试面板::ShowTipText(const std::string& text) { tipText->SetText(text); }

void 开发调试面板::AddAllChar() {
  for (const CharInfoItem& row : CharRows()) Bag().AddCharCard(row.Name);
  ShowTipText("成功获得所有角色");
}

void 开发调试面板::AddAllWeapon() {
  for (const WeaponInfoItem& row : WeaponRows()) Bag().AddWeapon(row.Name);
  ShowTipText("成功获得所有武器");
}

void 开发调试面板::AddAllArtifact() {
  for (const ArtifactInfoItem& row : ArtifactRows()) Bag().AddArtifact(row.Name);
  ShowTipText("成功获得所有饰品");
}

void 开发调试面板::AddAll() {
  Bag().AddAll();
  ShowTipText("成功获得所有！");
}

void 开发调试面板::SetSkip() {
  GameManager::Instance()->skip = skip->IsOn();
  Bag().SaveByJson(true);
}

}  // namespace tupsanor
