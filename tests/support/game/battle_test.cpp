/*
 * Opens a level with its story skipped and hurries it to the wanted state; waves are held only in
 * a fight.
 */
#include "support/game/battle_test.h"

namespace tupsanor {

void BattleTest::EnterLevel(const std::string& name, const LevelOptions& options) {
  const auto step = [this] { Frames(); };
  sandbox::SkipStory();
  sandbox::OpenLevel(name, options.challenge, step);
  sandbox::HurryTo(options.until, step);
  if (!options.waves && options.until == LevelState::Fight) sandbox::HoldWaves(step);
}

}  // namespace tupsanor
