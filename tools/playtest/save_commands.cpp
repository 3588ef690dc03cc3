// The command that gives a script a save to start from.
#include <nlohmann/json.hpp>

#include "platform/system/files.h"
#include "playtest/playthrough.h"
#include "playtest/script.h"
#include "services/saves/save_system.h"

namespace tupsanor {
namespace {

using Json = nlohmann::json;

Json NumberOrText(const std::string& word) {
  return ParseFloat(word) ? Json::parse(word) : Json(word);
}

// "a,b" for a list, "a=1,b=2" for a map.
Json List(const std::string& word) {
  Json list = Json::array();
  // An empty word means an empty list, not a list with one empty item.
  if (word.empty()) return list;
  for (const std::string& item : Split(word, ",")) {
    const Names pair = Split(item, "=");
    // `a=1` becomes an entry with the Key "a" and the Value 1, while a plain `a` is added as it
    // is.
    list.push_back(pair.size() == 1 ? NumberOrText(item)
                                    : Json{{"Key", pair[0]}, {"Value", NumberOrText(pair[1])}});
  }
  return list;
}

void Save(Playthrough& play, const Names& words) {
  if (play.Started()) throw Failure("`save` must come before the game is used");
  if (words.size() % 2 != 0) throw Failure("each key needs a value");
  // The game is not running yet, so the folder has to be set here before the save is loaded from
  // it.
  SetDataFolder(play.options.engine.dataDir);
  SaveData data = SaveSystem::LoadFromJson(0);
  if (data.playerName == kUnnamed) data.playerName = "小石";
  data.isTheLast = true;

  Json json = Json::parse(data.ToJson());
  for (std::size_t i = 0; i < words.size(); i += 2) {
    // Accepting known keys alone makes a misspelt one fail the script.
    if (!json.contains(words[i])) throw Failure("a save has no key " + words[i]);
    Json& value = json[words[i]];
    const std::string& word = words[i + 1];
    // The type already in the save decides how the word is read: `12` stays text for a text key,
    // and other single values must be valid JSON, such as `true`.
    value = value.is_array() ? List(word) : value.is_string() ? Json(word) : Json::parse(word);
  }
  SaveSystem::SaveByJson(0, SaveData::FromJson(json.dump()));
}

const CommandSet kCommands{{"save", "[KEY VALUE]…", 0, kIntMax, Save, false}};

}  // namespace
}  // namespace tupsanor
