/*
 * Checks the rules of buying, first through BuyGood and then through the shop window, and after
 * that the layout of the list windows and the life of a tutorial toast. Shop tests set purse and
 * stock in the bag, buy, and read the bag again. The layout test opens the entries of each list
 * one by one on a flat screen with everything owned, so that the longest lists and texts come up.
 */
#include "hud/ui_manager.h"
#include "menus/gallery_window.h"
#include "menus/instruction_window.h"
#include "menus/reward_window.h"
#include "menus/shop_window.h"
#include "menus/tutorial_entry.h"
#include "platform/platform.h"
#include "platform/system/screen.h"
#include "platform/ui/ui.h"
#include "services/windows/ui_module.h"
#include "story/tutorial_panel.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

using Shop = GameTest;

TEST_F(Shop, PacksAreLimitedByThePurseAndTheStock) {
  const ShopInfoItem pack{.name = kDubbikPack, .price = 100, .type = "Dubbik"};
  const struct {
    int funds, stock, asked, sold;
  } cases[] = {
      {250, 54, 2, 2}, {250, 54, 9, 2},  {99, 54, 1, 0}, {900, 0, 1, 0},
      {900, -3, 1, 0}, {900, 54, -1, 0}, {900, 3, 5, 3},
  };
  // What is sold is the least of what the purse pays for, what is in stock and what was asked, and
  // never below 0. 250 at a price of 100 buys 2 of the 9 asked; a stock of 3 limits 5 asked to 3.
  // One pack holds 1000 Dubbik.
  for (const auto& [funds, stock, asked, sold] : cases) {
    SCOPED_TRACE(fmt::format("{} for {} of {}", funds, asked, stock));
    Bag().ObrenikNum.Set(funds);
    Bag().DubbikNum.Set(0);
    Bag().ShopLastDubbikNum = stock;
    EXPECT_EQ(BuyGood(pack, ShopType::Obrenik, asked), sold > 0);
    EXPECT_EQ(Bag().ObrenikNum.Value(), funds - 100 * sold);
    EXPECT_EQ(Bag().DubbikNum.Value(), 1000 * sold);
    EXPECT_EQ(Bag().ShopLastDubbikNum, stock - sold);
    // The pack counts as bought when a purchase takes the last of the stock, not when the stock
    // was already 0 or less. The case that sells out comes last, so no other case starts from a
    // bought pack.
    EXPECT_EQ(IsBought(pack), sold > 0 && sold == stock);
  }
}

TEST_F(Shop, EveryGoodIsSoldOnceAndThenOwned) {
  for (const ShopType shop : {ShopType::Ervolath, ShopType::Vumbrico, ShopType::Obrenik}) {
    for (const ShopInfoItem& good : GoodsOf(shop)) {
      // The pack can be bought again and again, so the rule of this test does not hold for it.
      if (good.name == kDubbikPack) continue;
      SCOPED_TRACE(good.name);
      // One coin short of the price.
      PurseOf(shop).Set(good.price - 1);
      EXPECT_FALSE(BuyGood(good, shop));
      PurseOf(shop).Set(3 * good.price);
      // Two are asked for but one is sold: the purse goes from three prices to two, and the next
      // attempt fails although the money is there.
      EXPECT_TRUE(BuyGood(good, shop, 2));
      EXPECT_FALSE(BuyGood(good, shop));
      EXPECT_EQ(PurseOf(shop).Value(), 2 * good.price);
      EXPECT_TRUE(good.IsOwned());
    }
  }
}

TEST_F(Shop, AWonCharacterIsListedLastButStillForSale) {
  const ShopInfoItem& card = GoodsOf(ShopType::Vumbrico).front();
  Bag().AddCharCard(CharacterOf(card));
  Bag().VumbricoCoinNum.Set(card.price);
  const Ref<ShopWindow> shop = UIModule::Ins().PopUpWindow<ShopWindow>();
  shop->ShowVumbricoShop();
  // The list puts owned characters at the end, and the picture's 0.5 shows that the card is
  // dimmed.
  const Ref<ShopItem> last = shop->gameObject->GetAllInChildren<ShopItem>().back();
  EXPECT_EQ(last->goodNameTxt->GetText(), card.name);
  EXPECT_EQ(last->goodImg->color.r, 0.5f);

  shop->SetInfo(card);
  shop->OnBuyBtnClick();
  // The purse held exactly the price, so a sale leaves 0. The won character does not block it, and
  // the reward window opens as for any purchase.
  EXPECT_EQ(shop->dataCompt->DubbikText->GetText(), "0");
  EXPECT_TRUE(UIModule::Ins().GetWindow<RewardWindow>()->visible);
}

