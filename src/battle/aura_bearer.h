// AuraBearer: the base of all that can be hit and carry elements: characters, monsters, monsters'
// shields and obstacles.
#pragma once

#include "battle/hurt.h"
#include "platform/core/behaviour.h"

namespace tupsanor {

class 网格;

class AuraBearer : public Behaviour {
 public:
  static void Describe(Type<AuraBearer>& type);

  Elements elementsOnBody;    // the aura; elements never wear off with time
  Elements element_Unabated;  // its own elements, which no reaction removes
  // Every hit lowers it by one, and applies its element only at 0 or less. A reaction sets it to 3.
  int elementTimer = 0;
  Ref<Object> ElementLogoColumn;  // the row of icons over the health bar, where there is one

  bool HasElement(Element element) const { return Contains(elementsOnBody, element); }
  // Stores the aura and redraws the icons.
  void SetElementsOnBody(Elements elements);

  virtual ObjType Kind() const = 0;
  // The cell it stands on, or null. A shield gives its owner's.
  virtual Ref<网格> CurrGrid() const = 0;
  virtual void Hurt(const Hit& hit) = 0;

  // What the reactions ask of their target.
  virtual void FreezeByReaction(Ref<角色基类> /*attacker*/) {}
  virtual void ThawByReaction() {}
  virtual Routine Electro_Charged(float hurtValue);  // runs on the reaction manager
  // The monster itself, or the owner of a shield.
  virtual Ref<魔物基类> OwningAkuma() { return nullptr; }
};

}  // namespace tupsanor
