// Sandbox: short cuts into a fight, shared by play scripts, tests and benchmarks.
#pragma once

#include <functional>
#include <string>

#include "battle/level_state.h"
#include "platform/core/ref.h"

namespace tupsanor {

class 网格;
class 角色基类;
class 魔物基类;

// Whatever cannot be done throws, with a message for the script's or test's author.
namespace sandbox {

// Runs one frame of the game.
using Step = std::function<void()>;

// Marks every dialogue and tutorial page as seen, so that none opens.
void SkipStory();
// Leaves any running level and loads the named one, up to its state Before.
void OpenLevel(const std::string& name, bool challenge, const Step& step);
// Closes or confirms whichever panel holds up the level, choosing nothing.
void AnswerPanels();
// Answers the panels, with the camera at its fastest, until the level has reached a state.
void HurryTo(LevelState state, const Step& step);
// No wave comes from now on; bosses still call their own.
void HoldWaves(const Step& step);

Ref<网格> Cell(int row, int column);
// A column between or beyond those of the grid is allowed.
Ref<魔物基类> SpawnAkuma(const std::string& name, int row, float column);
// Free of charge, and whatever the cell holds.
Ref<角色基类> PlaceChar(const std::string& name, int row, int column);
// Gives the player a character, god card, weapon, artifact set, good or cleared level.
void Grant(const std::string& name);

}  // namespace sandbox
}  // namespace tupsanor
