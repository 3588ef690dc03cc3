// The bot: plays a level with a player's inputs, and sees only what a player sees.
#pragma once

#include <string>

#include "playtest/script.h"

namespace tupsanor {

class Playthrough;

namespace bot {

// A glance every so many frames, and at most one move at each.
constexpr int kGlanceFrames = 24;

struct Manner {
  bool idle = false;  // confirms whatever asks for it, but takes no card and makes no move
  int attempt = 0;
  // A slower hand is a newcomer's, who bursts only in the levels whose lessons teach the burst.
  int glanceFrames = kGlanceFrames;
  // Goes shopping, as a player may from the buttons of a fight; once, as the fight begins.
  void (*shop)(Playthrough& play) = nullptr;
};

struct Outcome {
  bool won = false;
  float seconds = 0;  // of game time, from the start of the fight
  int bursts = 0;
  float energy = 0;  // the burst energy gathered, as the glances saw it rise
  float held = 0;    // at the last glance
};

// A fight that goes on for half an hour of game time, such as between a wall that is healed and a
// monster whom nothing on the field can hurt.
class Stalled : public Failure {
 public:
  using Failure::Failure;
};

// Plays the level that is open or loading to its end and prints a line about it. A level that does
// not end fails with Stalled.
Outcome PlayLevel(Playthrough& play, Manner manner = {});
// Deals with a clip, dialogue, tutorial or buff panel, and tells whether one was in the way.
bool AnswerPrompt(Playthrough& play);

}  // namespace bot
}  // namespace tupsanor
