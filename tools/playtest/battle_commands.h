// What the play tester knows about levels; battle_commands.cpp has the script commands.
#pragma once

#include <string>

namespace tupsanor {

class Playthrough;

// Plays the level with its story skipped and its panels confirmed, until it is won or lost.
void PlayLevel(Playthrough& play, const std::string& name);
// "Victory" or "Defeat", and empty while no level has ended.
std::string LevelResult();

}  // namespace tupsanor
