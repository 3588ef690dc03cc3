/*
 * Lets the player change the traveller and redraws the window from the state held by
 * PlayerManager, GameManager and the bag. An element or a twin takes effect and is saved at once,
 * while a weapon is first only viewed through weaponInfoItem and waits for SetWeapon. Elements,
 * weapons and the constellation share one detail view, so closing the weapon or constellation
 * window goes through SetElement to bring the element's text back. Show prepares the window on
 * opening: it lists the owned weapons, reveals the unlocked elements and closes the inner windows.
 */
#include "hud/traveller_panel.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "hud/list_cards.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

// These strings serve both as child names in ChooseElementGroup and as entries of the bag's
// currTravller, so the three must agree. 物理 is not among them, and Show leaves its button alone.
constexpr const char* kUnlockableElements[] = {"风", "岩", "雷", "草", "水", "火", "冰"};

constexpr char kTravellerIntro[] =
    "<color=#EBD396>近战</color>\r\n"
    "旅行者是战斗的核心，<color=#FF8A7E>一旦倒下，战斗就会失败</color>。\r\n"
    "点击旅行者或其头像，再点击目标格子即可移动；也可以使用W、A、S、D键。\r\n";
constexpr char kNormalAttack[] = "<color=#EBD396>普通攻击</color>：造成物理伤害。";
constexpr char kWindSkill[] =
    "<color=#EBD396>Yarvix</color>：放出快速前进的龙卷风，造成风元素伤害并击退沿途的敌人。"
    "碰到<color=#FE9A0B>火</color>、<color=#54B2F3>水</color>、<color=#97FFFF>冰</color>或"
    "<color=#CC99FF>雷</color>时会染上该元素，附加该元素的伤害，每次施放至多一次。";

// An element without a text here adds nothing, and the view ends after the general introduction.
std::string ElementIntro(std::string_view element) {
  if (element == "物理") return kNormalAttack;
  if (element == "风") return fmt::format("{}\r\n{}", kNormalAttack, kWindSkill);
  return "";
}

PlayerManager& Player() { return *PlayerManager::Instance(); }

bool HasConstellation() { return Player().TravllerElement == "风"; }

void PlayWindowSound(bool opening) { PlayEFAudio(opening ? Conf().弹窗弹出 : Conf().弹窗收回); }

}  // namespace

REGISTER_TYPE(旅行者配置面板, Behaviour);

void 旅行者配置面板::Describe(Type<旅行者配置面板>& type) {
  using P = 旅行者配置面板;
#define FIELD(name) Field(#name, &P::name)
  type.FIELD(currElementText).FIELD(ConstellationButton).FIELD(ConstellationPanel);
  type.FIELD(ConstellationButton_Tezzora).FIELD(ConstellationButton_Movrelt);
  type.FIELD(ChooseElementGroup).FIELD(ChooseWeaponImage).FIELD(ChooseWeaponPanel);
  type.FIELD(ChooseWeaponGroup).FIELD(weaponImage).FIELD(weaponNameText).FIELD(weaponIntroText);
  type.FIELD(weaponConfirmButton).FIELD(travllerUI_Movrelt).FIELD(travllerUI_Tezzora);
#undef FIELD
  type.Method("Show", &P::Show)
      .Method("SetElement", &P::SetElement)
      .Method("SwitchTravller", &P::SwitchTravller)
      .Method("ChooseWeapon", &P::ChooseWeapon)
      .Method("SetWeapon", &P::SetWeapon)
      .Method("ShowConstellationPanel", &P::ShowConstellationPanel);
}

void 旅行者配置面板::Show(bool show) {
  SetActive(show);
  PlayWindowSound(show);
  if (!show) return;
  for (const char* element : kUnlockableElements) {
    ChooseElementGroup->Child(element)->SetActive(Contains(Bag().currTravller, element));
  }
  // Cleared before ShowPreview, which would otherwise put the weapon viewed last time into the
  // traveller's hand.
  weaponInfoItem = nullptr;
  ChooseWeaponPanel->SetActive(false);
  ConstellationPanel->SetActive(false);
  ListWeapons();
  ChooseWeaponImage->LoadSprite(kWeaponPictures + Player().TravllerWeapon);
  ShowPreview();
  // Passing the present element changes and saves nothing; it just fills the detail view and marks
  // the button.
  SetElement(Player().TravllerElement);
}

void 旅行者配置面板::ListWeapons() {
  // The list is rebuilt on each opening, so new weapons appear and old cards are not doubled.
  ChooseWeaponGroup->DestroyChildren();
  for (const WeaponInfoItem& row : WeaponRows()) {
    if (Contains(Bag().currWeapon, row.Name)) 武器卡片::Create(row, ChooseWeaponGroup);
  }
}

