/*
 * Keeps shields in a vector whose emptied slots stay in place, so the index of a shield never
 * shifts while it lives. Set and Remove keep freed_ equal to the list of empty slots, which Empty
 * relies on when it compares sizes.
 */
#include "battle/shield_table.h"

#include "platform/platform.h"

namespace tupsanor {

float ShieldTable::Value(std::string_view name) const {
  const int slot = SlotOf(name);
  return slot < 0 ? 0 : slots_[slot]->value;
}

float ShieldTable::Total() const {
  float total = 0;
  for (const auto& shield : slots_) total += shield ? shield->value : 0;
  return total;
}

std::optional<ShieldTable::Shield> ShieldTable::Newest() const {
  for (int slot = Count(slots_) - 1; slot >= 0; --slot) {
    if (slots_[slot]) return slots_[slot];
  }
  return std::nullopt;
}

void ShieldTable::Set(std::string_view name, float value) {
  Shield shield{std::string(name), value};
  int slot = SlotOf(name);
  // Reached only for a new name: an existing one keeps its slot and leaves freed_ alone.
  if (slot < 0 && !freed_.empty()) {
    slot = freed_.back();
    freed_.pop_back();
  }
  if (slot < 0) {
    slots_.push_back(std::move(shield));
  } else {
    slots_[slot] = std::move(shield);
  }
}

void ShieldTable::Remove(std::string_view name) {
  const int slot = SlotOf(name);
  // Without this return, removing an absent name would push -1 as a free slot.
  if (slot < 0) return;
  slots_[slot].reset();
  freed_.push_back(slot);
}

int ShieldTable::SlotOf(std::string_view name) const {
  for (int slot = 0; slot < Count(slots_); ++slot) {
    if (slots_[slot] && slots_[slot]->name == name) return slot;
  }
  return -1;
}

}  // namespace tupsanor
