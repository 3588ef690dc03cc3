/*
 * Registers Visual and describes its picture and colour; the clip values get no field here.
 */
#include "platform/render/visual.h"

#include "platform/assets/type.h"
#include "platform/render/sprite.h"

namespace tupsanor {

REGISTER_TYPE(Visual, Behaviour);

void Visual::Describe(Type<Visual>& type) {
  type.Field("sprite", &Visual::sprite).Field("color", &Visual::color);
}

}  // namespace tupsanor
