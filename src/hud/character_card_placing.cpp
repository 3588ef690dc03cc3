// A card in hand: its preview and ghost, where it may go, and its playing.
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "hud/burst_icon.h"
#include "hud/character_card.h"
#include "hud/conveyor_belt.h"
#include "hud/field_input.h"
#include "hud/retreat_button.h"
#include "hud/ui_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

// A pointer this far or farther from the cell's position counts as off it, so a distance of
// exactly 1 is refused.
constexpr float kDropRadius = 1;
constexpr float kRefusalSeconds = 5;

// Empties the reference before it ends the unit, so a second call on the same reference does
// nothing.
void Dismiss(Ref<角色基类>& preview) {
  if (const Ref<角色基类> unit = std::exchange(preview, nullptr)) unit->Dead(false);
}

// A unit that hovers or flies makes no splash, and haveOstrubel keeps the others dry unless the
// unit is itself a boat.
bool Splashes(const 角色基类& unit, const 网格& grid) {
  if (unit.HoversOverWater() || unit.isFlying || !grid.IsOpenWater()) return false;
  return !grid.haveOstrubel || unit.IsBoat();
}

}  // namespace

bool 角色卡片::ShortcutPressed() const {
  // The tenth card answers to the digit 0, since 10 % 10 is 0. A card outside the bar has orderNum
  // 0 and answers to no key.
  return orderNum > 0 && Input::Pressed(DigitKey(orderNum % 10));
}

void 角色卡片::EnterWantPlace() {
  if (!LevelManager::Deploying()) return;
  PlayEFAudio(Conf().点击卡片);
  const Ref<UIManager> ui = UIManager::Instance();
  if (cardState_ != CardState::CanPlace) {
    // NoBoth gets the cooldown notice too; the cost is named only when it is the sole obstacle.
    const char* reason = cardState_ == CardState::NoTirrak ? "Tirrak不足" : "冷却中";
    return ui->ShowNotice(reason, kRefusalSeconds, false);
  }
  // SetWantPlace returns early when nothing changes, so a card already in hand has to be let go
  // first to start with a fresh preview.
  CancelPlace();
  SetWantPlace(true);
  // FollowPointer drops the card as soon as either of these is in use, so both have to be called
  // off here.
  ui->TuvrikRetreat->Cancel();
  ui->ElementalBurstIcon->Cancel();
}

void 角色卡片::SetWantPlace(bool value) {
  // Without this a repeated call would make a second preview over the first and raise the event
  // again.
  if (value == wantPlace_) return;
  const Ref<UIManager> ui = UIManager::Instance();
  if (value) {
    ui->SetCurrCard(this);
    character_ = Instantiate<角色基类>(Conf().Character.at(charInfoItem->Id));
    character_->InitForCardCreate(false, {}, false);
    character_->SetPosition(Input::MouseWorldPosition());
  } else {
    // After Deploy character_ is already null, so this ends a preview but never the unit that was
    // just placed.
    Dismiss(character_);
    Dismiss(charInGrid_);
  }
  wantPlace_ = value;
  ui->mouseState = value ? MouseState::Card : MouseState::Normal;
  (value ? 角色管理器::Instance()->OnClickCard : 角色管理器::Instance()->OnCancelCard).Raise();
}

// The second step runs even if this card is not in hand: the interface's current card is cleared
// whichever card it was.
void 角色卡片::CancelPlace() {
  SetWantPlace(false);
  UIManager::Instance()->SetCurrCard(nullptr);
}

void 角色卡片::PutBack() {
  PlayEFAudio(Conf().放回卡片);
  CancelPlace();
}

// Needs the card in hand, since character_ is used without a check. The ghost is updated only if
// no button ended the placing; otherwise a new one would appear after CancelPlace had dismissed
// it. When both buttons go down in one frame, the left one counts.
void 角色卡片::FollowPointer() {
  const Ref<UIManager> ui = UIManager::Instance();
  if (ui->TuvrikRetreat->IsUsing() || ui->ElementalBurstIcon->IsUsing()) return CancelPlace();

  const Vec2 point = Input::MouseWorldPosition();
  character_->SetPosition(point);
  if (FieldPressed()) return DropAt(point);
  if (Input::Pressed(MouseButton::Right)) return PutBack();
  ShowGhost(Check(point));
}

// The placing may have been cancelled or finished before the drag ends, hence the look at
// wantPlace_.
void 角色卡片::OnEndDrag(const PointerEvent& event) {
  if (wantPlace_ && LevelManager::Deploying()) DropAt(event.world);
}

void 角色卡片::DropAt(Vec2 point) {
  if (const Ref<网格> target = Check(point)) return PlaceChar(target);
  PutBack();
}

