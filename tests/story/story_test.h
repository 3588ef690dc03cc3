// StoryTest: a level in its fight, and a hand to click with.
#pragma once

#include "hud/ui_manager.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "support/game/battle_test.h"

namespace tupsanor {

class StoryTest : public BattleTest {
 protected:
  StoryTest() { EnterLevel(); }

  static UIManager& Ui() { return *UIManager::Instance(); }

  void ClickAt(Vec2 pixel = {640, 500}) {
    Input::Post(MoveEvent{pixel});
    Input::Post(ButtonEvent{MouseButton::Left, true});
    Frames();
    Input::Post(ButtonEvent{MouseButton::Left, false});
    Frames();
  }
  void Click(Ref<Object> target) {
    (void)PassUntil([&] { return !Pointer::AimAt(*target).settling; }, 1);
    ClickAt(Pointer::AimAt(*target).screen.value());
  }
};

}  // namespace tupsanor
