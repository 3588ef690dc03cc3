// What a player's hands do, as real input events with the frames between them.
#pragma once

#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

class Playthrough;

// The pixel for a place: `X,Y` in the world, `px:X,Y` from the top left corner of the screen, or a
// target. A UI node that stays hidden or covered for a second fails.
Vec2 PixelOf(Playthrough& play, const std::string& place);

// Of several objects with one name, the player means the one that can be reached; a click on a
// caption (`@text`) goes to its control.
Pointer::Aim AimAtAny(const std::string& target);
void MovePointer(Playthrough& play, Vec2 pixel);
void SetButton(Playthrough& play, MouseButton button, bool down);
void ClickAt(Playthrough& play, Vec2 pixel, MouseButton button = MouseButton::Left);
void DragBetween(Playthrough& play, Vec2 fromPixel, Vec2 toPixel);

}  // namespace tupsanor
