/*
 * Keeps charge marks as separately named buffs, so that adding one means finding a free name and
 * counting means testing all five.
 */
#include "hitboxes/monster_marks.h"

#include "monsters/monster.h"
#include "platform/platform.h"

namespace tupsanor {
namespace {

constexpr std::array kChargeMarks{"Umbrett引雷1", "Umbrett引雷2", "Umbrett引雷3", "Umbrett引雷4",
                                  "Umbrett引雷5"};

}  // namespace

void AddChargeMark(魔物基类& monster) {
  for (const char* mark : kChargeMarks) {
    // A monster that already has all five is left unchanged.
    if (!monster.HasBuff(mark)) return monster.AddBuff(mark, 30);
  }
}

int CountChargeMarks(const 魔物基类& monster) {
  const auto carried = [&monster](const char* mark) { return monster.HasBuff(mark); };
  return static_cast<int>(std::ranges::count_if(kChargeMarks, carried));
}

Element AbsorbableElement(const 魔物基类& monster) {
  // The order sets the priority: a monster with both 水 and 雷 yields 水.
  for (const Element element : {Element::火, Element::水, Element::冰, Element::雷}) {
    if (monster.HasElement(element)) return element;
  }
  return Element::物理;
}

}  // namespace tupsanor
