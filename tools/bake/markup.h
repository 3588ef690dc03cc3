// Just enough XML to cut SVG files into pieces of text and put the pieces together again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "job.h"

namespace bake {

using Attributes = std::map<std::string, std::string>;

struct Element {
  std::string name;
  Attributes attributes;
  Place place;
  std::string_view outer;  // The element as it stands in the text that was parsed.
  std::string_view inner;  // The same without its own tags.
  std::vector<Element> children;

  // The attribute's value, or "" without it.
  std::string Get(const std::string& attribute) const;
};

// The root element of `text`, which begins at `start` and must outlive the result.
Element ParseXml(std::string_view text, const Place& start);

std::string EscapeXml(std::string_view text);

// Wraps `inner` in a <g> with those attributes that style or move it, and none that frame it.
std::string Group(const Attributes& attributes, std::string_view inner);

// The ids that `markup` refers to with url(#id) or href="#id".
std::vector<std::string> ReferencedIds(std::string_view markup);

// Prefixes every id and every reference to one, so that pieces can share a document.
std::string PrefixIds(std::string markup, std::string_view prefix);

}  // namespace bake
