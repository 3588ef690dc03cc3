// A check of the baked content. Each lives in its own file here and registers itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/assets/resources.h"

namespace tupsanor {

// Anything logged as an error, or thrown, is a fault too.
class Report {
 public:
  // Something is wrong.
  void Fault(std::string_view message);
  // Something that the game asks for is not there. It is listed, and fails only under --strict.
  void Missing(std::string_view what);
  // Nothing asks for this file. It is listed, and fails only under --strict.
  void Unused(std::string_view file);
  // Runs one step of a check, so that its failure does not hide the others'.
  void Try(const std::function<void()>& step);

  int missing = 0;
};

// Whether the picture is there whichever twin is chosen: once for both, or once for each.
bool HasPictureForEitherTwin(const std::string& path);

// Ends the check when the table is not to be had.
template <class Table>
const Table& TableOf() {
  const std::string name = ClassName(typeid(Table));
  const Table* table = LoadResource<Table>(name);
  if (!table) throw ContentError(name + ".yaml is absent or faulty");
  return *table;
}

//   const ContentCheck check("tables", [](Report& report) { … });
struct ContentCheck {
  ContentCheck(std::string name, void (*run)(Report&));
};

// Lists the files that nothing asked for; it must run after every other check.
void CheckContentFiles(Report& report);

}  // namespace tupsanor
