// Buff管理器: the run buffs of a level, which are names that rules all over the battle test, and
// those of their effects that belong to no unit.
#pragma once

#include <string_view>

#include "platform/core/strings.h"
#include "services/singleton.h"

namespace tupsanor {

class Template;

class Buff管理器 final : public SceneSingleton<Buff管理器> {
 public:
  static void Describe(Type<Buff管理器>& type);

  // False outside the level scene.
  static bool Has(std::string_view buff) {
    return Instance() && Contains(Instance()->buffList, buff);
  }

  Names buffList;
  const Template* coldGauge = nullptr;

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

  // Effects on the whole field that no schedule calls; each acts only during the fight.
  void 潮涌之水();
  void 激荡之风();
  void 迟滞之水();

 private:
  void AddOnce(std::string_view buff);
  void BlessFloor(int floor);

  // What the tower's floors do to everybody every 30 s.
  void 聚变之雷();
  void 熔融之火();
  void 霜寒之冰_凝结之冰();
  void 重嶂之岩();

  void Vortask暴风雪();
  Routine SetSnowStorm();

  // Four minutes of healing for everybody, then four of bleeding.
  Routine 血债血偿();
  // The two columns by the stone wound whoever stands there, and the others heal.
  Routine 右支左绌1();
  Routine 右支左绌2();

  void 聚沙成塔(int value);
  void 因财施教(int value);

  int createTirrakNum_JuShaChengTa_ = 0;
  int ystz_ = 0;
  int consumedTirrakNum_YiShuTouZi_ = 0;
  int consumedTirrakNum_YinCaiShiJiao_ = 0;
};

}  // namespace tupsanor
