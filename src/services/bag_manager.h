// BagManager: everything that the player has earned, and its way to and from the save slot.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/type.h"
#include "services/saves/save_data.h"
#include "services/singleton.h"

namespace tupsanor {

class BagManager final : public Singleton<BagManager> {
 public:
  using SaveData = tupsanor::SaveData;

  static void Describe(Type<BagManager>& type);
  void Start() override;
  void OnQuit() override;

  // Each grant saves when it changes something. These ignore a name that is no row of their table.
  void AddCharCard(const std::string& name);
  void AddArchon(const std::string& name);
  void AddAkumaCard(const std::string& name);
  void AddTutorial(const std::string& name);
  void AddWeapon(const std::string& name);
  void AddArtifact(const std::string& name);
  void AddLevel(const std::string& name);  // with "*" appended for a clear of the challenge variant
  void AddConstellation(const std::string& name);
  // These take any name or id.
  void AddGood(const std::string& name);
  void AddItem(const std::string& name);  // does not save
  void AddDia(int diaId);
  // For developers: grants everything.
  void AddAll();
  // Brings what was loaded from an older version's save up to date.
  void ReGive();

  // Writes the current slot. `isLast` marks it as the one to resume at the next start.
  void SaveByJson(bool isLast = true);
  // Loads the current slot, or at start-up (`isSwitch` false) the one marked as the last.
  void LoadByJson(bool isSwitch);
  SaveData SavingData(bool isLast) const;
  void LoadingData(const SaveData& data);

  // The owned level of the traveller's constellation, 0 to 6.
  int ConstellationLevel() const;
  // The set that the character wears; empty for none.
  std::string ArtifactOf(const std::string& character) const;

  Names currCharacter;
  Names currArchon;
  Names currAkuma;  // the monsters met
  Names currTutorial;
  Names currLevel;     // cleared
  Names currTravller;  // the traveller's elements
  Names currGoods;
  std::vector<int> currDia;   // the dialogues finished; not saved
  int ShopLastDubbikNum = 0;  // how many bundles of Dubbik the shop still sells
  Names currWeapon;
  std::map<std::string, int> currConstellation;
  std::map<std::string, std::string> lastArtifact;  // a character's name: the set it wears
  Names currArtifact;
  std::map<std::string, float> bestTime;
  std::map<std::string, int> bestScore;
  Observable<int> DubbikNum, VumbricoCoinNum, ObrenikNum;
  std::map<std::string, int> AbyssStar;  // a tower room's name: its stars
  std::vector<int> AbyssReward;          // the star thresholds already claimed
  Names currItem;                        // not saved
  int ystz = 0;                          // stacks of the spending run buff
  Names abyssBuffs;                      // carried from one tower room to the next
  Names buffList_LastLevel;              // not saved
  int abyssMajorWaveNum = 0;
  std::string lastVersion;
  bool hasLoad = false;

 private:
  Routine StartUp();
  void Grant(Names& owned, const std::string& name);
  void MigrateTowerCurrency();

  bool holdSaves_ = false;
};

inline BagManager& Bag() { return *BagManager::Instance(); }

}  // namespace tupsanor
