// What several of the characters' hit boxes read from a monster or leave on it.
#pragma once

#include "battle/element.h"
#include "platform/assets/type.h"

namespace tupsanor {

class 魔物基类;

// Umbrett's conductive marks, of which a monster carries up to five.
void AddChargeMark(魔物基类& monster);
int CountChargeMarks(const 魔物基类& monster);

// The element that a wind takes on from the monster's aura; 物理 when there is none.
Element AbsorbableElement(const 魔物基类& monster);

// One value for a wind, and one for each element that it can absorb.
template <class T>
struct ByAbsorbed {
  static void Describe(Type<ByAbsorbed>& type) {
    type.Field("风", &ByAbsorbed::风).Field("火", &ByAbsorbed::火).Field("水", &ByAbsorbed::水);
    type.Field("雷", &ByAbsorbed::雷).Field("冰", &ByAbsorbed::冰);
  }

  T 风{}, 火{}, 水{}, 雷{}, 冰{};

  const T& operator[](Element element) const {
    switch (element) {
      case Element::火:
        return 火;
      case Element::水:
        return 水;
      case Element::雷:
        return 雷;
      case Element::冰:
        return 冰;
      default:
        return 风;
    }
  }
};

}  // namespace tupsanor
