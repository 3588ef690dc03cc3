// LevelState: the stages of a level, in the order they are passed.
#pragma once

#include <string_view>

namespace tupsanor {

enum class LevelState {
  Before,
  MoveToRight,  // the camera pans over to the waiting monsters
  TeamConf,
  MoveToLeft,
  Prepare,
  Fight,
  Defeat,
  Victory,
  Out,
};
constexpr std::string_view EnumNames(LevelState) {
  return "Before MoveToRight TeamConf MoveToLeft Prepare Fight Defeat Victory Out";
}

}  // namespace tupsanor
