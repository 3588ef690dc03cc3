// DialogueManager: knows what is told at each moment of a level, and opens the dialogues.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "battle/level_state.h"
#include "services/singleton.h"

namespace tupsanor {

struct LevelTip {
  std::string tutorials;  // names, separated by ','
  std::string tip;
  int diaId = -1;
};

class DialogueManager final : public Singleton<DialogueManager> {
 public:
  std::map<std::pair<std::string, LevelState>, LevelTip> levelTips;  // by level name and state

  void LoadDialogueItem(int diaId);
};

}  // namespace tupsanor
