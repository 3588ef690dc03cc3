// SaveData: what a save slot holds, and its JSON form. The keys are the names of the fields, in
// this order; a map is an array of {"Key": …, "Value": …}.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/strings.h"

namespace tupsanor {

// The player's name until the new-game choice has been made.
inline constexpr char kUnnamed[] = "未命名";
// What the traveller starts with.
inline constexpr char kFirstElement[] = "物理";
inline constexpr char kFirstWeapon[] = "练习剑";

struct SaveData {
  // Indented, one key to a line.
  std::string ToJson() const;
  // An absent key keeps its fresh value. Throws unless the text is an object that holds
  // playerName as text and whose known keys all hold values of the right type.
  static SaveData FromJson(std::string_view text);
  bool operator==(const SaveData&) const = default;

  Names currCharacter;
  Names currArchon;
  Names currAkuma;
  Names currTutorial;
  Names currLevel;
  Names currTravller{kFirstElement};
  Names currGoods;
  int ShopLastDubbikNum = 0;
  Names currWeapon{kFirstWeapon};
  std::map<std::string, int> currConstellation;
  std::map<std::string, std::string> lastArtifact;
  Names currArtifact;
  std::map<std::string, float> bestTime;
  std::map<std::string, int> bestScore;
  bool showHurtNum = true;
  bool showHealthBar = true;
  bool charaSwitch = true;
  bool isMovrelt = true;
  bool skip = false;
  bool skipPastDia = false;
  std::vector<int> LastCards;
  float EFAudioVolume = 1;
  float BGMAudioVolume = 0.5f;
  float VoiceAudioVolume = 1;
  float Difficulty = 2.5f;
  int CardBarNum = 6;  // written, never applied
  std::string TravllerElement;
  std::string TravllerWeapon;
  std::string archon;
  int DubbikNum = 0;
  int VumbricoCoinNum = 0;
  int ObrenikNum = 0;
  std::map<std::string, int> AbyssStar;
  std::vector<int> AbyssReward;
  std::string lastLevel;
  int ystz = 0;  // written, never applied
  Names abyssBuffs;
  int abyssMajorWaveNum = 0;
  std::string lastVersion;
  std::string playerName = kUnnamed;
  bool isTheLast = false;  // the slot to resume at the next start
};

}  // namespace tupsanor