TEST_F(Shop, APressForAGoodThatTheTabDoesNotSellBuysNothing) {
  Bag().DubbikNum.Set(5000);
  const Names goods = Bag().currGoods;
  const Ref<ShopWindow> shop = UIModule::Ins().PopUpWindow<ShopWindow>();
  shop->ShowErvolathShop();
  // The price of 1 is far below the 5000 in the purse, so money cannot be the reason for the
  // refusal.
  shop->SetInfo({.Id = 999, .name = "幽灵", .price = 1});
  shop->OnBuyBtnClick();
  EXPECT_EQ(Bag().DubbikNum.Value(), 5000);
  EXPECT_EQ(Bag().currGoods, goods);
}

// Opens each entry of the list in turn.
void ExpectEveryEntryFits(const WindowBase& window) {
  // May be null, as not every list window needs such a toggle.
  const Ref<Toggle> detailed = window.gameObject->GetInChildren<Toggle>();
  const auto expectFit = [&] {
    for (const Ref<Text>& text : window.gameObject->GetAllInChildren<Text>()) {
      EXPECT_FALSE(text->Overflows()) << text->GetText();
      // A text may shrink to fit, but not below the readable size, or below its own size if that
      // is smaller already.
      EXPECT_GE(text->ShownSize(), std::min(text->FontSize(), Text::kReadable)) << text->GetText();
    }
  };
  const auto entries = window.gameObject->Descendant("Content")->GetAllInChildren<Button>();
  // Without this an empty list would pass, as the loop would check nothing.
  EXPECT_FALSE(entries.empty());
  for (const Ref<Button>& entry : entries) {
    entry->onClick.Raise();
    expectFit();
    // The detailed text differs from the short one, so the fit is checked once more with it.
    if (detailed) detailed->SetOn(true);
    expectFit();
  }
}

TEST_F(Shop, EveryTextOfTheListWindowsFitsOnAFlatScreenAtAReadableSize) {
  Screen::SetSize({2400, 1080});
  Bag().AddAll();
  // With everything owned, no text is left out of the check for being locked.
  for (const ShopInfoItem* good : AllGoods()) Bag().AddGood(good->name);
  using S = ShopWindow;
  const Ref<S> shop = UIModule::Ins().PopUpWindow<S>();
  for (const auto tab : {&S::ShowErvolathShop, &S::ShowVumbricoShop, &S::ShowObrenikShop}) {
    (*shop.*tab)();
    ExpectEveryEntryFits(*shop);
  }
  using G = GalleryWindow;
  const Ref<G> gallery = UIModule::Ins().PopUpWindow<G>();
  for (const auto tab :
       {&G::ShowCharacter, &G::ShowArchon, &G::ShowMonster, &G::ShowWeapon, &G::ShowArtifact}) {
    (*gallery.*tab)();
    ExpectEveryEntryFits(*gallery);
  }
  ExpectEveryEntryFits(*UIModule::Ins().PopUpWindow<InstructionWindow>());
}

using TutorialToast = BattleTest;

TEST_F(TutorialToast, StaysUntilItHasOpenedItsPage) {
  EnterLevel("1-4");
  const Ref<UIManager> ui = UIManager::Instance();
  // A tutorial already seen would bring up no toast, so the list of seen ones is emptied first.
  Bag().currTutorial.clear();
  ui->ShowTutorialEntries("Dubbik");
  // Long enough to show that the toast does not go away by itself.
  Pass(5);
  const Ref<教程条目> toast = Object::FindWith<教程条目>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->Text->GetText(), "解锁教程：Dubbik");
  EXPECT_LT(toast->object()->SiblingIndex(), ui->TutorialPanel->object()->SiblingIndex());

  // With the panel already open the click cannot show its page, so the toast has to stay for a
  // later one.
  ui->TutorialPanel->SetActive(true);
  toast->OnClick({});
  Pass(1);
  ASSERT_TRUE(toast) << "the popup was busy";

  ui->TutorialPanel->SetActive(false);
  toast->OnClick({});
  Pass(1);
  EXPECT_TRUE(ui->TutorialPanel->object()->ActiveSelf());
  // The Ref is false because the toast destroys itself once its page is open.
  EXPECT_FALSE(toast);
}

}  // namespace
}  // namespace tupsanor
