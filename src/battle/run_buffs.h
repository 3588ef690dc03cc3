// Buff管理器: the run buffs of a level, which are names that rules all over the battle test, and
// those of their effects that belong to no unit.
#pragma once

#include <string_view>

#include "platform/core/strings.h"
#include "services/singleton.h"

namespace tupsanor {

class Buff管理器 final : public SceneSingleton<Buff管理器> {
 public:
  static void Describe(Type<Buff管理器>& type);

  // False outside the level scene.
  static bool Has(std::string_view buff) {
    return Instance() && Contains(Instance()->buffList, buff);
  }

  Names buffList;

  void SetBuffListOnStart();
  void SetBuffAtStartFight();
  // The tower carries the chosen buffs from room to room.
  void SetAbyssBuffListOnVictory();
  void SetBuffList_LastLevel();

  // Producers report the currency they make, and cards the currency paid for them.
  void AddTirrak(int value);
  void 艺术投资(int value);
  // The stacks of 艺术投资.
  int Ystz() const { return ystz_; }
  void SetYstz(int value);

  // Brings on the storm of the peak.
  void Hamzukel之顶暴风雪(bool on);

 private:
  void 聚沙成塔(int value);
  void 因财施教(int value);

  int createTirrakNum_JuShaChengTa_ = 0;
  int ystz_ = 0;
  int consumedTirrakNum_YiShuTouZi_ = 0;
  int consumedTirrakNum_YinCaiShiJiao_ = 0;
};

}  // namespace tupsanor
