/*
 * Keeps the player's choices and the running numbers of a fight, and takes the game from one scene
 * to another. The setters adjust or limit a value, store it and then tell the HUD, if one exists.
 * A scene change fades in a picture, waits, loads, and then runs the caller's action. The tower's
 * wave count lives in three places: the running value, the one remembered for the last level, and
 * the one in the bag that is saved on victory.
 */
#include "battle/player_manager.h"

#include "battle/level_manager.h"
#include "battle/run_buffs.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr int kMaxTirrak = 99999;
constexpr int kLoadingFadeSteps = 10;

constexpr std::pair<std::string_view, Color> kElementColors[] = {
    {"水", Color::Rgb(0x54b2f3)}, {"风", Color::Rgb(0x74f3d5)},   {"雷", Color::Rgb(0xcc99ff)},
    {"岩", Color::Rgb(0xf3c85c)}, {"冰", Color::Rgb(0x97ffff)},   {"草", Color::Rgb(0x06e349)},
    {"火", Color::Rgb(0xfe9a0b)}, {"超载", Color::Rgb(0xf36c94)},
};

// Holds the flag for as long as a routine lives, so that one cut short does not lock the buttons.
class LoadingFlag {
 public:
  explicit LoadingFlag(Ref<PlayerManager> player) : player_(player) { player->Loading = true; }
  LoadingFlag(const LoadingFlag&) = delete;
  LoadingFlag& operator=(const LoadingFlag&) = delete;
  ~LoadingFlag() {
    if (player_) player_->Loading = false;
  }

 private:
  // Tested before use in the destructor, as the manager may be gone by the time the routine is
  // torn down.
  Ref<PlayerManager> player_;
};

// In real time, since a paused game must be able to change its scene too.
Routine FadeInPicture(Ref<Object> canvas, const Sprite* sprite) {
  const Ref<Image> image = Instantiate<Image>(Conf().LoadingImage, {.parent = canvas});
  if (sprite) image->SetSprite(sprite);
  // Alpha climbs from 0.1 to 1 in ten steps. The image is tested again after every wait, because
  // its canvas can vanish meanwhile.
  for (int step = 1; step <= kLoadingFadeSteps && image; ++step) {
    image->SetAlpha(float(step) / kLoadingFadeSteps);
    co_await RealSeconds(0.01f);
  }
}

}  // namespace

REGISTER_TYPE(PlayerManager, Behaviour);

void PlayerManager::Describe(Type<PlayerManager>& type) {
  using P = PlayerManager;
  type.Field("weaponSps_Movrelt", &P::weaponSps_Movrelt)
      .Field("weaponSps_Tezzora", &P::weaponSps_Tezzora)
      .Field("difficulty", &P::difficulty)
      .Field("challengeMode", &P::challengeMode)
      .Field("charaModeSwitch", &P::charaModeSwitch)
      .Field("TravllerElement", &P::TravllerElement)
      .Field("TravllerWeapon", &P::TravllerWeapon)
      .Field("archon", &P::archon)
      .Field("playerName", &P::playerName);
  type.Watch("mode", &P::mode)
      .Watch("fightTimeSpeed", &P::fightTimeSpeed)
      .Watch("LockTime", &P::LockTime)
      .Watch("TirrakNum", &P::TirrakNum)
      .Watch("ChargingValue", &P::ChargingValue)
      .Watch("Loading", &P::Loading)
      .Watch("LastCards", &P::LastCards)
      .Watch("lastLevel", &P::lastLevel)
      .Watch("abyssMajorWaveNum", &P::abyssMajorWaveNum);
  type.Method("SetTirrakNum", &P::SetTirrakNum).Method("SetChargingValue", &P::SetChargingValue);
}

// Works as a count of holds: going from 2 to 1 keeps time stopped, and only 0 brings back
// fightTimeSpeed. Negative values become 0, so one release too many does not upset the next hold.
void PlayerManager::SetLockTime(int value) {
  lockTime_ = std::max(value, 0);
  Time::SetScale(lockTime_ > 0 ? 0 : fightTimeSpeed);
}

