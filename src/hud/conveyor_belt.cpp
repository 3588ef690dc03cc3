/*
 * Deals cards at a fixed interval and slides them left until each rests at the edge or against the
 * one ahead. A timer runs Deal, which picks a row id, puts a new slot just beyond the right end
 * and appends it to CurrCards. Update moves those slots in every frame, so the gap left by
 * RemoveCard closes by itself.
 */
#include "hud/conveyor_belt.h"

#include "battle/level_manager.h"
#include "battle/mode_manager.h"
#include "hud/character_card.h"
#include "platform/platform.h"
#include "platform/ui/rect.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr float kFirstCardDelay = 5;
constexpr float kCardInterval = 6;
constexpr int kCapacity = 10;

float HalfWidth(const Object& slot) { return Rect::Of(slot)->Width() / 2; }
float LeftEdge(const Object& slot) { return slot.LocalPosition().x - HalfWidth(slot); }

}  // namespace

REGISTER_TYPE(传送带, CardTray);

void 传送带::Describe(Type<传送带>& type) {
  type.Field("contentRectTransform", &传送带::contentRectTransform)
      .Field("cardSpeed", &传送带::cardSpeed)
      .Field("spacing", &传送带::spacing)
      .Method("CreateAppointedCard", &传送带::CreateAppointedCard);
}

void 传送带::StartCreateCards() { Every(kFirstCardDelay, kCardInterval, &传送带::Deal); }

void 传送带::Deal() {
  const int capacity = LevelManager::Instance()->currLevelName == "怒而失智" ? 1 : kCapacity;
  // A full belt skips this turn. An appointed id is kept for a later one, since it is used up only
  // below.
  if (Count(CurrCards) >= capacity) return;
  std::optional<int> id = SelectWeightedCardIndex(ModeManager::Instance()->conveyerBeltLevelInfo);
  // The appointed id replaces the draw, even an empty one, and is reset so that it serves once.
  if (appointedId != -1) id = std::exchange(appointedId, -1);
  if (!id) return;

  const Ref<Object> slot = Instantiate(Conf().空白卡片, {.parent = CardsGroup});
  const Vec2 content = contentRectTransform->Size();
  // With a content width of 600, a half width of 40 and a spacing of 2 the centre starts at 642,
  // so the left edge is at 602.
  slot->SetLocalPosition({content.x + HalfWidth(*slot) + spacing, -content.y / 2});
  角色卡片::Create(CharRows().at(*id), slot);
  CurrCards.push_back(slot);
}

std::optional<int> 传送带::SelectWeightedCardIndex(
    const std::vector<ConveyerBeltLevelItem>& levels) {
  const auto level = std::ranges::find(levels, LevelManager::Instance()->currLevelName,
                                       &ConveyerBeltLevelItem::levelName);
  if (level == levels.end()) return {};
  int total = 0;
  for (const ConveyerBeltItem& item : level->conveyerBeltInfo) total += ToInt(item.weight);

  int draw = RandomInt(0, total);
  for (const ConveyerBeltItem& item : level->conveyerBeltInfo) {
    // Each item owns as many draws as its weight. With weights 3 and 1, draws 0 to 2 fall below
    // zero at the first item and 3 at the second. A weight of 0 is never picked.
    draw -= ToInt(item.weight);
    if (draw >= 0) continue;
    const CharInfoItem* row = FindChar(item.cardName);
    return row ? row->Id : 0;
  }
  return {};
}

void 传送带::RemoveCard(Ref<角色卡片> card) {
  const Ref<Object> slot = card->object()->Parent();
  // The slot leaves the list before it is destroyed, so Update does not meet it again; a card
  // whose slot is not on the belt is left alone.
  if (RemoveFirst(CurrCards, slot)) slot->Destroy();
}

bool 传送带::IsOutOfBounds(const Object& slot) const { return LeftEdge(slot) <= 0; }

bool 传送带::IsCollidingWithOtherCards(const Object& slot) const {
  const float left = LeftEdge(slot);
  return std::ranges::any_of(CurrCards, [&](const Ref<Object>& other) {
    const float x = other->LocalPosition().x;
    // Only a slot whose centre lies at or left of this one's left edge can block it. One centred
    // at 40 with half width 40 and spacing 2 blocks left edges from 40 to 82.
    return other.get() != &slot && x <= left && left <= x + HalfWidth(*other) + spacing;
  });
}

void 传送带::Update() {
  CardTray::Update();
  // The oldest slots move first, so those behind are checked against positions already updated in
  // this frame.
  for (const Ref<Object>& slot : CurrCards) {
    if (IsOutOfBounds(*slot) || IsCollidingWithOtherCards(*slot)) continue;
    slot->SetLocalPosition(slot->LocalPosition() - Vec2{cardSpeed * Time::Delta(), 0});
  }
}

}  // namespace tupsanor
