// The small cards of the lists: 饰品卡片 (an artifact set), 武器卡片 (a weapon), 神卡卡片 (a god
// card) and 魔物卡片 (a monster, in the level editor).
#pragma once

#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"
#include "services/tables.h"

namespace tupsanor {

class Image;
class Text;

// The folders of the card faces; a row's name completes the path.
inline const std::string kArtifactPictures = "图片/卡片/饰品/";
inline const std::string kWeaponPictures = "图片/卡片/武器/";
inline const std::string kArchonPictures = "图片/卡片/助战/";

// A picture over a name.
class ListCard : public Behaviour, public ClickHandler {
 public:
  static void Describe(Type<ListCard>& type);

  Ref<Image> image;
  Ref<Text> text;
  // Set by a screen with another use for the card, such as the developer panel.
  std::function<void()> onClick;

  void OnClick(const PointerEvent&) override;

 protected:
  void Dress(const std::string& pictures, const std::string& name);

 private:
  virtual void ShowIntro() = 0;
};

class 饰品卡片 final : public ListCard {
 public:
  static Ref<饰品卡片> Create(const ArtifactInfoItem& row, Ref<Object> parent);

  const ArtifactInfoItem* artifactInfoItem = nullptr;

 private:
  void ShowIntro() override;
};

class 武器卡片 final : public ListCard {
 public:
  static Ref<武器卡片> Create(const WeaponInfoItem& row, Ref<Object> parent);

  const WeaponInfoItem* weaponInfoItem = nullptr;

 private:
  void ShowIntro() override;
};

class 神卡卡片 final : public ListCard {
 public:
  static Ref<神卡卡片> Create(const ArchonInfoItem& row, Ref<Object> parent);

  const ArchonInfoItem* archonInfoItem = nullptr;

 private:
  void ShowIntro() override;
};

class 魔物卡片 final : public Behaviour, public ClickHandler {
 public:
  static void Describe(Type<魔物卡片>& type);

  Ref<tupsanor::Image> BackImage;
  Ref<tupsanor::Image> Image;
  Ref<tupsanor::Text> Text;
  int AkumaOrder = 0;  // its row of the monster table
  const AkumaInfoItem* akumaInfoItem = nullptr;
  // Set by the screen that lists the card.
  std::function<void()> onClick;

  void Wake() override;
  void Start() override;
  void OnClick(const PointerEvent&) override;
  // Shows, with a sound, whether the custom level has this monster.
  void SetColor(bool contain);
};

}  // namespace tupsanor
