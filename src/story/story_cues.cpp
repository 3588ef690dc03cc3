/*
 * Raises the scene's events at the turning points of the story, finding those of a dialogue by its
 * number.
 */
#include "story/story_cues.h"

#include "platform/platform.h"

namespace tupsanor {
namespace {

bool RunCue(std::map<int, StoryCues::Cue>& cues, int diaId) {
  const auto found = cues.find(diaId);
  // False tells the caller that nothing stands in for the dialogue, so it has to go on itself.
  if (found == cues.end()) return false;
  found->second.Raise();
  return true;
}

}  // namespace

REGISTER_TYPE(StoryCues, Behaviour);

void StoryCues::Describe(Type<StoryCues>& type) {
  type.Field("beforeNewGame", &StoryCues::beforeNewGame)
      .Field("beforeFirstLevel", &StoryCues::beforeFirstLevel)
      .Field("beforeDialogue", &StoryCues::beforeDialogue)
      .Field("afterDialogue", &StoryCues::afterDialogue);
}

void StoryCues::BeforeNewGame() { Instance()->beforeNewGame.Raise(); }

void StoryCues::BeforeFirstLevel() { Instance()->beforeFirstLevel.Raise(); }

bool StoryCues::BeforeDialogue(int diaId) { return RunCue(Instance()->beforeDialogue, diaId); }

// The result is dropped, since a cue after a dialogue replaces nothing.
void StoryCues::AfterDialogue(int diaId) { RunCue(Instance()->afterDialogue, diaId); }

}  // namespace tupsanor
