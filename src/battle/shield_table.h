// ShieldTable: the named shields of a character or monster, in the order in which they absorb.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tupsanor {

// A table of slots. A new name takes the slot freed last, or else one past the end, and the highest
// slot absorbs first; so a shield that is replaced keeps its place.
class ShieldTable {
 public:
  struct Shield {
    std::string name;
    float value = 0;
  };

  bool Empty() const { return slots_.size() == freed_.size(); }
  bool Has(std::string_view name) const { return SlotOf(name) >= 0; }
  float Value(std::string_view name) const;  // 0 when absent
  float Total() const;
  // A copy of the shield that absorbs first.
  std::optional<Shield> Newest() const;

  void Set(std::string_view name, float value);
  void Remove(std::string_view name);
  void Clear() { *this = {}; }

 private:
  int SlotOf(std::string_view name) const;

  std::vector<std::optional<Shield>> slots_;
  std::vector<int> freed_;
};

}  // namespace tupsanor
