/*
 * Keeps the preferences in one small text file, which each call reads afresh, so no copy in memory
 * can go stale.
 */
#include "platform/system/preferences.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/system/files.h"

namespace tupsanor {
namespace {

std::filesystem::path StoreFile() { return DataFolder() / "preferences.txt"; }

// One "key=value" to a line. What cannot be read counts as unset.
std::map<std::string, int> ReadAll() {
  std::map<std::string, int> all;
  try {
    for (const std::string& line : Split(ReadTextFile(StoreFile(), 1 << 16), "\n")) {
      const Names parts = Split(line, "=");
      // The value is the last part, and exactly two parts are required: "a=1=2" is skipped.
      if (const auto value = ParseInt(parts.back()); value && parts.size() == 2) {
        all[parts[0]] = *value;
      }
    }
  } catch (const std::system_error&) {
    all.clear();
  }
  return all;
}

}  // namespace

int GetPreference(const std::string& key, int fallback) {
  // The fallback goes into the temporary map only; nothing is stored.
  return ReadAll().try_emplace(key, fallback).first->second;
}

void SetPreference(const std::string& key, int value) {
  std::map<std::string, int> all = ReadAll();
  // The whole file is rewritten from the map, in key order, so lines that ReadAll skipped
  // disappear.
  all[key] = value;
  std::string text;
  for (const auto& [name, number] : all) text += fmt::format("{}={}\n", name, number);
  try {
    ReplaceTextFile(StoreFile(), text);
  } catch (const std::system_error& error) {
    LogWarning("the preferences were not stored: {}", error.what());
  }
}

}  // namespace tupsanor
