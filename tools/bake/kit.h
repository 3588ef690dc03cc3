// The shared parts that units are composed from, and the palettes that colour them.
#pragma once

#include <map>

#include "job.h"

namespace bake {

// Colour names to "#rrggbb" or to other placeholders.
using Palette = std::map<std::string, std::string>;

// Replaces each `$name` and `$name.tone` in the text with its colour.
std::string Paint(std::string_view text, const Palette& palette, const Place& asker);

class Kit {
 public:
  explicit Kit(Plan& plan);

  // A part in the palette's colours, together with every definition that it refers to.
  std::string Draw(const std::string& id, const Palette& palette, const Place& asker) const;

 private:
  struct Part {
    Place place;
    std::string definition;  // For others to refer to; takes its style from them.
    std::string drawing;     // In the style of its file.
  };

  void Read(const std::string& file, const std::string& text);
  const Part& Find(const std::string& id, const Place& asker) const;

  std::map<std::string, Part> parts_;
};

}  // namespace bake
