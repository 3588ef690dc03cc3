// The bot's moves, each as the pointer and key events that a player would make for it.
#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/input/input.h"

namespace tupsanor {

class Playthrough;

namespace bot {

void Tap(Playthrough& play, Key key);
void ClickWorld(Playthrough& play, Vec2 point);
// Puts away whatever a click has left in hand or selected.
void RightClick(Playthrough& play);
// False, with nothing done, when the node is hidden or covered just now.
bool TryClick(Playthrough& play, Ref<Object> node);
bool TryClick(Playthrough& play, const std::string& target);
// Waits for the node to hold still, scrolling its list if need be, and fails if it stays covered.
void Click(Playthrough& play, Ref<Object> node);
void Click(Playthrough& play, const std::string& target);

}  // namespace bot
}  // namespace tupsanor
