// 水面结冰: the sheet of ice that can form over a water cell.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class 网格;
class Visual;

class 水面结冰 final : public Behaviour {
 public:
  static void Describe(Type<水面结冰>& type);

  Ref<网格> grid;
  bool isShowing = false;
  Ref<Visual> sp;

  // Lays the sheet, not yet frozen, on a cell until the level is over.
  void Init(Ref<网格> cell);
  // Freezes the water for 5.5 s from now.
  void Show();
  void Hide();
  void Destroy();
  void OnLevelOverAction() { Destroy(); }

 private:
  void SetFrozen(bool frozen);
  Routine Fade(float from, float step);

  RoutineHandle fade_;
};

}  // namespace tupsanor
