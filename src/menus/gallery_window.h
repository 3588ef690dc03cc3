// GalleryWindow: every character, god card, monster, weapon and artifact set. GalleryItem is the
// card of one of them, in the list or in the detail area.
#pragma once

#include <array>

#include "menus/list_window.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class GalleryWindow;
class Image;
class ScrollView;
class Sprite;
class Text;
struct AkumaInfoItem;
struct CharInfoItem;

enum class GalleryType { Character, Archon, Monster, Weapon, Artifact };

// What a gallery tells of one table row.
struct GalleryPage {
  static GalleryPage Of(const CharInfoItem& row);
  static GalleryPage Of(const AkumaInfoItem& row);

  std::string name;
  std::string introduction;
  std::string detailedIntroduction;
  std::array<std::string, 3> figures;
  const Sprite* picture = nullptr;
  const Sprite* element = nullptr;
};

class GalleryItem final : public Behaviour {
 public:
  static void Describe(Type<GalleryItem>& type);
  void Show(const GalleryPage& page, bool asCharacter);

  Ref<Object> charactar;  // the layout with a face and an element
  Ref<Object> monster;    // the layout with a picture and a name
  Ref<Text> monsterName;
  Ref<Image> charaImg, charaElementImg, monsterImg;
};

class GalleryWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<GalleryWindowDataComponent>& type);
  void InitComponent(GalleryWindow& target);
  void SwitchIntroduction();

  Ref<Image> CardImage;  // its first child is the detail card
  Ref<Text> NameText, CDText, TirrakText, HpText, IntroductionText;
  Ref<Object> EmptyHint;  // stands in for the details while nothing of the kind is owned
  Ref<ScrollView> ListScrollRect;
  Ref<Object> ItemGameObject;
  Ref<Button> CloseButton;
  Ref<Button> CharacterButton, ArchonButton, BestiaryButton, WeaponButton, ArtifactButton;
  Ref<Toggle> SwitchIntroducionToggle;
  Ref<GalleryWindow> mWindow;
};

class GalleryWindow final : public ListWindow {
 public:
  void OnAwake() override;
  void OnShow() override;

  void ShowCharacter() { ShowKind(GalleryType::Character); }
  void ShowArchon() { ShowKind(GalleryType::Archon); }
  void ShowMonster() { ShowKind(GalleryType::Monster); }
  void ShowWeapon() { ShowKind(GalleryType::Weapon); }
  void ShowArtifact() { ShowKind(GalleryType::Artifact); }
  void UpdateItem();
  // Between the short and the detailed introduction of a character or god card.
  void SwitchIntroduction();

  Ref<GalleryWindowDataComponent> dataCompt;

 private:
  void ShowKind(GalleryType kind);
  bool ShowsCharacters() const;
  Ref<GalleryItem> DetailCard() const;
  void HideOrShowInfo(bool owned);
  void ShowInfo(const GalleryPage& page);
  void ShowVoidInfo();

  GalleryType galleryType_ = GalleryType::Character;
  GalleryPage page_;
  bool isDataNow_ = false;  // the detailed introduction is shown
};

}  // namespace tupsanor
