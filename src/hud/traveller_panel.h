// 旅行者配置面板: where the player chooses the traveller's element, weapon and twin, and looks at
// its constellation.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "services/tables.h"

namespace tupsanor {

class Button;
class Image;
class Sprite;
class Text;
class 旅行者;

class 旅行者配置面板 final : public Behaviour {
 public:
  static void Describe(Type<旅行者配置面板>& type);

  Ref<Text> currElementText;
  Ref<Image> ConstellationButton;
  const Sprite* ConstellationButton_Tezzora = nullptr;
  const Sprite* ConstellationButton_Movrelt = nullptr;
  Ref<Image> ConstellationPanel;
  Ref<Object> ChooseElementGroup;  // a button for each element, named after it
  Ref<Image> ChooseWeaponImage;
  Ref<Object> ChooseWeaponPanel, ChooseWeaponGroup;
  // The detail view, of an element, a weapon or the constellation.
  Ref<Image> weaponImage;
  Ref<Text> weaponNameText, weaponIntroText;
  Ref<Button> weaponConfirmButton;
  Ref<旅行者> travllerUI_Movrelt, travllerUI_Tezzora;
  const WeaponInfoItem* weaponInfoItem = nullptr;  // the weapon in view

  void Show(bool show);
  void SetElement(std::string element);
  void SwitchTravller();
  void ChooseWeapon(bool show);
  void ShowWeaponIntro(const WeaponInfoItem& weapon);
  void SetWeapon();
  void SetConstellation();
  void ShowConstellationPanel(bool show);

 private:
  void ListWeapons();
  void ShowPreview();
  void ShowDetail(const std::string& picture, const std::string& title, const std::string& intro);
};

}  // namespace tupsanor
