// The pool of cards and the details of one. Artifact sets and god cards are in team_panel_gear.cpp.
#include "hud/team_panel.h"

#include "battle/level_manager.h"
#include "battle/mode_manager.h"
#include "battle/player_manager.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr float kPanelX = 4;
constexpr float kHiddenGap = 20;

}  // namespace

REGISTER_TYPE(队伍配置面板, Behaviour);

void 队伍配置面板::Describe(Type<队伍配置面板>& type) {
  using P = 队伍配置面板;
#define FIELD(name) Field(#name, &P::name)
  type.FIELD(Group).FIELD(image).FIELD(Name).FIELD(Introduction).FIELD(CD).FIELD(Tirrak).FIELD(Hp);
  type.FIELD(牌背)
      .FIELD(ChooseArtifactButton)
      .FIELD(ChooseArtifactImage)
      .FIELD(ChooseArtifactPanel);
  type.FIELD(stateText).FIELD(archonButton).FIELD(archonButtonImage).FIELD(archonPanel);
#undef FIELD
  type.Watch("isMoving", &P::isMoving).Watch("isArtifactState", &P::isArtifactState);
  type.Method("ChooseLastCards", &P::ChooseLastCards)
      .Method("SwitchState", &P::SwitchState)
      .Method("ChooseArtifact", &P::ChooseArtifact)
      .Method("SetArtifact", &P::SetArtifact)
      .Method("ChooseArchon", &P::ChooseArchon)
      .Method("SetArchon", &P::SetArchon);
}

// The slots are named by row id because Slot finds them by that name; until they exist,
// UpdateCards has nowhere to put a card.
void 队伍配置面板::Start() {
  for (const CharInfoItem& row : CharRows()) {
    Instantiate(Conf().空白卡片, {.parent = Group})->name = fmt::format("Card{}", row.Id);
  }
}

// Opening and closing both drop the selection and blank the details. The old slide is stopped
// before the new one runs, or two routines would pull the panel towards different targets.
void 队伍配置面板::Show(bool isShow) {
  charInfoItem = nullptr;
  ResetGear();
  image->SetSprite(牌背);
  for (const Ref<Text>& text : {Name, Tirrak, CD, Hp}) text->SetText("");
  Introduction->SetText("点击卡片查看详细信息");
  slide_.Stop();
  slide_ = Run(Slide(isShow));
}

// Out of sight the panel is transparent too, so that a window that grows does not uncover it.
Routine 队伍配置面板::Slide(bool isShow) {
  const Ref<CanvasGroup> look = Get<CanvasGroup>();
  const float canvas = object()->Parent()->Get<Rect>()->Height();
  const float own = Get<Rect>()->Height();
  // With a centred pivot, a canvas 1080 high and a panel 900 high, the panel rests at y = 90 with
  // its top on the canvas edge, and hides at y = -1010 with its top 20 below the lower edge.
  const Vec2 hidden{kPanelX, -(canvas + own) / 2 - kHiddenGap};
  const Vec2 target = isShow ? Vec2{kPanelX, (canvas - own) / 2} : hidden;
  // Alpha 0 means the panel is fully away, so it starts from the hidden place for the present
  // canvas height. A slide cut short leaves alpha at 1, and the next one goes on from there.
  if (look->Alpha() == 0) object()->SetLocalPosition(hidden);
  if (isShow) look->SetAlpha(1);
  look->blocks = isShow;

  isMoving = true;
  // With a duration of 0 the loop is skipped and the panel jumps to its target.
  const float duration = GameManager::Instance()->test ? 0 : 1;
  for (float elapsed = 0; elapsed < duration;) {
    // Lerp starts from the current place, not from where the slide began, so the panel nears the
    // target well before the time is up; the assignment after the loop covers the rest.
    object()->SetLocalPosition(Lerp(object()->LocalPosition(), target, elapsed / duration));
    // At a time scale of 0 game time stands still, so real time drives the slide.
    elapsed += Time::Scale() > 0 ? Time::Delta() : Time::RealDelta();
    co_await NextFrame();
  }
  object()->SetLocalPosition(target);
  isMoving = false;
  if (!isShow) look->SetAlpha(0);
}

void 队伍配置面板::UpdateCards() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->NewCards.clear();  // the picks of a team phase that was left
  std::vector<int> lent;
  if (player->InMode("因敌制宜")) lent = ModeManager::Instance()->SetCards();
  for (const CharInfoItem& row : CharRows()) {
    if (!Contains(Bag().currCharacter, row.Name) && !Contains(lent, row.Id)) continue;
    if (const Ref<Object> slot = Slot(row.Id)) 角色卡片::Create(row, slot);
  }
  ListGear();
}

Ref<Object> 队伍配置面板::Slot(int id) const { return Group->Child(fmt::format("Card{}", id)); }

// Null when the slot is missing or holds no card, which callers must check.
Ref<角色卡片> 队伍配置面板::CardInPool(int id) const {
  const Ref<Object> slot = Slot(id);
  return slot ? slot->GetInChildren<角色卡片>() : nullptr;
}

// The row is kept by pointer, so it must outlive the selection. It is set before
// UpdateArtifactLine, which reads it unchecked.
void 队伍配置面板::UpdateShowPanel(const Sprite* sprite, const CharInfoItem& row) {
  charInfoItem = &row;
  image->SetSprite(sprite);
  Name->SetText(row.Name);
  Introduction->SetText(row.Introduction);
  CD->SetText(fmt::format("冷却时间：{}秒", row.CD));
  Tirrak->SetText(fmt::format("消耗Tirrak：{}", row.Tirrak));
  Hp->SetText(fmt::format("最大生命值：{}", row.MaxHp));
  UpdateArtifactLine();
}

void 队伍配置面板::ChooseCardsByLevel(const std::vector<int>& ids) {
  for (const int id : ids) {
    const Ref<角色卡片> card = CardInPool(id);
    if (!card) continue;
    card->SetCanChoose(true);
    card->AddCard(false);
    card->SetCanChoose(false);
    card->isLocked = true;
  }
}

void 队伍配置面板::ChooseLastCards() {
  const std::vector<int>& last = PlayerManager::Instance()->LastCards;
  if (last.empty()) return UIManager::Instance()->ShowNotice("上一轮选卡为空");
  // The bar is emptied first, so that the last round's picks replace the present ones instead of
  // joining them. Ids without a card in the pool are skipped.
  RemoveAllCards();
  for (const int id : last) {
    if (const Ref<角色卡片> card = CardInPool(id)) card->AddCard(true);
  }
}

void 队伍配置面板::RemoveAllCards() {
  PlayEFAudio(Conf().点击卡片);
  // A copy of the list, so that the loop stays valid if RemoveCard changes ChosenCards. The card
  // added last goes first.
  const std::vector<Ref<角色卡片>> cards = UIManager::Instance()->CardBar->ChosenCards;
  for (auto card = cards.rbegin(); card != cards.rend(); ++card) (*card)->RemoveCard(true);
}

}  // namespace tupsanor
