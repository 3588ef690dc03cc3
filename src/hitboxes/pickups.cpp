/*
 * Runs the orbs and coins that fly from the field to an icon on the HUD and pay the player. Each
 * is spawned from the pool, moved by a routine that calls Approach once a frame, and released by
 * Destroy. An orb pays when it arrives, a coin as soon as its opening hop ends. Coin holds the
 * shared flight, while its two kinds supply the payment and the icon.
 */
#include "hitboxes/pickups.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "hud/card_bar.h"
#include "hud/level_info_panel.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

// The HUD is null outside a level, and a pickup can outlive its scene.
Ref<Object> IconOn(const Behaviour* panel, std::string_view name) {
  return panel ? panel->Child(name) : nullptr;
}

}  // namespace

REGISTER_TYPE(能量球, Behaviour);
REGISTER_TYPE(Coin, Behaviour);
REGISTER_TYPE(Tirrak, Coin);
REGISTER_TYPE(Dubbik, Coin);

bool Pickup::Approach(float& elapsed, float time) {
  if (Time::Scale() <= 0) return false;
  // The lerp starts from the current position, not from the launch point, so the pickup speeds up:
  // at half of `time` one frame covers half of the remaining distance. While the game is paused
  // neither position nor elapsed changes.
  SetPosition(Lerp(Position(), targetPos, elapsed / time));
  elapsed += Time::Delta();
  return true;
}

void Pickup::Destroy() {
  // The routines stop first, so that an old flight cannot move the object in its next use.
  StopRoutines();
  Release(object());
}

// --- Energy ---

void DropEnergyOrb(Vec2 pos, float value, Ref<角色基类> character) {
  Spawn<能量球>(Conf().能量球)->Init(pos, value, character);
}

void 能量球::Init(Vec2 pos, float energy, Ref<角色基类> character) {
  const Ref<Object> icon = IconOn(UIManager::Instance(), "元素爆发图标");
  // With no visible icon the orb is released at once and its energy is not paid.
  if (!icon || !icon->Active()) return Destroy();
  // For that artifact 5 energy becomes 6.
  value = character && character->artifact == "流放者" ? energy * 1.2f : energy;
  targetPos = icon->Position();
  object()->SetLocalScale(0.08f);
  SetPosition(pos);
  Run(FlyToTarget(3));
}

Routine 能量球::FlyToTarget(float time) {
  // Distance ends the flight, not time; `time` only sets how fast the orb closes in.
  for (float elapsed = 0; Distance(Position(), targetPos) > 0.5f;) {
    Approach(elapsed, time);
    co_await NextFrame();
  }
  const Ref<PlayerManager> player = PlayerManager::Instance();
  // The energy is lost if the fight is over by the time the orb arrives.
  if (LevelManager::Fighting()) player->SetChargingValue(player->ChargingValue() + value);
  Destroy();
}

// --- Coins ---

void Coin::Describe(Type<Coin>& type) { type.Field("size", &Coin::size); }

void Coin::Toss(Vec2 pos, Manner manner) {
  SetPosition(pos);
  Run(FlyToTarget(1.5f, manner));
}

Routine Coin::FlyToTarget(float time, Manner manner) {
  co_await JumpBeforeFlying(0.5f, RandomFloat(0.5f, 1), manner.spread);
  // Paying before the flight means that a missing icon or a flight cut short costs the player
  // nothing.
  Credit();
  if (const Ref<Object> icon = Icon()) {
    targetPos = icon->Position();
    for (float elapsed = 0; elapsed < time;) {
      if (Approach(elapsed, time)) {
        // The shrink is per unpaused frame: at 0.02 a scale of 1 reaches 0 after 50 frames, and
        // the max keeps it from turning negative.
        object()->SetLocalScale(std::max(object()->LocalScale().x - manner.shrink, 0.f));
      }
      co_await NextFrame();
    }
    OnArrival();
  }
  Destroy();
}

Routine Coin::JumpBeforeFlying(float jumpDuration, float jumpHeight, float spread) {
  const Vec2 start = Position();
  const float aside = RandomFloat(-spread, spread);
  for (float elapsed = 0; elapsed < jumpDuration;) {
    elapsed += Time::Delta();
    const float progress = elapsed / jumpDuration;
    // The sine makes an arc: halfway through, the coin is at full jumpHeight and half of its
    // sideways shift, and it lands about level with its start.
    SetPosition(start + Vec2{progress * aside, std::sin(kPi * progress) * jumpHeight});
    co_await NextFrame();
  }
}

void Coin::Destroy() {
  // The flight shrank the coin, so its size is restored before the pool takes it.
  object()->SetLocalScale(size);
  Pickup::Destroy();
}

Ref<Tirrak> DropTirrak(const Template* coin, Vec2 pos) {
  const Ref<Tirrak> dropped = Spawn<Tirrak>(coin);
  dropped->Init(pos);
  return dropped;
}

void Tirrak::Describe(Type<Tirrak>& type) { type.Field("Value", &Tirrak::Value); }

void Tirrak::Init(Vec2 pos) {
  Toss(pos, {.spread = 1, .shrink = 0.02f});
  LevelManager::Instance()->AddLevelOverActionLins(this, &Tirrak::Destroy);
}

void Tirrak::Credit() {
  PlayEFAudio(Conf().点击Tirrak);
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->SetTirrakNum(player->TirrakNum() + Value);
}

Ref<Object> Tirrak::Icon() const {
  const Ref<UIManager> ui = UIManager::Instance();
  return ui ? IconOn(ui->CardBar, "Tirrak") : nullptr;
}

void Tirrak::Destroy() {
  // Unsubscribing comes before the release, or the level's end could destroy a coin already back
  // in the pool or in use again.
  LevelManager::Instance()->RemoveLevelOverActionLins(this, &Tirrak::Destroy);
  Coin::Destroy();
}

void DropDubbik(Vec2 pos, int value) { Spawn<Dubbik>(Conf().Dubbik)->Init(pos, value); }

void Dubbik::Init(Vec2 pos, int amount) {
  value = amount;
  Toss(pos, {.spread = 0.8f, .shrink = 0.003f});
}

void Dubbik::Credit() {
  PlayEFAudio(Conf().点击Dubbik);
  Bag().DubbikNum.Add(value);
}

Ref<Object> Dubbik::Icon() const {
  const Ref<UIManager> ui = UIManager::Instance();
  return ui ? IconOn(ui->LVInfoPanel, "Dubbik") : nullptr;
}

void Dubbik::OnArrival() {
  // The bag was credited before the flight; the number on screen is refreshed only now, as the
  // coin reaches it.
  if (const Ref<UIManager> ui = UIManager::Instance()) ui->UpdateDubbikNum();
}

}  // namespace tupsanor
