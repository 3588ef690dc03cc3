/*
 * Moves the camera to the monsters' side and back around the choice of a team, and lays a fading
 * shake over its rest position. The level state steers the pans: it is set before the way back
 * begins and checked again on arrival, so a pan that has been overtaken by events changes nothing.
 * Arrival on the right either opens the team choice or turns straight back, depending on the level
 * and its mode. Arrival on the left puts the level into Prepare.
 */
#include "battle/camera_manager.h"

#include "battle/level_manager.h"
#include "battle/mode_manager.h"
#include "battle/player_manager.h"
#include "hud/card_bar.h"
#include "hud/team_panel.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr float kStoneSideX = -1;
constexpr float kMonsterSideX = 2.5f;
constexpr float kArrivalDistance = 0.005f;

float PanSpeed() { return GameManager::Instance()->test ? 30 : 10; }

void OpenTeamChoice() {
  LevelManager::Instance()->SetCurrLVState(LevelState::TeamConf);
  UIManager::Instance()->TeamConfPanel->Show(true);
  UIManager::Instance()->CardBar->Show(true);
}

void TakeForcedCards() {
  UIManager::Instance()->TeamConfPanel->ChooseCardsByLevel(ModeManager::Instance()->SetCards());
}

}  // namespace

REGISTER_TYPE(镜头管理器, Behaviour);

void 镜头管理器::Describe(Type<镜头管理器>& type) {
  type.Field("baseShakeIntensity", &镜头管理器::baseShakeIntensity)
      .Field("baseShakeDuration", &镜头管理器::baseShakeDuration)
      .Field("dampingSpeed", &镜头管理器::dampingSpeed)
      .Field("shakeGain", &镜头管理器::shakeGain)
      .Field("use3DShake", &镜头管理器::use3DShake)
      .Method("MoveForLVStartBack", &镜头管理器::MoveForLVStartBack);
}

void 镜头管理器::Wake() {
  SceneSingleton::Wake();
  SetPosition({kStoneSideX, 0});
}

void 镜头管理器::OnEnable() { originalLocalPosition_ = object()->LocalPosition(); }

void 镜头管理器::StartMove() { Pan(kMonsterSideX, true); }

void 镜头管理器::MoveForLVStartBack(bool ByButton) {
  // Nothing happens while the team panel is still sliding or once the fight is on.
  if (UIManager::Instance()->TeamConfPanel->isMoving || LevelManager::Fighting()) return;
  const Ref<LevelManager> level = LevelManager::Instance();
  // A second press would replace the remembered team by an empty one.
  if (level->CurrLVState() == LevelState::MoveToLeft) return;

  const Ref<PlayerManager> player = PlayerManager::Instance();
  // Must come before the list is cleared, and only a team that the player confirmed is remembered.
  if (ByButton) player->LastCards = player->NewCards;
  player->NewCards.clear();
  PlayEFAudio(Conf().点击按钮);
  // Set before the pan, since it both blocks a second press and is what DoMove looks for on
  // arrival.
  level->SetCurrLVState(LevelState::MoveToLeft);
  Bag().SaveByJson(true);
  Pan(kStoneSideX, false);
}

void 镜头管理器::Pan(float targetX, bool isToRight) {
  // Two pans at once would pull the camera to both sides, so the old one ends first.
  pan_.Stop();
  pan_ = Run(DoMove(targetX, PanSpeed(), isToRight));
}

Routine 镜头管理器::DoMove(float targePosX, float speed, bool isToRight) {
  const Vec2 target{targePosX, Position().y};
  // Each step covers a share of what is left, so the camera slows down and would hardly ever hit
  // the target exactly; the small distance ends the loop. At speed 10 and 60 frames a second the
  // share is about 8%, and the 3.5 units take some 75 frames.
  while (Distance(Position(), target) > kArrivalDistance) {
    // Real time runs on while the game is paused, so the pause has to be tested for.
    if (Time::Scale() > 0) SetPosition(Lerp(Position(), target, Time::RealDelta() * speed * 0.5f));
    co_await NextFrame();
  }
  // The player may have skipped or left the level in the meantime.
  const Ref<LevelManager> level = LevelManager::Instance();
  if (isToRight && level->CurrLVState() == LevelState::MoveToRight) ArriveAtMonsters();
  if (!isToRight && level->CurrLVState() == LevelState::MoveToLeft) {
    level->SetCurrLVState(LevelState::Prepare);
  }
}

// Every word of the mode has its say, in this order.
void 镜头管理器::ArriveAtMonsters() {
  const Ref<LevelManager> level = LevelManager::Instance();
  // These levels offer no choice of team, whatever their mode says.
  if (level->currLevelName == "1-1" || level->IsBossLevel()) return MoveForLVStartBack(false);

  const std::string& mode = level->levelInfoItem->Mode;
  if (Contains(mode, "普通")) OpenTeamChoice();
  if (Contains(mode, "全因敌制宜")) {
    TakeForcedCards();
    MoveForLVStartBack(false);
  }
  // If the branch above has already started the way back, the state check in MoveForLVStartBack
  // stops this second call.
  if (Contains(mode, "传送带")) MoveForLVStartBack(false);
  if (Contains(mode, "坚不可摧")) {
    PlayerManager::Instance()->SetTirrakNum(ModeManager::Instance()->SetTirrakNum());
    OpenTeamChoice();
  }
  if (Contains(mode, "半因敌制宜")) {
    TakeForcedCards();
    OpenTeamChoice();
  }
}

void 镜头管理器::TriggerShake(std::optional<float> customDuration,
                              std::optional<float> customIntensity) {
  // A new shake replaces the one under way instead of adding to it.
  shakeDurationRemaining_ = customDuration.value_or(baseShakeDuration);
  maxShakeIntensity_ = customIntensity.value_or(baseShakeIntensity);
  object()->SetLocalPosition(originalLocalPosition_);
}

void 镜头管理器::Update() {
  if (shakeDurationRemaining_ <= 0) return;
  // The strength stays full until the last `baseShakeDuration` seconds and then falls evenly. With
  // the defaults, a shake of 0.5 s holds 0.01 until 0.2 s remain, and is at 0.005 with 0.1 s left.
  // `maxShakeIntensity_` only caps this.
  const float fading = baseShakeIntensity * Clamp01(shakeDurationRemaining_ / baseShakeDuration);
  const Vec2 offset = Jitter() * (shakeGain * std::min(fading, maxShakeIntensity_));
  shakeDurationRemaining_ -= Time::RealDelta() * dampingSpeed;
  // Offsets start from the rest position each time, so they never add up, and the last frame puts
  // the camera back exactly.
  object()->SetLocalPosition(originalLocalPosition_ +
                             (shakeDurationRemaining_ > 0 ? offset : Vec2{}));
}

Vec2 镜头管理器::Jitter() const {
  // In the ball mode, points of the cube outside the unit ball are thrown away and drawn again,
  // about every second one. The depth only shapes the spread and is then dropped.
  while (true) {
    const Vec2 point{RandomFloat(-1, 1), RandomFloat(-1, 1)};
    if (!use3DShake) return point;
    const float depth = RandomFloat(-1, 1);
    if (Dot(point, point) + depth * depth <= 1) return point;
  }
}

}  // namespace tupsanor
