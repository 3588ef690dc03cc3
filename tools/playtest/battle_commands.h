// What the play tester knows about levels; battle_commands.cpp has the script commands.
#pragma once

#include <string>

#include "playtest/bot/bot.h"

namespace tupsanor {

class Playthrough;

struct LevelRun {
  std::string name;
  float difficulty = 2.5f;
  bool challenge = false;
  bool idle = false;
  int glanceFrames = bot::kGlanceFrames;
};

// Has the bot play the level to its end, with the story skipped and owning what a player would.
void PlayLevel(Playthrough& play, const LevelRun& run);
// "Victory" or "Defeat", and empty while no level has ended.
std::string LevelResult();

}  // namespace tupsanor
