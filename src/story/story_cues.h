// StoryCues: the moments of the story at which the scene starts a clip, a dialogue tree or a
// highlight step. What starts when is all in its data.
#pragma once

#include <map>

#include "platform/assets/binding.h"
#include "services/singleton.h"

namespace tupsanor {

class StoryCues final : public SceneSingleton<StoryCues> {
 public:
  using Cue = BindableEvent<>;
  static void Describe(Type<StoryCues>& type);

  // These cues stand in for what would come now, and must lead to it in the end.
  static void BeforeNewGame();
  static void BeforeFirstLevel();
  static bool BeforeDialogue(int diaId);  // false when it has no cue

  static void AfterDialogue(int diaId);

  Cue beforeNewGame, beforeFirstLevel;
  std::map<int, Cue> beforeDialogue, afterDialogue;
};

}  // namespace tupsanor
