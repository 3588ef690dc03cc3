#include "services/saves/save_data.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tupsanor {
namespace {

// Written with floats, so that 0.1 is not 0.10000000149. Read with a sorted map, which stays quick
// however many keys a hostile file has.
using JsonOut = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                     std::int64_t, std::uint64_t, float>;
using JsonIn = nlohmann::json;

template <class Record, class Visit>
void ForEachField(Record& data, Visit visit) {
#define TUPSANOR_FIELD(name) visit(#name, data.name)
  TUPSANOR_FIELD(currCharacter);
  TUPSANOR_FIELD(currArchon);
  TUPSANOR_FIELD(currAkuma);
  TUPSANOR_FIELD(currTutorial);
  TUPSANOR_FIELD(currLevel);
  TUPSANOR_FIELD(currTravller);
  TUPSANOR_FIELD(currGoods);
  TUPSANOR_FIELD(ShopLastDubbikNum);
  TUPSANOR_FIELD(currWeapon);
  TUPSANOR_FIELD(currConstellation);
  TUPSANOR_FIELD(lastArtifact);
  TUPSANOR_FIELD(currArtifact);
  TUPSANOR_FIELD(bestTime);
  TUPSANOR_FIELD(bestScore);
  TUPSANOR_FIELD(showHurtNum);
  TUPSANOR_FIELD(showHealthBar);
  TUPSANOR_FIELD(charaSwitch);
  TUPSANOR_FIELD(isMovrelt);
  TUPSANOR_FIELD(skip);
  TUPSANOR_FIELD(skipPastDia);
  TUPSANOR_FIELD(LastCards);
  TUPSANOR_FIELD(EFAudioVolume);
  TUPSANOR_FIELD(BGMAudioVolume);
  TUPSANOR_FIELD(VoiceAudioVolume);
  TUPSANOR_FIELD(Difficulty);
  TUPSANOR_FIELD(CardBarNum);
  TUPSANOR_FIELD(TravllerElement);
  TUPSANOR_FIELD(TravllerWeapon);
  TUPSANOR_FIELD(archon);
  TUPSANOR_FIELD(DubbikNum);
  TUPSANOR_FIELD(VumbricoCoinNum);
  TUPSANOR_FIELD(ObrenikNum);
  TUPSANOR_FIELD(AbyssStar);
  TUPSANOR_FIELD(AbyssReward);
  TUPSANOR_FIELD(lastLevel);
  TUPSANOR_FIELD(ystz);
  TUPSANOR_FIELD(abyssBuffs);
  TUPSANOR_FIELD(abyssMajorWaveNum);
  TUPSANOR_FIELD(lastVersion);
  TUPSANOR_FIELD(playerName);
  TUPSANOR_FIELD(isTheLast);
#undef TUPSANOR_FIELD
}

template <class V>
JsonOut Write(const V& value) {
  return value;
}

// JSON has no infinity, and the null written in its place would make the whole save unreadable.
JsonOut Write(float value) { return std::isfinite(value) ? value : 0.f; }

template <class V>
JsonOut Write(const std::map<std::string, V>& map) {
  JsonOut pairs = JsonOut::array();
  for (const auto& [key, value] : map) {
    JsonOut& pair = pairs.emplace_back();
    pair["Key"] = key;
    pair["Value"] = Write(value);
  }
  return pairs;
}

void Expect(bool suits, const JsonIn& json) {
  if (!suits) throw std::runtime_error(fmt::format("unsuitable {}", json.type_name()));
}

void Read(const JsonIn& json, bool& value) { value = json.get<bool>(); }

void Read(const JsonIn& json, int& value) {
  Expect(json.is_number_integer(), json);
  const double wide = json.get<double>();
  Expect(wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max(), json);
  value = json.get<int>();
}

void Read(const JsonIn& json, float& value) {
  Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(),
         json);
  value = json.get<float>();
}

void Read(const JsonIn& json, std::string& value) {
  if (!json.is_null()) value = json.get<std::string>();
}

template <class V>
void Read(const JsonIn& json, std::vector<V>& list) {
  Expect(json.is_array() || json.is_null(), json);
  list.clear();
  for (const JsonIn& item : json) Read(item, list.emplace_back());
}

template <class V>
void Read(const JsonIn& json, std::map<std::string, V>& map) {
  Expect(json.is_array() || json.is_null(), json);
  for (const JsonIn& pair : json) Read(pair.at("Value"), map[pair.at("Key").get<std::string>()]);
}

}  // namespace

std::string SaveData::ToJson() const {
  JsonOut json;
  // An ordered map copies its values when it grows, so it gets all its keys first.
  ForEachField(*this, [&](const char* key, const auto&) { json[key] = nullptr; });
  ForEachField(*this, [&](const char* key, const auto& value) { json[key] = Write(value); });
  return json.dump(4, ' ', false, JsonOut::error_handler_t::replace);
}

SaveData SaveData::FromJson(std::string_view text) {
  const JsonIn json = JsonIn::parse(text);
  Expect(json.is_object(), json);
  // Every save that the game writes has all the keys, and the name as text. Without it, an object
  // is not a save, and loading it as a fresh record would let the first save put that over the
  // player's backup.
  if (const auto name = json.find("playerName"); name == json.end() || !name->is_string()) {
    throw std::runtime_error("not a save: playerName is absent or not text");
  }
  SaveData data;
  ForEachField(data, [&](const char* key, auto& value) {
    try {
      if (const auto found = json.find(key); found != json.end()) Read(*found, value);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", key, error.what()));
    }
  });
  return data;
}

}  // namespace tupsanor
