// Copier: makes a deep copy of an object tree, in which inner references point into the copy.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace tupsanor {

class Copier {
 public:
  // The copy is not on the stage yet.
  static std::unique_ptr<Object> Copy(const Object& original);

 private:
  friend Tracked* Counterpart(const Copier& copier, Tracked* original);

  void CopyNode(const Object& from, Object& to);
  void RemapNode(Object& object) const;

  std::vector<std::pair<const Tracked*, Tracked*>> pairs_;
};

}  // namespace tupsanor
