// GameTest: a fixture that runs the real game, on the baked content, from the hall scene.
#pragma once

#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "support/engine_test.h"

namespace tupsanor {

class GameTest : public EngineTest {
 protected:
  // A new player's record, with the name that keeps the game from asking for one.
  static SaveData NamedSave();

  // Boots on that save in slot 0.
  explicit GameTest(const SaveData& save = NamedSave());
  // Leaves the data folder empty and the booting to the test.
  struct Unbooted {};
  explicit GameTest(Unbooted);

  // Loads the hall scene, and runs until the tables and the save are loaded.
  void Boot();
  // Quits, and boots again on the same data folder.
  void Reboot();
};

}  // namespace tupsanor
