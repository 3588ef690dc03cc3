// BagManager: between the running game and the record in the save slot.
#include "battle/player_manager.h"
#include "platform/platform.h"
#include "platform/system/engine.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/saves/save_notice.h"
#include "services/saves/save_system.h"

namespace tupsanor {
namespace {

constexpr float kEasiest = 1;
constexpr float kHardest = 4;
constexpr int kMostTowerWaves = 1 << 16;

// The first slot that is marked as the last used, or else slot 0. Each slot is read once, so
// that a damaged one is reported once.
std::pair<int, SaveData> SlotToResume() {
  SaveData first;
  for (int slot = 0; slot < SaveSystem::kSlots; ++slot) {
    SaveData data = SaveSystem::LoadFromJson(slot);
    if (data.isTheLast) return {slot, std::move(data)};
    if (slot == 0) first = std::move(data);
  }
  return {0, std::move(first)};
}

}  // namespace

void BagManager::OnQuit() {
  // Before the load, a save would put an empty bag over the player's.
  if (hasLoad && !Engine::Dev()) SaveByJson();
}

void BagManager::SaveByJson(bool isLast) {
  if (holdSaves_) return;
  const int slot = GameManager::Instance()->CurrentSlot;
  LogInfo("存档到槽位{}", slot);
  SaveNotice::Report(SaveSystem::SaveByJson(slot, SavingData(isLast)));
}

void BagManager::LoadByJson(bool isSwitch) {
  int& slot = GameManager::Instance()->CurrentSlot;
  SaveData data;
  if (isSwitch) {
    data = SaveSystem::LoadFromJson(slot);
  } else {
    std::tie(slot, data) = SlotToResume();
  }
  LoadingData(data);
  LogInfo("读取槽位{}的存档", slot);
  // Otherwise the start-up migrates, once it has the tables.
  if (GameManager::Instance()->TablesLoaded()) ReGive();
}

SaveData BagManager::SavingData(bool isLast) const {
  const GameManager& game = *GameManager::Instance();
  const PlayerManager& player = *PlayerManager::Instance();
  const AudioManager& audio = *AudioManager::Instance();
  return {
      .currCharacter = currCharacter,
      .currArchon = currArchon,
      .currAkuma = currAkuma,
      .currTutorial = currTutorial,
      .currLevel = currLevel,
      .currTravller = currTravller,
      .currGoods = currGoods,
      .ShopLastDubbikNum = ShopLastDubbikNum,
      .currWeapon = currWeapon,
      .currConstellation = currConstellation,
      .lastArtifact = lastArtifact,
      .currArtifact = currArtifact,
      .bestTime = bestTime,
      .bestScore = bestScore,
      .showHurtNum = player.showHurtNum,
      .showHealthBar = player.showHealthBar,
      .charaSwitch = player.charaModeSwitch,
      .isMovrelt = game.isMovrelt,
      .skip = game.skip,
      .skipPastDia = player.skipPastDia,
      .LastCards = player.LastCards,
      .EFAudioVolume = audio.EFAudioVolume(),
      .BGMAudioVolume = audio.BGMAudioVolume(),
      .VoiceAudioVolume = audio.VoiceAudioVolume(),
      .Difficulty = player.difficulty,
      .TravllerElement = player.TravllerElement,
      .TravllerWeapon = player.TravllerWeapon,
      .archon = player.archon,
      .DubbikNum = DubbikNum.Value(),
      .VumbricoCoinNum = VumbricoCoinNum.Value(),
      .ObrenikNum = ObrenikNum.Value(),
      .AbyssStar = AbyssStar,
      .AbyssReward = AbyssReward,
      .lastLevel = player.lastLevel,
      .ystz = ystz,
      .abyssBuffs = abyssBuffs,
      .abyssMajorWaveNum = abyssMajorWaveNum,
      .lastVersion = lastVersion,
      .playerName = player.playerName,
      .isTheLast = isLast,
  };
}

void BagManager::LoadingData(const SaveData& data) {
  currCharacter = data.currCharacter;
  currArchon = data.currArchon;
  currAkuma = data.currAkuma;
  currLevel = data.currLevel;
  currTutorial = data.currTutorial;
  currTravller = data.currTravller;
  currGoods = data.currGoods;
  ShopLastDubbikNum = data.ShopLastDubbikNum;
  currWeapon = data.currWeapon;
  currArtifact = data.currArtifact;
  currConstellation = data.currConstellation;
  lastArtifact = data.lastArtifact;
  bestTime = data.bestTime;
  bestScore = data.bestScore;
  AbyssStar = data.AbyssStar;

  GameManager& game = *GameManager::Instance();
  PlayerManager& player = *PlayerManager::Instance();
  AudioManager& audio = *AudioManager::Instance();
  player.showHurtNum = data.showHurtNum;
  player.showHealthBar = data.showHealthBar;
  player.charaModeSwitch = data.charaSwitch;
  game.isMovrelt = data.isMovrelt;
  game.skip = data.skip;
  player.skipPastDia = data.skipPastDia;
  player.LastCards = data.LastCards;
  audio.SetEFAudioVolume(data.EFAudioVolume);
  audio.SetBGMAudioVolume(data.BGMAudioVolume);
  audio.SetVoiceAudioVolume(data.VoiceAudioVolume);
  // The waves grow with it, and those of an absurd one would never finish being drawn up.
  player.difficulty = std::clamp(data.Difficulty, kEasiest, kHardest);

  // No purse holds less than nothing; what it gains stops at the most an int holds.
  DubbikNum.Set(std::max(data.DubbikNum, 0));
  VumbricoCoinNum.Set(std::max(data.VumbricoCoinNum, 0));
  ObrenikNum.Set(std::max(data.ObrenikNum, 0));
  AbyssReward = data.AbyssReward;
  player.lastLevel = data.lastLevel;
  player.TravllerElement = data.TravllerElement.empty() ? kFirstElement : data.TravllerElement;
  player.TravllerWeapon = data.TravllerWeapon.empty() ? kFirstWeapon : data.TravllerWeapon;
  player.archon = data.archon;
  player.playerName = data.playerName;
  player.challengeMode = false;
  abyssBuffs = data.lastLevel.empty() ? Names() : data.abyssBuffs;
  // It counts up with every wave of a tower run, which comes nowhere near this.
  abyssMajorWaveNum = std::clamp(data.abyssMajorWaveNum, 0, kMostTowerWaves);
  player.ForgetAbyssMajorWaveNum();
  buffList_LastLevel.clear();
  lastVersion = data.lastVersion;
}

}  // namespace tupsanor
