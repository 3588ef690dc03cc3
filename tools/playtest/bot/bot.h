// The bot: plays a level with a player's inputs, and sees only what a player sees.
#pragma once

#include <string>

namespace tupsanor {

class Playthrough;

namespace bot {

struct Manner {
  bool idle = false;  // confirms whatever asks for it, but takes no card and makes no move
  int attempt = 0;
};

// Plays the level that is open or loading to its end, prints a line about it, and tells whether it
// was won. A level that does not end fails.
bool PlayLevel(Playthrough& play, Manner manner = {});
// Deals with a clip, dialogue, tutorial or buff panel, and tells whether one was in the way.
bool AnswerPrompt(Playthrough& play);

}  // namespace bot
}  // namespace tupsanor
