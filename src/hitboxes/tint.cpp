// Tint: colours the white pictures of the effect kit, so that one look serves every element.
#include "platform/platform.h"

namespace tupsanor {

// It reaches everything on and below its object, except what is tagged "Painted".
class Tint final : public Behaviour {
 public:
  static void Describe(Type<Tint>& type) { type.Field("color", &Tint::color); }

  Color color;

  void Wake() override {
    for (const Ref<Visual>& visual : object()->GetAllInChildren<Visual>(/*inactiveToo=*/true)) {
      if (visual->object()->Tag() != "Painted") visual->color = visual->color * color;
    }
  }
};
REGISTER_TYPE(Tint, Behaviour);

}  // namespace tupsanor