void PlayerManager::SetTirrakNum(int value) {
  // Only the top is limited; a negative amount is stored as it is.
  tirrakNum_ = std::min(value, kMaxTirrak);
  if (const auto ui = UIManager::Instance()) ui->UpdateTirrakNum(tirrakNum_);
  TirrakNumUpdateAction.Raise();
}

// Takes the new total, not the gain, and the buffs change only a rise. From 40 to 60, 连吃带拿 halves
// the gain and gives 50, while 风驰电掣 gives 64. With both, only the first applies.
void PlayerManager::SetChargingValue(float value) {
  if (value > chargingValue_ && Buff管理器::Has("连吃带拿")) {
    value = (chargingValue_ + value) * 0.5f;
  } else if (value > chargingValue_ && Buff管理器::Has("风驰电掣")) {
    value = chargingValue_ + (value - chargingValue_) * 1.2f;
  }
  // The limit comes after the buffs, so a bonus cannot pass it.
  chargingValue_ = std::min(value, maxChargeValue);
  if (const auto ui = UIManager::Instance()) ui->SetElementalBurstIcon(ToInt(chargingValue_));
}

void PlayerManager::AddChargingValue(int value, int time, int interval) {
  Run(DoAddChargingValue(value, time, interval));
}

Routine PlayerManager::DoAddChargingValue(int value, int time, int interval) {
  // This manager outlives the level scene; the energy must not trickle into the next level.
  const Ref<UIManager> scene = UIManager::Instance();
  // `time` is the number of portions and `interval` the seconds before each: 2, 5, 1 adds 2 after
  // each of five seconds. Each portion goes through the setter, so buffs apply to it.
  for (int i = 0; i < time; ++i) {
    co_await Seconds(float(interval));
    if (!scene) co_return;
    SetChargingValue(chargingValue_ + float(value));
  }
}

Color PlayerManager::SetColorByElement(std::string_view element) {
  for (const auto& [name, color] : kElementColors) {
    if (name == element) return color;
  }
  // Names missing from the table, such as 物理, get white.
  return kWhite;
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine PlayerManager::ShowLoading(std::string scene, const Sprite* sprite,
                                   std::function<void()> action, float time) {
  if (const Ref<Object> canvas = Object::Find("Canvas")) {
    // Lives only inside this block, so the flag is down again before the scene loads.
    const LoadingFlag loading(this);
    co_await FadeInPicture(canvas, sprite);
    if (!GameManager::Instance()->test) co_await RealSeconds(time);
  }
  // Compared before Load, which may change the active name.
  const bool reload = scene == Scenes::ActiveName();
  Scenes::Load(scene);
  if (!action) co_return;
  if (reload) {
    action();
  } else {
    Run(CallWhenLoaded(action));
  }
}

Routine PlayerManager::CallWhenLoaded(std::function<void()> action) {
  while (Scenes::Loading()) co_await NextFrame();
  action();
}

// A count remembered from the last level wins over the bag; 0 means none is remembered.
void PlayerManager::SetAbyssMajorWaveNumOnStart() {
  if (!LevelManager::Instance()->InTower()) return;
  abyssMajorWaveNum =
      abyssMajorWaveNum_lastLevel > 0 ? abyssMajorWaveNum_lastLevel : Bag().abyssMajorWaveNum;
}

void PlayerManager::SetAbyssMajorWaveNumOnVictory() {
  if (!LevelManager::Instance()->InTower()) return;
  // Stored before the save, so that the file holds the new count.
  Bag().abyssMajorWaveNum = abyssMajorWaveNum;
  Bag().SaveByJson(true);
}

// Changes the bag in memory only; it does not save it itself.
void PlayerManager::EndTowerRun() {
  lastLevel.clear();
  ForgetAbyssMajorWaveNum();
  Bag().abyssBuffs.clear();
  Bag().buffList_LastLevel.clear();
  Bag().abyssMajorWaveNum = 0;
}

// Remembers the bag's count, not the running one, so waves not yet stored there are left out.
void PlayerManager::SetAbyssMajorWaveNum_LastLevel() {
  if (LevelManager::Instance()->InTower()) abyssMajorWaveNum_lastLevel = Bag().abyssMajorWaveNum;
}

}  // namespace tupsanor
