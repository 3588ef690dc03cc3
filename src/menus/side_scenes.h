// The managers of the single-purpose scenes that the hall's windows took over from: 商店管理器 (the
// shop) with its entries 商品, 图鉴管理器 (the gallery) and 教程管理器 (the tutorial pages).
#pragma once

#include <string>

#include "menus/tutorial_entry.h"

namespace tupsanor {

class Button;
class Sprite;
struct AkumaInfoItem;
struct CharInfoItem;
struct GalleryPage;
struct ShopInfoItem;

// A list, a picture with two texts, and the ways out.
class SideScene : public Behaviour {
 public:
  static void Describe(Type<SideScene>& type);
  void ReturnToStartButton();
  void ReturnToMapButton();

  Ref<Object> Group;
  Ref<Image> image;
  Ref<Text> Name, Introduction;

 protected:
  void ShowPanel(const Sprite* picture, std::string_view name, std::string_view introduction);
};

class 商店管理器 final : public SideScene {
 public:
  static void Describe(Type<商店管理器>& type);
  static Ref<商店管理器> Instance() { return Object::FindWith<商店管理器>(); }
  void Start() override;

  void UpdateGoodPanel(const std::string& name);
  void Buy();

  Ref<Button> BuyButton;
  Ref<Text> DubbikNum;
  std::string shopItemName;
};

class 商品 final : public NameEntry {
 public:
  void Init(const std::string& name);
  void OnClick(const PointerEvent&) override;

  std::string shopItemStr;
};

class 图鉴管理器 final : public SideScene {
 public:
  static void Describe(Type<图鉴管理器>& type);
  void Start() override;

  void UpdateCharShowPanel(const CharInfoItem& row);
  void UpdateAkumaShowPanel(const AkumaInfoItem& row);

  Ref<Text> CD, Tirrak, Hp;
  const Sprite* 牌背 = nullptr;  // the back of a card

 private:
  void ListCharacters();
  void ListMonsters();
  Ref<Object> AddSlot(int id);
  void ShowPage(const GalleryPage& page);
};

class 教程管理器 final : public SideScene {
 public:
  static Ref<教程管理器> Instance() { return Object::FindWith<教程管理器>(); }
  void Start() override;

  // Shows the page of that name.
  void UpdateAkumaShowPanel(const std::string& name);
};

}  // namespace tupsanor