// The chosen twin, with the weapon in view or else the equipped one.
void 旅行者配置面板::ShowPreview() {
  const bool isMovrelt = GameManager::Instance()->isMovrelt;
  travllerUI_Movrelt->SetActive(isMovrelt);
  travllerUI_Tezzora->SetActive(!isMovrelt);
  const Ref<旅行者> shown = isMovrelt ? travllerUI_Movrelt : travllerUI_Tezzora;
  shown->SetWeaponSprite(weaponInfoItem ? weaponInfoItem->Name : "");
}

void 旅行者配置面板::ShowDetail(const std::string& picture, const std::string& title,
                                const std::string& intro) {
  weaponImage->LoadSprite(picture);
  weaponNameText->SetText(title);
  weaponIntroText->SetText(intro);
  // Hidden for elements and the constellation, which have nothing to confirm. ShowWeaponIntro
  // turns the button on again, and so must do it after this call.
  weaponConfirmButton->SetActive(false);
}

void 旅行者配置面板::SetElement(std::string element) {
  // Choosing the same element again skips the sound and the save, which lets the other methods use
  // this as a plain redraw.
  if (element != Player().TravllerElement) {
    PlayEFAudio(Conf().选择元素);
    Player().TravllerElement = element;
    Bag().SaveByJson();
  }
  currElementText->SetText("当前：" + element);
  for (const Ref<Object>& button : ChooseElementGroup->Children()) {
    button->Child("Chosen")->SetActive(button->name == element);
  }
  ShowDetail("图片/卡片/元素/" + element, "旅行者·" + element,
             kTravellerIntro + ElementIntro(element));
  // The star map depends on the element, so it has to follow the new one.
  SetConstellation();
}

void 旅行者配置面板::SwitchTravller() {
  bool& isMovrelt = GameManager::Instance()->isMovrelt;
  // The flag is flipped first, because ShowPreview and SetConstellation read it to pick the twin's
  // pictures.
  isMovrelt = !isMovrelt;
  Bag().SaveByJson();
  LevelManager::Instance()->CreateTravller();
  ShowPreview();
  SetConstellation();
}

// Opening starts with the details of the equipped weapon. Closing drops the weapon in view, so the
// preview goes back to the equipped one even if another was being looked at.
void 旅行者配置面板::ChooseWeapon(bool show) {
  weaponInfoItem = nullptr;
  ChooseWeaponPanel->SetActive(show);
  PlayWindowSound(show);
  if (!show) {
    ShowPreview();
    return SetElement(Player().TravllerElement);
  }
  if (const WeaponInfoItem* equipped = FindWeapon(Player().TravllerWeapon)) {
    ShowWeaponIntro(*equipped);
  }
}

void 旅行者配置面板::ShowWeaponIntro(const WeaponInfoItem& weapon) {
  weaponInfoItem = &weapon;
  ShowDetail(kWeaponPictures + weapon.Name, weapon.Name, weapon.Introduction);
  weaponConfirmButton->SetActive(true);
  // The button also shows for the equipped weapon, where it serves as a label: SetWeapon ignores
  // that click.
  weaponConfirmButton->SetLabel(weapon.Name == Player().TravllerWeapon ? "当前装备" : "替换");
  ShowPreview();
}

void 旅行者配置面板::SetWeapon() {
  if (!weaponInfoItem || weaponInfoItem->Name == Player().TravllerWeapon) return;
  PlayEFAudio(Conf().装备武器);
  Player().TravllerWeapon = weaponInfoItem->Name;
  ChooseWeaponImage->LoadSprite(kWeaponPictures + weaponInfoItem->Name);
  // There may be no traveller on the field. The choice is stored before this call, which is given
  // no weapon name.
  if (const Ref<旅行者> traveller = 角色管理器::Instance()->travller) traveller->SetWeapon();
  // This clears weaponInfoItem, so the uses of it must stay above.
  ChooseWeapon(false);
  Bag().SaveByJson();
}

void 旅行者配置面板::SetConstellation() {
  const bool isMovrelt = GameManager::Instance()->isMovrelt;
  ConstellationButton->SetSprite(isMovrelt ? ConstellationButton_Movrelt
                                           : ConstellationButton_Tezzora);
  // Movrelt with 风 at level 2 loads the picture ending in Movrelt2; with another element the level
  // counts as 0 and it ends in Movrelt0.
  ConstellationPanel->LoadSprite(fmt::format("图片/UI/面板/星图/{}{}",
                                             isMovrelt ? "Movrelt" : "Tezzora",
                                             HasConstellation() ? Bag().ConstellationLevel() : 0));
}

void 旅行者配置面板::ShowConstellationPanel(bool show) {
  PlayWindowSound(show);
  if (show && !HasConstellation()) return;
  ConstellationPanel->SetActive(show);
  if (!show) return SetElement(Player().TravllerElement);
  ShowDetail(fmt::format("图片/卡片/星图/{}", kConstellation), "星图·" + Player().TravllerElement,
             GameManager::Instance()->constellationName.at(kConstellation));
}

}  // namespace tupsanor
