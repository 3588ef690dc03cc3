// Long runs of the whole game: random hands through menus and fights, and many level entries.
#pragma once

#include <cstdint>

namespace tupsanor {

class Playthrough;

// Clicks, drags, types and presses keys at random for so many seconds of game time (frames at 60
// a second), half from a fresh save and half from a finished one. Fails on a logged error, a state
// that cannot be left, or a save that cannot be read back.
void RunMonkey(Playthrough& play, float seconds, std::uint64_t seed);

// Enters the levels in turn, a few seconds of fight each and back to the hall, and prints the
// counts of objects and the resident memory after every `every` entries.
void RunSoak(Playthrough& play, int entries, int every);

}  // namespace tupsanor
