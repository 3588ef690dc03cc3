// A unit's coming into being: as a card's preview, and placed on a cell.
#include "characters/character.h"

#include "battle/grid.h"
#include "battle/player_manager.h"
#include "characters/character_registry.h"
#include "characters/slash_range.h"
#include "hitboxes/effect.h"
#include "hud/selection.h"
#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/tables.h"

namespace tupsanor {

REGISTER_TYPE(角色基类, AuraBearer);
REGISTER_TYPE(召唤物基类, 角色基类);

namespace {

constexpr Color kGhost{1, 1, 1, 0.6f};
constexpr Color kUnseen{1, 1, 1, 0};
constexpr Color kShadow{0, 0, 0, 0.5f};

bool ModelsChosen() { return PlayerManager::Instance()->charaModeSwitch; }

}  // namespace

void 角色基类::Describe(Type<角色基类>& type) {
  type.Field("普攻间隔", &角色基类::普攻间隔).Field("E冷却", &角色基类::E冷却);
  type.Field("MaxHp", &角色基类::MaxHp).Field("Detectors", &角色基类::Detectors);
  type.Field("HealthBarOff", &角色基类::HealthBarOff);
  type.Field("HaveHealthBar", &角色基类::HaveHealthBar);
  type.Field("HaveElementLogoColumn", &角色基类::HaveElementLogoColumn);
  type.Watch("hp", &角色基类::hp_).Watch("actMaxHp", &角色基类::actMaxHp);
  type.Watch("row", &角色基类::Row).Watch("placed", &角色基类::placed);
  type.Watch("isDazed", &角色基类::isDazed).Watch("isFrozing", &角色基类::isFrozing);
  type.Watch("isFlying", &角色基类::isFlying).Watch("isQing", &角色基类::isQing);
  type.Method("ElementalBurst", &角色基类::ElementalBurst).Method("Dazed", &角色基类::Dazed);
  type.Method("Dead", &角色基类::Dead).Method("Shake", &角色基类::Shake);
}

void 角色基类::InitForAll() {
  sortingGroup = object()->GetInChildren<SortingGroup>(true);
  // Runs both for the preview and for the placement, so the list is rebuilt rather than extended.
  sps.clear();
  if (sortingGroup) sps = sortingGroup->object()->GetAllInChildren<SpriteRenderer>(true);
  sp = Get<SpriteRenderer>();
  if (sp) sps.push_back(sp);
  animator = Get<Animator>();
  collider_ = Get<Collider>();
  shadow = Child("shadow")->Get<SpriteRenderer>();

  isDead_ = isHiding = isDazed = isFrozing = false;
  canBeRetreated = true;
  if (ObjectName() == "Quibsen") object()->Move({0, -0.25f});
}

void 角色基类::InitForCardCreate(bool inGrid, Vec2 pos, bool translucent) {
  placed = false;
  object()->name = WithoutClone(ObjectName());
  SetPosition(pos);
  InitForAll();
  collider_->SetEnabled(false);
  shadow->color = kClear;

  if (inGrid) {
    // The cell has to be set before the sorting, because Row() gives -1 without one.
    SetCurrGrid(网格管理器::Instance()->GetGridByWorldPos(Position()));
    SortAt(SortingLayer::Akuma, RowOrder(Row()));
    if (translucent) Tint(kGhost);
  } else {
    SortAt(SortingLayer::UI, SortingOrder());
  }
  // A unit that lacks the model or the flat picture has nothing to switch between and keeps what
  // it has.
  if (!sortingGroup || !sp) return;
  sortingGroup->SetActive(ModelsChosen());
  if (ModelsChosen()) sp->color = kUnseen;
}

void 角色基类::SwitchMode() {
  if (!sortingGroup || !sp) return;
  sortingGroup->SetActive(ModelsChosen());
  // The flat picture is hidden by making it transparent; its renderer stays on.
  sp->color = ModelsChosen() ? kUnseen : kWhite;
  // The line above has overwritten the colour of the flat picture, so a frozen unit is tinted
  // again.
  if (isFrozing) Recolor(kWhite, kFrozen);
}

// Turns a preview or a pooled unit into a live one. The order matters: InitForAll finds the parts
// that ResetState then touches, and SetBuff comes after TakeRow and ResetState, so that it works
// from the new row and artifact and its results are not wiped.
void 角色基类::InitForPlace(Ref<网格> grid, const CharInfoItem* charInfo) {
  placed = true;
  ++lives_;
  object()->name = WithoutClone(ObjectName());
  const Ref<角色管理器> registry = 角色管理器::Instance();
  registry->AddCharacter(this);
  registry->OnClickCard.Add(this, &角色基类::OnClickCard);
  registry->OnCancelCard.Add(this, &角色基类::OnCancelCard);
  TakeRow(charInfo);
  InitForAll();
  ResetState();
  JoinCell(grid);

  if (!Contains(AudioManager::Instance()->LvVoices, ObjectName() + "放置")) PlayVoice("放置");
  atkSpeedBonus_Water = 1;  // wading slows it only from its second attack on
  SetBuff();
  OnInitForPlace();
  // OnInitForPlace may already have ended the unit's life; it must not start attacking then.
  if (isDead_) return;

  StartAttackCoroutine();
  // The qualified name calls the base version even where a class overrides it.
  角色基类::CancelSelection();
  CheckWater();
  CheckHeight();
  if (Drowns()) Every(1, 1, &角色基类::DeepWater);
}

void 角色基类::TakeRow(const CharInfoItem* charInfo) {
  charInfoItem = charInfo;
  // Without a row, as for the traveller, the unit keeps its own MaxHp, QEnergy and artifact.
  if (charInfo) {
    MaxHp = static_cast<float>(charInfo->MaxHp);
    QEnergy = charInfo->QEnergy;
    artifact = Bag().ArtifactOf(charInfo->Name);
  }
  actMaxHp = hp_ = MaxHp;
}

// Forgets whatever an earlier life, or its time as a preview, has left behind.
void 角色基类::ResetState() {
  isFlying = isFrozingByIce = isQing = false;
  timer_E = coldValue_ = 0;
  attackNum = elementTimer = 0;
  atkSpeed = 1;
  ElementDamageBonus = NeutralElementBonus();
  gear_ = {};
  buffs.clear();
  BonusSetting.clear();
  shields.Clear();
  elementsOnBody.clear();

  // The preview had switched the collider off and cleared the shadow; both come back here and
  // below.
  collider_->SetEnabled(true);
  animator->speed = 1;
  highlights_ = {};
  SetFlash(0);
  Tint(kWhite);
  // Comes after the tint, since it decides the final colour of the flat picture and hides it when
  // models are chosen.
  SwitchMode();
  shadow->color = kShadow;
}

void 角色基类::JoinCell(Ref<网格> grid) {
  SetPosition(grid->position);
  // RowOrder gives 401 for row 0 and 201 for row 2, so lower rows are drawn in front. The gap of
  // 100 leaves room for a ripple or an effect at one above its unit.
  SortAt(SortingLayer::Akuma, RowOrder(grid->Row()));
  SetCurrGrid(grid);
  // A boat or flower is entered twice: in a field of its own, and below in currCharacter with the
  // other units.
  if (IsBoat()) {
    grid->haveOstrubel = true;
    grid->ostrubel = this;
  }
  if (IsFlower()) {
    grid->havePruvell = true;
    grid->pruvell = this;
  }
  // The traveller gets the cell but is not listed in it here, so a loop over currCharacter cannot
  // count on finding him.
  if (!IsTraveller()) grid->currCharacter.push_back(this);
}

void 角色基类::PlayVoice(std::string_view line) const {
  const std::string path = fmt::format("音频/角色语音/{}{}", ObjectName(), line);
  // A unit without a recording for this line just stays silent.
  if (const auto* clip = LoadResource<AudioClip>(path)) {
    AudioManager::Instance()->PlayVoice(clip, 0.7f);
  }
}

void 角色基类::CancelSelection() { CharaSelectionManager::Instance()->CancelSelection(this); }

void 角色基类::PlayState(std::string_view state, float fade) { animator->CrossFade(state, fade); }

void 角色基类::PlayOwnState(std::string_view suffix, float fade) {
  PlayState(ObjectName() + std::string(suffix), fade);
}

void 角色基类::Gesture(std::string_view suffix) {
  // A held unit keeps its present pose, so a gesture cannot break a freeze or a stun on screen.
  if (!IsHeld()) PlayOwnState(suffix, 0.05f);
}

void 角色基类::DrawInFront(效果物体基类& picture) const {
  // The picture must carry a SortingGroup, as the result is used unchecked.
  picture.Get<SortingGroup>()->sortingOrder = SortingOrder() + 1;
}

int 角色基类::SortingOrder() const {
  // SortAt gives the model and the flat picture the same order, so the model's can speak for both;
  // a unit with neither reports 0.
  if (sortingGroup) return sortingGroup->sortingOrder;
  return sp ? sp->sortingOrder : 0;
}

void 角色基类::SetSortingOrder(int order) { SortAt(SortingLayer::Akuma, order); }

void 角色基类::SortAt(SortingLayer layer, int order) {
  if (sortingGroup) sortingGroup->SortAt(layer, order);
  if (sp) sp->SortAt(layer, order);
  if (ripple) ripple->Get<SpriteRenderer>()->SortAt(layer, order + 1);
}

}  // namespace tupsanor
