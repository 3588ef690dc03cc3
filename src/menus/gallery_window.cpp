/*
 * Turns the rows of five tables into pages of one common form and shows them as a list with a
 * detail area. Choosing a tab sets the kind, and UpdateItem then collects the pages, fills the
 * pooled items and opens the first page. The data component holds the scene references and passes
 * button presses to the window. The page on show is kept in page_, which the introduction switch
 * reads later.
 */
#include "menus/gallery_window.h"

#include "hud/list_cards.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/windows/ui_agent.h"

namespace tupsanor {
namespace {

// Gear has no figures beside its picture, which therefore moves to the middle.
constexpr Vec2 kGearPosition{143, 0};

// Reads the picture from the card's prototype, so no card has to be created. A missing card, child
// or image gives null.
const Sprite* SpriteOn(const Template* card, std::string_view child) {
  const Ref<Object> part = card ? card->Prototype().Child(child) : nullptr;
  const Image* image = part ? part->Peek<Image>() : nullptr;
  return image ? image->sprite : nullptr;
}

GalleryPage ArchonPage(const ArchonInfoItem& row) {
  const Template* card = Conf().ArchonCard.at(row.Id);
  // Only the first of the three figures is filled. The other two stay empty strings, which blank
  // their lines in the detail area.
  return {.name = row.Name,
          .introduction = row.Introduction,
          .detailedIntroduction = row.DetailedIntroduction,
          .figures = {fmt::format("元素爆发冷却时间：{}秒", row.CD)},
          .picture = SpriteOn(card, "图片"),
          .element = SpriteOn(card, "元素图标")};
}

GalleryPage GearPage(const IntroducedItem& row, const std::string& pictures) {
  return {.name = row.Name,
          .introduction = row.Introduction,
          .picture = LoadResource<Sprite>(pictures + row.Name)};
}

// All rows of one table, and the names of those that the player owns.
struct Collection {
  std::vector<GalleryPage> pages;
  // Refers to the bag's own list, so it follows the bag and must not outlive it.
  const Names& owned;
};

template <class Row, class MakePage>
Collection Collect(const std::vector<Row>& rows, const Names& owned, MakePage makePage) {
  Collection collection{.owned = owned};
  // Every row becomes a page, owned or not; the owned names are only passed along.
  for (const Row& row : rows) collection.pages.push_back(makePage(row));
  return collection;
}

Collection CollectionOf(GalleryType kind) {
  // Generic, so that the row's type selects the overload of Of: one for characters, another for
  // monsters.
  const auto unit = [](const auto& row) { return GalleryPage::Of(row); };
  const auto weapon = [](const auto& row) { return GearPage(row, kWeaponPictures); };
  const auto artifact = [](const auto& row) { return GearPage(row, kArtifactPictures); };
  const BagManager& bag = Bag();
  if (kind == GalleryType::Character) return Collect(CharRows(), bag.currCharacter, unit);
  if (kind == GalleryType::Archon) return Collect(ArchonRows(), bag.currArchon, ArchonPage);
  if (kind == GalleryType::Monster) return Collect(AkumaRows(), bag.currAkuma, unit);
  if (kind == GalleryType::Weapon) return Collect(WeaponRows(), bag.currWeapon, weapon);
  // Artifact is the last kind left, so it needs no test; a new kind would land here unless it is
  // tested above.
  return Collect(ArtifactRows(), bag.currArtifact, artifact);
}

}  // namespace

GalleryPage GalleryPage::Of(const CharInfoItem& row) {
  const Template* card = Conf().CharCard.at(row.Id);
  return {
      .name = row.Name,
      .introduction = row.Introduction,
      .detailedIntroduction = row.DetailedIntroduction,
      .figures = {fmt::format("冷却时间：{}秒", row.CD), fmt::format("消耗Tirrak：{}", row.Tirrak),
                  fmt::format("最大生命值：{}", row.MaxHp)},
      .picture = SpriteOn(card, "图片"),
      .element = SpriteOn(card, "元素图标")};
}

GalleryPage GalleryPage::Of(const AkumaInfoItem& row) {
  // The element and the detailed introduction stay empty. A speed of 1.5 with a SpeedFloat of 0.5
  // reads 速度：1.5±0.5.
  return {.name = row.Name,
          .introduction = row.Introduction,
          .figures = {fmt::format("最大生命值：{}", row.MaxHp), fmt::format("攻击力：{}", row.Atk),
                      fmt::format("速度：{}±{}", row.Speed, row.SpeedFloat)},
          .picture = SpriteOn(Conf().AkumaCard.at(row.Id), "图片")};
}

REGISTER_TYPE(GalleryItem, Behaviour);

void GalleryItem::Describe(Type<GalleryItem>& type) {
#define FIELD(name) Field(#name, &GalleryItem::name)
  type.FIELD(charactar).FIELD(monster).FIELD(monsterName);
  type.FIELD(charaImg).FIELD(charaElementImg).FIELD(monsterImg);
#undef FIELD
}

void GalleryItem::Show(const GalleryPage& page, bool asCharacter) {
  // Exactly one of the two layouts is active. Items may be reused from the pool, so both are set
  // each time.
  charactar->SetActive(asCharacter);
  monster->SetActive(!asCharacter);
  (asCharacter ? charaImg : monsterImg)->SetSprite(page.picture);
  // A page without an element hides the icon rather than showing an empty image.
  charaElementImg->SetActive(page.element != nullptr);
  charaElementImg->SetSprite(page.element);
  if (monsterName) monsterName->SetText(page.name);
}

REGISTER_TYPE(GalleryWindowDataComponent, Behaviour);

void GalleryWindowDataComponent::Describe(Type<GalleryWindowDataComponent>& type) {
#define FIELD(name) Field(#name, &GalleryWindowDataComponent::name)
  type.FIELD(CardImage).FIELD(NameText).FIELD(CDText).FIELD(TirrakText).FIELD(HpText);
  type.FIELD(IntroductionText).FIELD(EmptyHint).FIELD(ListScrollRect).FIELD(ItemGameObject);
  type.FIELD(CloseButton).FIELD(CharacterButton).FIELD(ArchonButton).FIELD(BestiaryButton);
  type.FIELD(WeaponButton).FIELD(ArtifactButton).FIELD(SwitchIntroducionToggle);
#undef FIELD
  type.Method("SwitchIntroduction", &GalleryWindowDataComponent::SwitchIntroduction);
}

void GalleryWindowDataComponent::InitComponent(GalleryWindow& target) {
  // Must be set before SwitchIntroduction can be called, since that goes through this pointer
  // unchecked.
  mWindow = &target;
  target.AddButtonClickListener(CloseButton, &GalleryWindow::OnCloseButtonClick);
  target.AddButtonClickListener(CharacterButton, &GalleryWindow::ShowCharacter);
  target.AddButtonClickListener(ArchonButton, &GalleryWindow::ShowArchon);
  target.AddButtonClickListener(BestiaryButton, &GalleryWindow::ShowMonster);
  target.AddButtonClickListener(WeaponButton, &GalleryWindow::ShowWeapon);
  target.AddButtonClickListener(ArtifactButton, &GalleryWindow::ShowArtifact);
}

void GalleryWindowDataComponent::SwitchIntroduction() { mWindow->SwitchIntroduction(); }

void GalleryWindow::OnAwake() {
  // The component comes first: the listeners and the item pool below are both set up from its
  // references.
  dataCompt = gameObject->Get<GalleryWindowDataComponent>();
  dataCompt->InitComponent(*this);
  WindowBase::OnAwake();
  InitPool(dataCompt->ItemGameObject);
}

void GalleryWindow::OnShow() {
  WindowBase::OnShow();
  // The gallery can also be opened during a level, which then has to stand still behind it.
  if (InLevel()) PauseLevel();
}

void GalleryWindow::ShowKind(GalleryType kind) {
  galleryType_ = kind;
  const GalleryWindowDataComponent& ui = *dataCompt;
  // The order must match GalleryType, because the index is compared with the enum's value: Weapon
  // is 3 and marks the fourth tab.
  const Ref<Button> tabs[] = {ui.CharacterButton, ui.ArchonButton, ui.BestiaryButton,
                              ui.WeaponButton, ui.ArtifactButton};
  for (int i = 0; i < Count(tabs); ++i) SetMarked(tabs[i]->object(), i == static_cast<int>(kind));
  UpdateItem();
}

void GalleryWindow::UpdateItem() {
  // Comes before the check for an empty table, so that the items of the previous kind are gone in
  // that case too.
  ReturnAllItem();
  const auto [pages, owned] = CollectionOf(galleryType_);
  if (pages.empty()) return ShowVoidInfo();

  // The details appear as soon as anything of this kind is owned, even if the page on show is not
  // one of the owned ones.
  HideOrShowInfo(!owned.empty());
  for (const GalleryPage& page : pages) {
    // The page is captured by value, because the collected pages end with this function while the
    // items stay clickable.
    const auto show = [this, page] { ShowInfo(page); };
    GetItem(page.name, show)->Get<GalleryItem>()->Show(page, ShowsCharacters());
  }
  ShowInfo(pages.front());
  // ShowInfo has just stored the first page in page_, so the marked item is the one whose details
  // are shown. Items are found by the name they were created under.
  MarkItem(page_.name);
  dataCompt->ListScrollRect->ScrollToTop();
}

void GalleryWindow::SwitchIntroduction() {
  // Monster and gear pages have no detailed introduction, so switching would only blank the text.
  if (!ShowsCharacters()) return;
  isDataNow_ = !isDataNow_;
  dataCompt->IntroductionText->SetText(isDataNow_ ? page_.detailedIntroduction
                                                  : page_.introduction);
}

bool GalleryWindow::ShowsCharacters() const {
  return galleryType_ == GalleryType::Character || galleryType_ == GalleryType::Archon;
}

Ref<GalleryItem> GalleryWindow::DetailCard() const {
  return dataCompt->CardImage->object()->ChildAt(0)->Get<GalleryItem>();
}

void GalleryWindow::HideOrShowInfo(bool owned) {
  const GalleryWindowDataComponent& ui = *dataCompt;
  UIAgent::SetVisible(ui.CardImage, owned);
  for (const auto& text : {ui.NameText, ui.CDText, ui.TirrakText, ui.HpText, ui.IntroductionText}) {
    UIAgent::SetVisible(text, owned);
  }
  // Needs both conditions: something owned, and a kind that has a second introduction.
  UIAgent::SetVisible(ui.SwitchIntroducionToggle, owned && ShowsCharacters());
  ui.EmptyHint->SetActive(!owned);
}

void GalleryWindow::ShowInfo(const GalleryPage& page) {
  const GalleryWindowDataComponent& ui = *dataCompt;
  page_ = page;
  // Each page opens on its short introduction. The flag and the toggle are reset together, or the
  // next switch would show the opposite of what the toggle says.
  isDataNow_ = false;
  ui.SwitchIntroducionToggle->SetOnQuietly(false);
  ui.NameText->SetText(page.name);
  ui.IntroductionText->SetText(page.introduction);
  // The array always has three entries, so indexing holds even for a blank page, and empty ones
  // clear the figures of the page before.
  ui.CDText->SetText(page.figures[0]);
  ui.TirrakText->SetText(page.figures[1]);
  ui.HpText->SetText(page.figures[2]);

  const Ref<GalleryItem> card = DetailCard();
  card->Show(page, ShowsCharacters());
  // Set on every call because the one detail card serves all kinds; otherwise a monster shown
  // after a weapon would keep the gear's offset.
  card->monster->SetLocalPosition(galleryType_ == GalleryType::Monster ? Vec2{} : kGearPosition);
}

void GalleryWindow::ShowVoidInfo() {
  // A blank page clears the texts, but showing it also activates one layout of the card. Both are
  // therefore switched off afterwards, not before.
  ShowInfo({});
  DetailCard()->charactar->SetActive(false);
  DetailCard()->monster->SetActive(false);
}

}  // namespace tupsanor
