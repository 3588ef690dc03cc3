// ShopWindow: the shop, with a tab for each currency. ShopItem is an entry of its list, and
// BuyButton the button that must be held to buy.
#pragma once

#include "menus/list_window.h"
#include "menus/shop_goods.h"
#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

class Image;
class ScrollView;
class Slider;
class Text;

class ShopItem final : public Behaviour {
 public:
  static void Describe(Type<ShopItem>& type);
  void SetItem(const ShopInfoItem& good, ShopType shopType);

  Ref<Text> goodNameTxt, priceTxt;
  Ref<Image> goodImg, currencyImg;
};

class BuyButton final : public Behaviour, public PressHandler {
 public:
  static void Describe(Type<BuyButton>& type);

  void SetText(std::string_view label);
  bool Enable() const { return enable_; }
  // Also ends a press under way, which was meant for the good shown before.
  void SetEnable(bool enable);

  void Update() override;
  void OnPointerDown(const PointerEvent&) override { isPressing_ = enable_; }
  void OnPointerUp(const PointerEvent&) override { isPressing_ = false; }

  Ref<Image> mask;  // fills while the button is held
  Ref<Text> text;
  float longPressThreshold = 1;  // real seconds
  Event<> onButtonClick;

 private:
  bool enable_ = true;
  bool isPressing_ = false;
  float pressDuration_ = 0;
};

class ShopWindowDataComponent final : public Behaviour {
 public:
  static void Describe(Type<ShopWindowDataComponent>& type);
  void InitComponent(WindowBase& target);
  void OnSliderChange();

  Ref<Image> GoodImage, CurrencyImage;
  Ref<Text> NameText, IntroductionText, PriceText;
  Ref<BuyButton> BuyBuyButton;
  Ref<ScrollView> ListScrollRect;
  Ref<Object> ItemGameObject;
  Ref<Text> DubbikText;          // the amount of the tab's currency, whichever that is
  Ref<tupsanor::Slider> Slider;  // how many packs to buy
  Ref<Text> SliderText, SliderText_Curr;
  Ref<Button> CloseButton, ErvolathShopButton, VumbricoShopButton, ObrenikShopButton;
};

class ShopWindow final : public ListWindow {
 public:
  void OnAwake() override;
  void OnShow() override;

  void ShowErvolathShop() { ShowShop(ShopType::Ervolath); }
  void ShowVumbricoShop() { ShowShop(ShopType::Vumbrico); }
  void ShowObrenikShop() { ShowShop(ShopType::Obrenik); }
  void OnVumbricoShopButtonClick();
  void OnObrenikShopButtonClick();
  void OnBuyBtnClick();
  void UpdateItem();
  void SetInfo(const ShopInfoItem& good);

  Ref<ShopWindowDataComponent> dataCompt;

 private:
  void ShowShop(ShopType shop);
  void ShowTabs();
  void ShowFunds();

  ShopType shopType_ = ShopType::Ervolath;
  int curGoodId_ = 0;
};

}  // namespace tupsanor
