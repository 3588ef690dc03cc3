// Catalog: the named definitions in one folder of YAML files.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/assets/data.h"
#include "platform/assets/resources.h"

namespace tupsanor {

// Finds the top-level keys by a scan of the lines, and parses a definition only when it is asked
// for: the whole content would take the YAML parser longer than the start-up may.
class Catalog final : public Resource {
 public:
  static std::unique_ptr<Catalog> Load(const std::string& folder);
  static const Catalog& Templates();
  static const Catalog& Clips();

  bool Has(std::string_view name) const { return entries_.contains(name); }
  Names AllNames() const;
  // The name must be there. Throws a ContentError when the definition is malformed.
  const Data& Get(std::string_view name) const;
  // The definition of a `what` that `reference` names as the base of another, `chain` being the
  // names on the way to it; fails at the reference when the name is unknown or already on the way.
  const Data& Base(const Data& reference, const Names& chain, std::string_view what) const;

 private:
  // One definition or, where anchors may tie them together, a whole file.
  struct Passage {
    std::string text;
    int line = 1;
    std::optional<Data> parsed;
  };
  struct Entry {
    std::string file;
    int line = 0;
    std::shared_ptr<Passage> passage;
  };

  void Index(const std::string& file, std::string_view text);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tupsanor
