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
  static void Describe(Type<DialogueManager>& type);
  DialogueManager();

  // The backdrop that comes up with a line, by "dialogue-line".
  const std::map<std::string, std::string> backgroundImageInfo;
  const std::map<std::pair<std::string, LevelState>, LevelTip> levelTips;  // by level and state

  // Opens the dialogue, unless it was seen and the player skips those.
  void LoadDialogueItem(int diaId);
};

}  // namespace tupsanor
