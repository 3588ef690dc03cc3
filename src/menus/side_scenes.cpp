/*
 * Fills the shop, the gallery and the tutorial scene with lists, and shows the details of
 * whichever entry is clicked. Each manager's Start writes an opening panel, then creates entries
 * under Group from tables and from what Bag() records. A click returns to the manager, by a direct
 * call or a callback, and ends in the shared ShowPanel. The shop also keeps the clicked good in
 * shopItemName, which Buy reads, so a good must be clicked before it can be bought.
 */
#include "menus/side_scenes.h"

#include "battle/player_manager.h"
#include "hud/character_card.h"
#include "hud/list_cards.h"
#include "menus/gallery_window.h"
#include "menus/level_entry.h"
#include "menus/shop_goods.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr char kInvitation[] = "点击卡片查看详细信息";
constexpr float kMonsterCardScale = 2.2f;  // fills a slot, as a character's card does by itself

// The result points into the table that GoodsOf returns, and is null for a name the table lacks,
// which both callers check.
const ShopInfoItem* FindGood(const std::string& name) {
  const std::vector<ShopInfoItem>& goods = GoodsOf(ShopType::Ervolath);
  const auto found = std::ranges::find(goods, name, &ShopInfoItem::name);
  return found == goods.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_TYPE(SideScene, Behaviour);

void SideScene::Describe(Type<SideScene>& type) {
  type.Field("Group", &SideScene::Group).Field("image", &SideScene::image);
  type.Field("Name", &SideScene::Name).Field("Introduction", &SideScene::Introduction);
  type.Method("ReturnToStartButton", &SideScene::ReturnToStartButton);
  type.Method("ReturnToMapButton", &SideScene::ReturnToMapButton);
}

void SideScene::ReturnToStartButton() { LeaveFor(*this, kHallScene); }
void SideScene::ReturnToMapButton() { LeaveFor(*this, "地图"); }

// A null picture hides the image instead of leaving the last one up; the two texts are replaced
// either way.
void SideScene::ShowPanel(const Sprite* picture, std::string_view name,
                          std::string_view introduction) {
  image->SetSprite(picture);
  image->SetActive(picture != nullptr);
  Name->SetText(name);
  Introduction->SetText(introduction);
}

REGISTER_TYPE(商店管理器, SideScene);

void 商店管理器::Describe(Type<商店管理器>& type) {
  type.Field("BuyButton", &商店管理器::BuyButton).Field("DubbikNum", &商店管理器::DubbikNum);
  type.Method("Buy", &商店管理器::Buy);
}

void 商店管理器::Start() {
  ShowPanel(nullptr, "", "");
  DubbikNum->SetText(Bag().DubbikNum.Value());
  for (const ShopInfoItem& good : GoodsOf(ShopType::Ervolath)) {
    Instantiate<商品>(Conf().商品, {.parent = Group})->Init(good.name);
  }
}

// An unknown name leaves the panel as it was. The button's label is worked out on each call, which
// is why Buy comes back here after a purchase.
void 商店管理器::UpdateGoodPanel(const std::string& name) {
  const ShopInfoItem* good = FindGood(name);
  if (!good) return;
  ShowPanel(LoadResource<Sprite>(kGoodPictures + name), name,
            fmt::format("{}\n价格：{}Dubbik", good->introduction, good->price));
  BuyButton->SetLabel(IsBought(*good) ? "已购买" : "购买");
}

// When no good matches or BuyGood refuses, nothing is played or redrawn.
void 商店管理器::Buy() {
  const ShopInfoItem* good = FindGood(shopItemName);
  if (!good || !BuyGood(*good, ShopType::Ervolath)) return;
  PlayEFAudio(Conf().购买);
  DubbikNum->SetText(Bag().DubbikNum.Value());
  UpdateGoodPanel(shopItemName);
}

REGISTER_TYPE(商品, NameEntry);

void 商品::Init(const std::string& name) {
  shopItemStr = name;
  Text->SetText(name);
}

void 商品::OnClick(const PointerEvent&) {
  PlayEFAudio(Conf().点击按钮);
  const Ref<商店管理器> shop = 商店管理器::Instance();
  shop->UpdateGoodPanel(shopItemStr);
  // Kept in step with the panel: Buy reads this name, and would otherwise go for the good clicked
  // before.
  shop->shopItemName = shopItemStr;
}

REGISTER_TYPE(图鉴管理器, SideScene);

void 图鉴管理器::Describe(Type<图鉴管理器>& type) {
  type.Field("CD", &图鉴管理器::CD).Field("Tirrak", &图鉴管理器::Tirrak);
  type.Field("Hp", &图鉴管理器::Hp).Field("牌背", &图鉴管理器::牌背);
}

void 图鉴管理器::Start() {
  ShowPage({.introduction = kInvitation, .picture = 牌背});
  // The flag picks the list, true for monsters and false for characters, and with it the gap
  // between slots, 0 or 12.
  const bool monsters = PlayerManager::Instance()->akumaOrCharGuide;
  Group->Get<GridLayout>()->spacing = {monsters ? 0.f : 12.f, 0};
  if (monsters) return ListMonsters();
  ListCharacters();
}

void 图鉴管理器::ListCharacters() {
  for (const CharInfoItem& row : CharRows()) {
    // The slot is made before the check, so a character not yet collected leaves a gap and the
    // others keep their places.
    const Ref<Object> slot = AddSlot(row.Id);
    if (!Contains(Bag().currCharacter, row.Name)) continue;
    const Ref<角色卡片> card = 角色卡片::Create(row, slot);
    card->CDMark->object()->Destroy();
    card->TimeMark->object()->Destroy();
    // The captured row refers to the table's entry and not to a loop copy, so the table must
    // outlive the card.
    card->onClick = [this, &row](角色卡片&) {
      PlayEFAudio(Conf().点击卡片);
      UpdateCharShowPanel(row);
    };
  }
}

// Works like ListCharacters, but takes a template per monster, so AkumaCard needs an entry for the
// id of each collected row.
void 图鉴管理器::ListMonsters() {
  for (const AkumaInfoItem& row : AkumaRows()) {
    const Ref<Object> slot = AddSlot(row.Id);
    if (!Contains(Bag().currAkuma, row.Name)) continue;
    const auto card = Instantiate<魔物卡片>(Conf().AkumaCard.at(row.Id), {.parent = slot});
    card->object()->SetLocalScale(kMonsterCardScale);
    card->onClick = [this, &row] {
      PlayEFAudio(Conf().点击卡片);
      UpdateAkumaShowPanel(row);
    };
  }
}

Ref<Object> 图鉴管理器::AddSlot(int id) {
  const Ref<Object> slot = Instantiate(Conf().空白卡片, {.parent = Group});
  slot->name = fmt::format("Card{}", id);
  return slot;
}

void 图鉴管理器::UpdateCharShowPanel(const CharInfoItem& row) { ShowPage(GalleryPage::Of(row)); }
void 图鉴管理器::UpdateAkumaShowPanel(const AkumaInfoItem& row) { ShowPage(GalleryPage::Of(row)); }

// Reads three figures from any page, in the order CD, Tirrak, Hp. The opening page sets none and
// shows GalleryPage's defaults.
void 图鉴管理器::ShowPage(const GalleryPage& page) {
  ShowPanel(page.picture, page.name, page.introduction);
  CD->SetText(page.figures[0]);
  Tirrak->SetText(page.figures[1]);
  Hp->SetText(page.figures[2]);
}

REGISTER_TYPE(教程管理器, SideScene);

void 教程管理器::Start() {
  ShowPanel(nullptr, "", kInvitation);
  for (const std::string& page : Bag().currTutorial) {
    Instantiate<教程条目>(Conf().教程条目, {.parent = Group})->Init(page);
  }
}

// Reached from 教程条目::OnClick. A name without a row in the tutorial table leaves the panel
// unchanged.
void 教程管理器::UpdateAkumaShowPanel(const std::string& name) {
  const TutorialInfoItem* row = FindTutorial(name);
  if (row) ShowPanel(LoadForTwin<Sprite>("图片/UI/教程/" + name), name, row->Introduction);
}

}  // namespace tupsanor
