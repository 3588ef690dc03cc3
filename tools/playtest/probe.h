// How a script names objects and reads the game's state.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/object.h"
#include "platform/core/strings.h"

namespace tupsanor {

// Every object that a target such as `Panel/Button[1]` could mean, the active ones first.
std::vector<Ref<Object>> FindAll(const std::string& target);
// The first of them; fails when there is none.
Ref<Object> FindTarget(const std::string& target);

// `TARGET.name`, with the behaviours that could have that member, the likeliest first.
struct Member {
  explicit Member(const std::string& text);

  std::string target, name;
  std::vector<Ref<Object>> objects;
  std::vector<Ref<Behaviour>> behaviours;
};

// Empty while there is no such object. Fails when there is one, but it has no such value.
std::optional<std::string> ReadNamedValue(const std::string& name);

// `VALUE`, meaning that it is true, or `VALUE OPERATOR TEXT`.
class Condition {
 public:
  explicit Condition(const Names& words);
  bool Holds() const;
  // What was wanted and what there is.
  std::string Explain() const;

 private:
  std::string value_, operator_ = "==", wanted_ = "true";
};

// Of every object's place and described state, and of the random generator.
std::uint64_t StateHash();

}  // namespace tupsanor
