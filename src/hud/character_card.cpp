// A card's cost and cooldown, and what the pointer and the keys do with it.
#include "hud/character_card.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "hud/card_bar.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr float kGalleryScale = 2.57f;
constexpr float kLevelScale = 0.85f;
constexpr float kCooldownStep = 0.1f;
// A card with a CD of 15 begins the level with 10 seconds still to wait.
constexpr float kOpeningShare = 2.f / 3;
constexpr Color kDimmed{0.7f, 0.7f, 0.7f, 1};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

REGISTER_TYPE(角色卡片, Behaviour);

void 角色卡片::Describe(Type<角色卡片>& type) {
  type.Field("CDMark", &角色卡片::CDMark)
      .Field("TimeMark", &角色卡片::TimeMark)
      .Field("Image", &角色卡片::Image)
      .Field("TirrakNum", &角色卡片::TirrakNum)
      .Field("canStack", &角色卡片::canStack)
      .Field("isEconomic", &角色卡片::isEconomic)
      .Field("isFunctional", &角色卡片::isFunctional)
      .Field("isSingleUse", &角色卡片::isSingleUse)
      .Field("cardGridTpye", &角色卡片::cardGridTpye)
      .Field("numColor", &角色卡片::numColor)
      .Watch("cardState", &角色卡片::cardState_)
      .Watch("orderNum", &角色卡片::orderNum)
      .Watch("actTirrak", &角色卡片::actTirrak)
      .Watch("CDTimer", &角色卡片::CDTimer)
      .Watch("wantPlace", &角色卡片::wantPlace_)
      .Method("AddCard", &角色卡片::AddCard);
}

Ref<角色卡片> 角色卡片::Create(const CharInfoItem& row, Ref<Object> slot) {
  const auto card = Instantiate<角色卡片>(Conf().CharCard.at(row.Id), {.parent = slot});
  // The card keeps a pointer, so the row must outlive it. It is set before ReSetCdTirrak, which
  // reads it.
  card->charInfoItem = &row;
  card->AlignCard(slot);
  card->ReSetCdTirrak();
  return card;
}

void 角色卡片::Start() {
  // A card that Create did not make finds its row by its object name, so that name, less the clone
  // suffix and 卡片, must match a row.
  if (!charInfoItem) charInfoItem = FindChar(Replace(WithoutClone(ObjectName()), "卡片", ""));
  ReSetCdTirrak();
  if (Scenes::ActiveName() == "图鉴") object()->SetLocalScale(kGalleryScale);
  if (Scenes::ActiveName() == kLevelScene && !onClick) JoinLevel();
}

void 角色卡片::JoinLevel() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  const Ref<LevelManager> level = LevelManager::Instance();
  if (player->InMode("传送带")) HideCost();
  object()->SetLocalScale(kLevelScale);
  CheckState();
  player->AddTirrakNumUpdateActionLins(this, &角色卡片::CheckState);
  level->AddLevelStartActionLins(this, &角色卡片::OnLVStartAction);
  level->AddLevelPrepareActionLins(this, &角色卡片::CheckState);
  level->AddVictoryActionLins(this, &角色卡片::CancelPlace);
  level->AddLevelOverActionLins(this, &角色卡片::CancelPlace);
  UIManager::Instance()->CardBar->OnChoseCardUpdate.Add(this, &角色卡片::CheckIfCanChoose);
}

void 角色卡片::HideCost() {
  TirrakNum->SetText("");
  Child("Coin")->SetActive(false);
}

void 角色卡片::Update() {
  if (!LevelManager::Deploying()) return;
  if (ShortcutPressed()) EnterWantPlace();
  if (wantPlace_) FollowPointer();
}

void 角色卡片::OnClick(const PointerEvent&) {
  // A card with an onClick belongs to whoever set it: Start skips JoinLevel for it, and neither a
  // click nor a drag begins a placement.
  if (onClick) return onClick(*this);
  if (LevelManager::Instance()->CurrLVState() == LevelState::TeamConf) return ClickInTeamPhase();
  EnterWantPlace();
}

void 角色卡片::OnBeginDrag(const PointerEvent&) {
  if (!onClick) EnterWantPlace();
}

