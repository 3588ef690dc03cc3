// PlayerManager: the player's resources in a fight, the settings that a fight reads, and the change
// from one scene to the next.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/strings.h"
#include "services/singleton.h"

namespace tupsanor {

class Sprite;
class 效果物体基类;

class PlayerManager final : public Singleton<PlayerManager> {
 public:
  static void Describe(Type<PlayerManager>& type);

  float difficulty = 2.5f;  // 1 easy, 2.5 normal, 4 hard
  bool challengeMode = false;
  std::string mode;  // of the running level; see InMode
  float fightTimeSpeed = 1;
  bool showHurtNum = true;
  bool showHealthBar = true;
  bool charaModeSwitch = true;  // layered models rather than flat sprites
  bool skipPastDia = true;
  std::string lastLevel;  // the last tower room played
  std::vector<int> LastCards;
  std::vector<int> NewCards;
  bool akumaOrCharGuide = false;
  std::string TravllerElement = "物理";
  std::string TravllerWeapon = "练习剑";
  std::string archon;  // the chosen god card
  std::string playerName = "未命名";
  std::vector<const Sprite*> weaponSps_Movrelt;
  std::vector<const Sprite*> weaponSps_Tezzora;
  float maxChargeValue = 100;
  int tirrakNumBegin = 0;
  Event<> TirrakNumUpdateAction;
  Names BandageCard{"Gudvash"};  // cards that may be dropped on their own kind
  bool Loading = false;
  int abyssMajorWaveNum = 0;
  int abyssMajorWaveNum_lastLevel = 0;
  std::vector<Ref<效果物体基类>> TranvosksLightSwords;

  // Whether the level's mode has a word such as "传送带" or "BOSS".
  bool InMode(std::string_view word) const { return Contains(mode, word); }

  // The pause counter: the game stands still while it is above 0.
  int LockTime() const { return lockTime_; }
  void SetLockTime(int value);
  // The battle currency.
  int TirrakNum() const { return tirrakNum_; }
  void SetTirrakNum(int value);
  template <class Owner, class T>
  void AddTirrakNumUpdateActionLins(Owner* owner, void (T::*action)()) {
    TirrakNumUpdateAction.Add(owner, action);
  }
  // The energy that pays for bursts.
  float ChargingValue() const { return chargingValue_; }
  void SetChargingValue(float value);
  // Adds `value` after each of `time` waits of `interval` seconds.
  void AddChargingValue(int value, int time, int interval);

  static Color SetColorByElement(std::string_view element);

  // Fades a picture in and changes the scene: `Run(player->ShowLoading("开始界面"))`.
  Routine ShowLoading(std::string scene, const Sprite* sprite = nullptr,
                      std::function<void()> action = nullptr, float time = 0);

  // The tower's wave counter, which scales its monsters and is carried from room to room.
  void SetAbyssMajorWaveNumOnStart();
  void SetAbyssMajorWaveNumOnVictory();
  void SetAbyssMajorWaveNum_LastLevel();
  // For an abandoned run, and for a newly loaded slot.
  void ForgetAbyssMajorWaveNum() { abyssMajorWaveNum = abyssMajorWaveNum_lastLevel = 0; }
  // Closes the tower run, abandoned or won to its last room: the next run starts with no carried
  // buffs and with monsters at their plain strength.
  void EndTowerRun();

 private:
  Routine DoAddChargingValue(int value, int time, int interval);
  Routine CallWhenLoaded(std::function<void()> action);

  int lockTime_ = 0;
  int tirrakNum_ = 0;
  float chargingValue_ = 0;
};

}  // namespace tupsanor
