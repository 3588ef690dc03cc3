// The bot in the team phase.
#pragma once

namespace tupsanor {

class Playthrough;

namespace bot {

// Picks cards, artifact sets, the god card and the traveller's gear. Each further attempt at a
// level tries another mixture.
void ChooseTeam(Playthrough& play, int attempt);

}  // namespace bot
}  // namespace tupsanor
