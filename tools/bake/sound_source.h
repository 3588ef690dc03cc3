// Reading the YAML of sound recipes and tunes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "job.h"

namespace bake {

// A YAML node that knows its file, so that a mistake in it can be reported with its line.
struct SoundNode {  // NOLINT(bugprone-exception-escape): a YAML::Node cannot move, only copy
  std::string file;
  YAML::Node yaml;

  Place place() const { return {file, yaml.Mark().line + 1}; }
  [[noreturn]] void Fail(const std::string& message) const { throw Fault(place(), message); }

  bool Has(const std::string& key) const { return yaml.IsMap() && yaml[key]; }
  SoundNode operator[](const std::string& key) const;
  std::string Text() const;
  float Number() const;
  float Number(const std::string& key, float fallback) const;
  // The items of a list; anything else is a list of one.
  std::vector<SoundNode> Items() const;
  std::vector<std::pair<std::string, SoundNode>> Entries() const;
  // A map such as `{sine: 440, len: 1}` has one key that says what it is, beside its options.
  std::pair<std::string, SoundNode> Subject(std::initializer_list<std::string_view> options) const;
  void Allow(std::initializer_list<std::string_view> keys) const;
};

// Removes a note letter and its sharp or flat from the front of `text`. C is 0.
std::optional<int> TakePitchClass(std::string_view& text);

// The MIDI number of a name such as "F#4".
std::optional<int> NoteNumber(std::string_view name);

// Where the clip `name` of a source goes: beside that source.
std::string OggBeside(const std::string& file, const std::string& name);

}  // namespace bake
