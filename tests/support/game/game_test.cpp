/*
 * Boots the game from the hall scene on a save written beforehand, or leaves both to the test.
 */
#include "support/game/game_test.h"

#include "platform/system/files.h"
#include "services/saves/save_system.h"

namespace tupsanor {

SaveData GameTest::NamedSave() { return {.playerName = "小石", .isTheLast = true}; }

GameTest::GameTest(Unbooted) : EngineTest(DefaultContentFolder()) {}

GameTest::GameTest(const SaveData& save) : GameTest(Unbooted()) {
  // Written before booting, because Boot expects the save to be loaded.
  SaveSystem::SaveByJson(0, save);
  Boot();
}

void GameTest::Boot() {
  Scenes::Load(kHallScene);
  Frames(3);
  EXPECT_TRUE(Bag().hasLoad && GameManager::Instance()->TablesLoaded());
}

void GameTest::Reboot() {
  Restart();
  Boot();
}

}  // namespace tupsanor