void 角色卡片::ShowGhost(Ref<网格> grid) {
  if (!grid) return Dismiss(charInGrid_);
  const bool fresh = !charInGrid_;
  if (fresh) charInGrid_ = Spawn<角色基类>(Conf().Character.at(charInfoItem->Id));
  // One ghost serves for the whole placing. It is set up again only when it is new or its cell has
  // changed, not in each frame.
  if (fresh || charInGrid_->currGrid != grid) {
    charInGrid_->InitForCardCreate(true, grid->position, true);
  }
}

// Unless canStack is set, HasRoomOn reads the preview, so call this only while the card is in
// hand. Stacking waives the question of room, but not canPlace or the terrain. A full cell still
// counts if it holds a unit to bandage.
Ref<网格> 角色卡片::Check(Vec2 mousePoint) const {
  const Ref<网格> grid = 网格管理器::Instance()->GetGridByWorldPos(mousePoint);
  if (Distance(mousePoint, grid->position) >= kDropRadius) return nullptr;
  if (!grid->canPlace || !SuitsTerrain(*grid)) return nullptr;
  return canStack || HasRoomOn(*grid) || BandageTarget(*grid) ? grid : nullptr;
}

// The unit of the card's own kind that it would heal instead of placing another.
Ref<角色基类> 角色卡片::BandageTarget(const 网格& grid) const {
  const std::string& name = charInfoItem->Name;
  if (!Contains(PlayerManager::Instance()->BandageCard, name)) return nullptr;
  if (!Contains(Bag().currGoods, "Drazhul骑士包扎术")) return nullptr;
  Ref<角色基类> found;
  for (const Ref<角色基类>& unit : grid.currCharacter) {
    // With several units of that name on the cell, the last one in the list is taken.
    if (unit->ObjectName() == name) found = unit;
  }
  return found;
}

// A barrier blocks everything. A platform then asks only for haveOstrubel to be false. Any other
// unit fits on an empty cell or beside a single unit that is the cell's ostrubel or pruvell; two
// units already make it full.
bool 角色卡片::HasRoomOn(const 网格& grid) const {
  if (!grid.currBarrier.empty()) return false;
  if (character_->IsPlatform()) return !grid.haveOstrubel;
  const auto& units = grid.currCharacter;
  if (units.size() != 1) return units.empty();
  return units.front() == grid.ostrubel || units.front() == grid.pruvell;
}

bool 角色卡片::SuitsTerrain(const 网格& grid) const {
  // Comes before the exception by name below, so even those cards cannot go on Air.
  if (grid.Type == GridType::Air) return false;
  if (Contains(ObjectName(), "Cledrix")) return true;
  if (cardGridTpye == CardGridTpye::OnlyWater) return grid.IsWater();
  if (cardGridTpye == CardGridTpye::OnlyLand) return !grid.IsWater();
  return grid.Type != GridType::DeepWater || grid.haveOstrubel || grid.haveIce;
}

void 角色卡片::PlaceChar(Ref<网格> grid) {
  const Ref<角色基类> patient = BandageTarget(*grid);
  if (patient && patient->Hp() > 0) {
    const float missing = patient->actMaxHp - patient->Hp();
    // Nothing to heal: the card goes back without cost or cooldown, because Pay is not reached.
    if (missing <= 0) return CancelPlace();
    patient->Treat(missing, character_);
    patient->OnBandaged();
  } else {
    Deploy(grid);
  }
  // Has to follow Treat, which is handed the preview that this dismisses.
  CancelPlace();
  Pay();
  PlayEFAudio(Conf().角色放置);
  if (PlayerManager::Instance()->InMode("传送带")) {
    // This destroys the slot that holds the card, so it comes after everything else that uses the
    // card.
    UIManager::Instance()->ConveyerBelt->RemoveCard(this);
  }
}

// The preview becomes the placed character.
void 角色卡片::Deploy(Ref<网格> grid) {
  // Taking the unit out of character_ keeps the CancelPlace that follows in PlaceChar from ending
  // it as a mere preview.
  const Ref<角色基类> unit = std::exchange(character_, nullptr);
  unit->actTirrakNum = actTirrak;
  unit->InitForPlace(grid, charInfoItem);
  ShowEffect(Conf().放置特效, grid->position);
  if (Splashes(*unit, *grid)) PlayEFAudio(Conf().角色入水);
}

// The change of the purse is what starts the cooldown.
void 角色卡片::Pay() {
  // Cleared before the purse changes, so that what reacts to the change finds the card no longer
  // ready.
  cdOk_ = false;
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->SetTirrakNum(player->TirrakNum() - actTirrak);
  Buff管理器::Instance()->艺术投资(actTirrak);
}

}  // namespace tupsanor
