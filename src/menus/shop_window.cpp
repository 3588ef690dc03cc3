/*
 * Shows one currency's goods as a list with a detail pane, and buys the selected good after a long
 * press. UpdateItem rebuilds the whole view from the current tab, and SetInfo fills the pane and
 * remembers the good's Id. BuyButton raises its event when held long enough; OnBuyBtnClick finds
 * the good again by that Id, buys it, refreshes the view and saves. The purses also report their
 * changes, which keeps the shown funds current between rebuilds.
 */
#include "menus/shop_window.h"

#include "battle/level_manager.h"
#include "hud/ui_manager.h"
#include "menus/reward_window.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/windows/ui_module.h"

namespace tupsanor {
namespace {

constexpr Color kOwnedGrey{0.5f, 0.5f, 0.5f, 1};

// Having "1-20" in the bag's currLevel opens the second and third tabs together; the first needs
// nothing.
bool AllTabsOpen() { return Contains(Bag().currLevel, "1-20"); }

// The tables of artifacts, weapons and characters describe their own rows.
const std::string& IntroductionOf(const ShopInfoItem& good) {
  if (const auto* artifact = FindArtifact(good.name)) return artifact->Introduction;
  if (const auto* weapon = FindWeapon(good.name)) return weapon->Introduction;
  // The card suffix is checked first, so a good that is not a card is never looked up as a
  // character, even if its name matches one. Goods found in no table use their own introduction.
  const auto* character = good.name.ends_with("卡片") ? FindChar(CharacterOf(good)) : nullptr;
  return character ? character->Introduction : good.introduction;
}

// Sorts pointers into the goods table instead of copying rows, so they are valid as long as that
// table is. False sorts before true: an owned good with Id 1 and unowned ones with Ids 3 and 2
// come out as 2, 3, 1.
std::vector<const ShopInfoItem*> UnownedFirst(const std::vector<ShopInfoItem>& goods) {
  std::vector<const ShopInfoItem*> sorted;
  sorted.reserve(goods.size());
  for (const ShopInfoItem& good : goods) sorted.push_back(&good);
  std::ranges::sort(sorted, {}, [](auto* good) { return std::pair(good->IsOwned(), good->Id); });
  return sorted;
}

}  // namespace

REGISTER_TYPE(ShopItem, Behaviour);

void ShopItem::Describe(Type<ShopItem>& type) {
  type.Field("goodNameTxt", &ShopItem::goodNameTxt).Field("priceTxt", &ShopItem::priceTxt);
  type.Field("goodImg", &ShopItem::goodImg).Field("currencyImg", &ShopItem::currencyImg);
}

void ShopItem::SetItem(const ShopInfoItem& good, ShopType shopType) {
  goodNameTxt->SetText(good.name);
  priceTxt->SetText(good.price);
  goodImg->LoadSprite(kGoodPictures + good.name);
  // Grey follows IsOwned, not IsBought, so a character won in a level is grey here although its
  // card can still be on sale.
  goodImg->color = good.IsOwned() ? kOwnedGrey : kWhite;
  currencyImg->LoadSprite(CurrencyPicture(shopType));
}

REGISTER_TYPE(BuyButton, Behaviour);

void BuyButton::Describe(Type<BuyButton>& type) {
  type.Field("mask", &BuyButton::mask).Field("text", &BuyButton::text);
  type.Field("longPressThreshold", &BuyButton::longPressThreshold);
  type.Watch("enable", &BuyButton::enable_).Watch("pressDuration", &BuyButton::pressDuration_);
}

void BuyButton::SetText(std::string_view label) { text->SetText(label); }

// Clears the progress as well as the press, so holding time gathered for one good cannot count
// towards the next one.
void BuyButton::SetEnable(bool enable) {
  enable_ = enable;
  isPressing_ = false;
  pressDuration_ = 0;
  object()->Get<Image>()->LoadSprite(enable ? "图片/UI/kit/button" : "图片/UI/kit/button-off");
}

void BuyButton::Update() {
  // Uses real time, so the button also works while the game's time is stopped. After release the
  // progress drains instead of vanishing: held for 0.6 s and released for 0.2 s, it stands at 0.4,
  // and with a threshold of 1 another 0.6 s completes it.
  const float step = isPressing_ ? Time::RealDelta() : -Time::RealDelta();
  pressDuration_ = std::max(0.f, pressDuration_ + step);
  if (isPressing_ && pressDuration_ >= longPressThreshold) {
    pressDuration_ = 0;
    // Ends the press before the event is raised, so one press buys once and the pointer must go
    // down again for the next purchase. It also leaves the button in a settled state for
    // listeners, which call SetEnable on it during the event.
    isPressing_ = false;
    onButtonClick.Raise();
  }
  mask->SetFill(pressDuration_ / longPressThreshold);
}

REGISTER_TYPE(ShopWindowDataComponent, Behaviour);

void ShopWindowDataComponent::Describe(Type<ShopWindowDataComponent>& type) {
#define FIELD(name) Field(#name, &ShopWindowDataComponent::name)
  type.FIELD(GoodImage).FIELD(CurrencyImage).FIELD(NameText).FIELD(IntroductionText);
  type.FIELD(PriceText).FIELD(BuyBuyButton).FIELD(ListScrollRect).FIELD(ItemGameObject);
  type.FIELD(DubbikText).FIELD(Slider).FIELD(SliderText).FIELD(SliderText_Curr).FIELD(CloseButton);
  type.FIELD(ErvolathShopButton).FIELD(VumbricoShopButton).FIELD(ObrenikShopButton);
#undef FIELD
  type.Method("OnSliderChange", &ShopWindowDataComponent::OnSliderChange);
}

void ShopWindowDataComponent::InitComponent(WindowBase& target) {
  target.AddButtonClickListener(CloseButton, &ShopWindow::OnCloseButtonClick);
  target.AddButtonClickListener(ErvolathShopButton, &ShopWindow::ShowErvolathShop);
  target.AddButtonClickListener(VumbricoShopButton, &ShopWindow::OnVumbricoShopButtonClick);
  target.AddButtonClickListener(ObrenikShopButton, &ShopWindow::OnObrenikShopButtonClick);
}

void ShopWindowDataComponent::OnSliderChange() { SliderText_Curr->SetText(Slider->WholeValue()); }

void ShopWindow::OnAwake() {
  // Must come first: the listeners and the pool set up below reach their controls through
  // dataCompt.
  dataCompt = gameObject->Get<ShopWindowDataComponent>();
  dataCompt->InitComponent(*this);
  WindowBase::OnAwake();
  for (const ShopType shop : {ShopType::Ervolath, ShopType::Vumbrico, ShopType::Obrenik}) {
    // Listens to all three purses once instead of resubscribing at each change of tab. ShowFunds
    // reads the current tab's purse, so a change in another one redraws the same number.
    PurseOf(shop).changed.Add(this, [this](int) { ShowFunds(); });
  }
  dataCompt->BuyBuyButton->onButtonClick.Add(this, &ShopWindow::OnBuyBtnClick);
  InitPool(dataCompt->ItemGameObject);
}

void ShopWindow::OnShow() {
  WindowBase::OnShow();
  if (InLevel() && LevelManager::Fighting()) PauseLevel();
  // The purse, or the whole save slot, may have changed since the last visit.
  UpdateItem();
}

// The lock is enforced here, in the click handlers; ShowVumbricoShop and ShowObrenikShop
// themselves switch without asking.
void ShopWindow::OnVumbricoShopButtonClick() {
  if (AllTabsOpen()) ShowVumbricoShop();
}

void ShopWindow::OnObrenikShopButtonClick() {
  if (AllTabsOpen()) ShowObrenikShop();
}

void ShopWindow::ShowShop(ShopType shop) {
  shopType_ = shop;
  UpdateItem();
}

void ShopWindow::ShowTabs() {
  const std::pair<ShopType, Ref<Button>> tabs[] = {
      {ShopType::Ervolath, dataCompt->ErvolathShopButton},
      {ShopType::Vumbrico, dataCompt->VumbricoShopButton},
      {ShopType::Obrenik, dataCompt->ObrenikShopButton},
  };
  for (const auto& [shop, tab] : tabs) {
    SetMarked(tab->object(), shop == shopType_);
    // The current tab counts as open even without AllTabsOpen, since it can also be reached by a
    // direct call that skips the check in the click handler.
    const bool open = shop == ShopType::Ervolath || shop == shopType_ || AllTabsOpen();
    tab->object()->Child("Lock")->SetActive(!open);
  }
}

void ShopWindow::ShowFunds() { dataCompt->DubbikText->SetText(PurseOf(shopType_).Value()); }

void ShopWindow::UpdateItem() {
  dataCompt->CurrencyImage->LoadSprite(CurrencyPicture(shopType_));
  ShowFunds();
  ShowTabs();
  // Hands the previous entries back to the pool before new ones are taken, or goods from the last
  // tab would stay in the list.
  ReturnAllItem();
  const std::vector<const ShopInfoItem*> goods = UnownedFirst(GoodsOf(shopType_));
  if (goods.empty()) return;

  for (const ShopInfoItem* good : goods) {
    if (!good->HasFrontItem()) {
      LogInfo("{}HasFrontItem", good->name);
      continue;
    }
    // Captures the pointer to the table's row, not the sorted vector, which is gone by the time
    // the entry is clicked.
    const auto show = [this, good] { SetInfo(*good); };
    GetItem(good->name, show)->Get<ShopItem>()->SetItem(*good, shopType_);
  }
  SetInfo(*goods.front());
  MarkItem(goods.front()->name);
  dataCompt->ListScrollRect->ScrollToTop();
}

void ShopWindow::SetInfo(const ShopInfoItem& good) {
  ShopWindowDataComponent& ui = *dataCompt;
  // OnBuyBtnClick buys whatever this Id names, so it must change together with the good on
  // display.
  curGoodId_ = good.Id;
  ui.NameText->SetText(good.name);
  ui.IntroductionText->SetText(IntroductionOf(good));
  ui.PriceText->SetText(fmt::format("价格：{}", good.price));
  ui.GoodImage->LoadSprite(kGoodPictures + good.name);

  const int count = BuyableCount(good, shopType_);
  // A good that is merely too expensive keeps the hold-to-buy label on a disabled button; the
  // bought label depends on the purchase record alone.
  ui.BuyBuyButton->SetText(IsBought(good) ? "已购买" : "长按购买");
  ui.BuyBuyButton->SetEnable(count > 0);

  // The slider is offered for the pack while at least one can be bought. Its maximum is the
  // affordable count, for example 2, so the choice cannot exceed funds or stock.
  const bool offersChoice = good.name == kDubbikPack && count > 0;
  ui.Slider->SetActive(offersChoice);
  if (!offersChoice) return;
  ui.Slider->SetMax(static_cast<float>(count));
  ui.SliderText->SetText(count);
  // Called directly so that the label is right even when the new maximum leaves the slider's
  // value, and with it the label, unchanged.
  ui.OnSliderChange();
}

void ShopWindow::OnBuyBtnClick() {
  PlayEFAudio(Conf().购买);
  const std::vector<ShopInfoItem>& goods = GoodsOf(shopType_);
  const auto good = std::ranges::find(goods, curGoodId_, &ShopInfoItem::Id);
  if (good == goods.end()) return;
  // The slider is read before UpdateItem runs below, which may change its range or hide it.
  // BuyGood limits the number again by what is buyable at that moment.
  const int count = good->name == kDubbikPack ? dataCompt->Slider->WholeValue() : 1;
  if (!BuyGood(*good, shopType_, count)) return;

  if (good->type == "角色") {
    const auto reward = UIModule::Ins().PopUpWindow<RewardWindow>();
    // The popup can come back null; the purchase is already complete then, and the refresh and
    // save below still run.
    if (reward) reward->ShowCharaReward(CharacterOf(*good));
  }
  if (const Ref<UIManager> hud = UIManager::Instance()) hud->UpdateDubbikNum();
  // Reorders the list, as the bought good may now belong among the owned ones, and recomputes
  // whether the button may be used. The save comes last and so includes the purchase.
  UpdateItem();
  Bag().SaveByJson();
}

}  // namespace tupsanor
