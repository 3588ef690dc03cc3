/*
 * Reads parsed YAML on behalf of the recipe and tune code, and stops at the first node whose shape
 * does not fit. Every node handed out takes the file name of its parent along, so a fault deep in
 * the tree still names its file and line. Maps are checked through Entries, by which Subject and
 * Allow catch misspelt keys. The functions at the end work on plain text and paths, without YAML.
 */
#include "sound_source.h"

#include <algorithm>

namespace bake {

// Checked first, so that a missing key is reported at the line of the map that lacks it.
SoundNode SoundNode::operator[](const std::string& key) const {
  if (!Has(key)) Fail("there is no '" + key + "' here");
  return {file, yaml[key]};
}

std::string SoundNode::Text() const {
  if (!yaml.IsScalar()) Fail("expected a text");
  return yaml.Scalar();
}

float SoundNode::Number() const {
  float value = 0;
  // decode returns false where as<float>() would throw, which lets the fault carry the file and
  // line.
  if (!YAML::convert<float>::decode(yaml, value)) Fail("expected a number");
  return value;
}

// The fallback is for a missing key only; a key with something other than a number still fails.
float SoundNode::Number(const std::string& key, float fallback) const {
  return Has(key) ? (*this)[key].Number() : fallback;
}

std::vector<SoundNode> SoundNode::Items() const {
  if (!yaml.IsSequence()) return {*this};
  // Callers can therefore count on at least one item.
  if (yaml.size() == 0) Fail("the list is empty");
  std::vector<SoundNode> items;
  for (const YAML::Node& item : yaml) items.push_back({file, item});
  return items;
}

std::vector<std::pair<std::string, SoundNode>> SoundNode::Entries() const {
  if (!yaml.IsMap()) Fail("expected a map");
  std::vector<std::pair<std::string, SoundNode>> entries;
  for (const auto& entry : yaml) entries.push_back({entry.first.Scalar(), {file, entry.second}});
  return entries;
}

// With `len` among the options, `{sine: 440, len: 1}` leaves only `sine` in `rest`, and the result
// is "sine" with the node 440.
std::pair<std::string, SoundNode> SoundNode::Subject(
    std::initializer_list<std::string_view> options) const {
  std::vector<std::string> rest;
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::count(options, key) == 0) rest.push_back(key);
  }
  if (rest.empty()) Fail("these are options without anything to play");
  // Either key may be the misspelt one, so the message names both.
  if (rest.size() > 1) Fail("'" + rest[0] + "' and '" + rest[1] + "': one is an unknown option");
  return {rest[0], (*this)[rest[0]]};
}

void SoundNode::Allow(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::count(keys, key) == 0) value.Fail("unknown key '" + key + "'");
  }
}

std::optional<int> TakePitchClass(std::string_view& text) {
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  // The position in the string is the number of semitones above C: E is at 4, F at 5, B at 11.
  const int natural = static_cast<int>(std::string_view("C D EF G A B").find(text[0]));
  text.remove_prefix(1);
  // Gives 1, -1 or 0. The sum is not wrapped into an octave: "Cb" is -1 and "B#" is 12.
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  return natural + accidental;
}

std::optional<int> NoteNumber(std::string_view name) {
  const std::optional<int> pitch = TakePitchClass(name);
  if (!pitch || name.size() != 1 || name[0] < '0' || name[0] > '9') return std::nullopt;
  // "F#4" has pitch class 6 and gives 6 + 12 * 5 = 66. Exactly one octave digit is accepted.
  return *pitch + 12 * (name[0] - '0' + 1);
}

std::string OggBeside(const std::string& file, const std::string& name) {
  return (fs::path(file).parent_path() / (name + ".ogg")).string();
}

}  // namespace bake