// Counts from the row each time, so repeated calls do not stack the reductions. The order matters:
// the fixed 15 replaces a CD already cut by 0.65, and the artifact then brings it to 13.5.
void 角色卡片::ReSetCdTirrak() {
  const std::string& name = charInfoItem->Name;
  actTirrak = charInfoItem->Tirrak;
  CD = float(charInfoItem->CD);
  if (Buff管理器::Has("开源节流")) actTirrak = ToInt(float(actTirrak) * 0.7f);
  if (Buff管理器::Has("妙手频出")) CD *= 0.65f;
  if (Buff管理器::Has("阵地转移") && name == "Sorquen·Balqueth") CD = 15;
  if (Bag().ArtifactOf(name) == "Jostrevik") CD *= 0.9f;
  TirrakNum->SetText(actTirrak);
}

void 角色卡片::SetCDOK(bool value) {
  cdOk_ = value;
  CheckState();
}

void 角色卡片::CheckState() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  const bool preparing = LevelManager::Instance()->CurrLVState() == LevelState::Prepare;
  if (UIManager::Instance()->noCDMode) cdOk_ = true;
  if (isSingleUse && preparing && player->InMode("坚不可摧")) {
    cdOk_ = false;
    cardState_ = CardState::NoCD;
    // Goes past SetState, whose CDEnter could start a cooldown; the card is covered without a
    // timer being started.
    return SetMasks(1, 1);
  }
  if (!LevelManager::Deploying()) return SetState(CardState::CanPlace);

  // In 传送带 mode the cost does not count, just as JoinLevel hides it.
  const bool isShort = !player->InMode("传送带") && player->TirrakNum() < actTirrak;
  if (cdOk_) return SetState(isShort ? CardState::NoTirrak : CardState::CanPlace);
  SetState(isShort ? CardState::NoBoth : CardState::NoCD);
}

void 角色卡片::SetState(CardState state) {
  cardState_ = state;
  const bool isShort = state == CardState::NoTirrak || state == CardState::NoBoth;
  Image->color = isShort ? kDimmed : kWhite;
  TirrakNum->color = isShort ? kRed : numColor;
  if (state == CardState::NoCD || state == CardState::NoBoth) return CDEnter();
  SetMasks(0, 0);
}

void 角色卡片::SetMasks(float whole, float time) {
  CDMark->SetFill(whole);
  TimeMark->SetFill(time);
}

void 角色卡片::CDEnter() {
  // CheckState can run many times during one cooldown, so a card that is already covered must not
  // start another.
  if (CDMark->Fill() > 0 || TimeMark->Fill() > 0) return;
  if (UIManager::Instance()->noCDMode || orderNum == 0) return;
  SetMasks(1, 1);
  Run(CoolDown(1));
}

Routine 角色卡片::CoolDown(float share) {
  // A timer above zero belongs to a cooldown still running; a second one would drain the mark
  // twice as fast.
  if (CDTimer > 0 || UIManager::Instance()->noCDMode) co_return;
  // The part of the mark that goes with each tick: with a CD of 10, 0.01 every 0.1 seconds. A CD
  // of 0 gives 1 instead of a division by zero, and the loop still runs for one tick.
  const float step = CD > 0 ? kCooldownStep / CD : 1;
  for (CDTimer = CD * share; CDTimer >= 0; CDTimer -= kCooldownStep) {
    co_await Seconds(kCooldownStep);
    TimeMark->SetFill(TimeMark->Fill() - step);
  }
  CDTimer = 0;
  // This leads through CheckState to SetState, which clears the masks once the state is CanPlace
  // or NoTirrak.
  SetCDOK(true);
}

void 角色卡片::OnLVStartAction() {
  if (orderNum == 0) return;
  ReSetCdTirrak();  // the team phase may have changed its artifact set
  if (isEconomic || isFunctional) return;
  // The masks must be up before SetState below: CDEnter then finds a covered card and returns,
  // where it would otherwise cover it fully and run the whole CD.
  SetMasks(1, kOpeningShare);
  Run(CoolDown(kOpeningShare));
  cdOk_ = false;
  SetState(CardState::NoCD);
}

}  // namespace tupsanor
