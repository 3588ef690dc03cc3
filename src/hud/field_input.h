// Which presses of the pointer are meant for the field.
#pragma once

namespace tupsanor {

// Whether the left button went down in this frame, and not on a panel that holds the fight. Under
// the bare pause screen the player may still give orders.
bool FieldPressed();

}  // namespace tupsanor
