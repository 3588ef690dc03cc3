/*
 * Builds the per-level tables once, in the constructor, and answers questions about the level now
 * running. The forced cards and the purse are maps searched through one shared helper, which reads
 * the current level name on every call, so an answer follows a change of level without any reset.
 * The belts are a plain list that is only filled here; whoever needs it reads the public member
 * and searches by levelName. The tables are const, so nothing changes them after construction.
 */
#include "battle/mode_manager.h"

#include "battle/level_manager.h"
#include "platform/platform.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

// A key must equal currLevelName to the letter, and each card name must equal a Name in the
// character table. A misspelt level simply forces nothing, and a misspelt card is left out without
// an error. If a level is listed twice, the map keeps only the first entry.
std::map<std::string, Names> ForcedCards() {
  return {
      {"1-2", {"Quenmar"}},
      {"1-3", {"Quenmar", "Tuvrik"}},
      {"1-8", {"Drosvel"}},
      {"1-9", {"Umbrett"}},
      {"1-15", {"Festrabu"}},
      {"1-16", {"Hemvirel"}},
      {"破晓", {"Plindrat"}},
      {"1-21", {"暖石"}},
      {"Membrosi-1", {"Ostrubel"}},
      {"Fobrinet之试", {"小Tuvrik"}},
      {"祈愿命运", {"小Tuvrik", "Gurnash"}},
      {"Drommik之试", {"Gurnash"}},
      {"百货奇货", {"Gurnash"}},
      {"Brastevin之试", {"Sorquen·Balqueth", "Gurnash"}},
      {"单枪匹马", {"Sorquen·Balqueth"}},
      {"Hulvedro之试", {"Drosvel·Kedravo", "Ostrubel"}},
      {"粉碎的艺术", {"Drosvel·Kedravo", "小Tuvrik", "Gurnash"}},
      {"Mazzubet之试", {"Brudnay·Urquivo", "Plindrat"}},
      {"坠地之击", {"Brudnay·Urquivo", "大Tuvrik", "Gurnash"}},
      {"Yomparel之试", {"Zobrel·Tolvanix", "Gurnash"}},
      {"Tovrimel之试", {"Trozelm·Gelmarik", "Gudvash"}},
      {"Jotteram之试", {"Tranvosk"}},
  };
}

// The weights of a level add up to no fixed total: those of 1-10 make 700, those of 荡平万邦 make 370,
// and a belt with a single card has 100. They are therefore not percentages, and a card can be
// added without rebalancing the others. As this is a vector and not a map, a level listed twice
// would stay in it twice.
std::vector<ConveyerBeltLevelItem> Belts() {
  // clang-format off
  return {
      {"test", {{"Quenmar", 80}, {"Gudvash", 100}, {"Hemvirel", 40}, {"Trozelm", 120},
          {"Sorquen", 120}, {"Festrabu", 200}, {"Brudnay", 120}, {"Pemdrik", 200},
          {"Ugrath", 60}}},
      {"1-10", {{"Quenmar", 80}, {"Quibsen", 80}, {"Gudvash", 80}, {"Hemvirel", 40},
          {"Drosvel", 150}, {"Umbrett", 150}, {"Trozelm", 120}}},
      {"1-18", {{"Quenmar", 80}, {"Gudvash", 100}, {"Hemvirel", 40}, {"Trozelm", 120},
          {"Sorquen", 120}, {"Festrabu", 200}, {"Brudnay", 120}, {"Pemdrik", 200},
          {"Ugrath", 60}}},
      {"1-20", {{"Hobrask", 100}, {"Quenmar", 100}, {"Quibsen", 50}, {"Gudvash", 80},
          {"Hemvirel", 80}, {"Drosvel", 100}, {"Umbrett", 100}, {"Trozelm", 100},
          {"Sorquen", 100}, {"Brudnay", 100}, {"Festrabu", 140}, {"Pemdrik", 100},
          {"Ugrath", 80}}},
      {"Quarvenne1-3", {{"Quenmar", 60}, {"Gudvash", 80}, {"Hemvirel", 80}, {"Umbrett", 200},
          {"Trozelm", 100}, {"Drosvel", 100}, {"Sorquen", 100}}},
      {"Quarvenne2-3", {{"Quenmar", 100}, {"Gudvash", 80}, {"Hemvirel", 80}, {"Festrabu", 120},
          {"Drosvel", 120}, {"Trozelm", 100}, {"Sorquen", 120}, {"Ugrath", 80}}},
      {"Quarvenne3-3", {{"Quenmar", 100}, {"Gudvash", 80}, {"Hemvirel", 50}, {"Trozelm", 100},
          {"Drosvel", 60}, {"Umbrett", 60}, {"Sorquen", 120}, {"Ugrath", 50}}},
      {"Quarvenne5-3", {{"Quenmar", 80}, {"Gudvash", 80}, {"Hemvirel", 50}, {"Trozelm", 150},
          {"Festrabu", 150}, {"Pemdrik", 80}, {"Umbrett", 80}, {"Sorquen", 120}}},
      {"渊潮", {{"Gudvash", 80}, {"Hemvirel", 50}, {"Trozelm", 120}, {"Plindrat", 120},
          {"Pemdrik", 80}, {"Festrabu", 80}, {"Drosvel", 80}}},
      {"蚀梦", {{"Hemvirel", 50}, {"Drosvel", 100}, {"Umbrett", 100}, {"Pemdrik", 100},
          {"Hobrask", 50}, {"Quenmar", 80}, {"Plindrat", 120}, {"Vumbrico", 100}}},
      {"Quarvenne6-3", {{"Hemvirel", 50}, {"Drosvel", 100}, {"Pemdrik", 100}, {"Hobrask", 50},
          {"Quenmar", 80}, {"Plindrat", 120}, {"Vumbrico", 80}}},
      {"Quarvenne7-3", {{"Plindrat", 120}, {"Drosvel", 120}, {"Vumbrico", 80},
          {"Umbrett", 100}, {"Brudnay", 100}, {"Pemdrik", 100}, {"Quenmar", 100},
          {"Ugrath", 60}, {"Hemvirel", 50}, {"Festrabu", 120}}},
      {"1-30", {{"Quenmar", 80}, {"Ugrath", 60}, {"Hemvirel", 50}, {"Sorquen", 50},
          {"暖石", 150}, {"Quirdon", 80}, {"Omvadik", 100}, {"Dervoll", 70}, {"Kwotarn", 80}}},
      {"Quarvenne8-3", {{"Omvadik", 100}, {"Dervoll", 70}, {"Quirdon", 100}, {"Kwotarn", 120},
          {"Plindrat", 120}, {"暖石", 150}}},
      {"Quarvenne9-3", {{"Quenmar", 100}, {"Gudvash", 80}, {"Hemvirel", 50}, {"Festrabu", 120},
          {"Sorquen·Balqueth", 60}, {"Sorquen", 80}, {"Ugrath", 60}, {"暖石", 150},
          {"Trozelm", 80}}},
      {"Membrosi-4", {{"Ostrubel", 300}, {"Umbrett", 120}, {"Kwotarn", 80}, {"Cledrix", 120},
          {"Trozelm", 80}, {"Gudvash", 80}, {"Hemvirel", 50}, {"Hobrask", 50}}},
      {"Membrosi-6", {{"Ostrubel", 300}, {"Festrabu", 120}, {"Drosvel", 80}, {"Cledrix", 120},
          {"Trozelm", 80}, {"Brudnay·Urquivo", 80}, {"Gudvash", 80}, {"Hemvirel", 50},
          {"Hobrask", 50}}},
      {"Membrosi-10", {{"Ostrubel", 400}, {"Cledrix", 100}, {"Umbrett", 100},
          {"Festrabu", 100}, {"Brudnay·Urquivo", 80}, {"Zobrel", 80}, {"Gudvash", 80},
          {"Sorquen", 80}, {"Trozelm·Gelmarik", 50}, {"Hemvirel", 50}, {"Hobrask", 50}}},
      {"Quarvenne10-3", {{"Ostrubel", 300}, {"Zobrel", 120}, {"Quenmar", 80}, {"Sorquen", 80},
          {"Trozelm", 80}, {"Gudvash", 80}, {"Trozelm·Gelmarik", 50}, {"Hemvirel", 50},
          {"Hobrask", 50}}},
      {"Quarvenne11-3", {{"Ostrubel", 300}, {"Cledrix", 120}, {"Umbrett", 100},
          {"Brudnay·Urquivo", 80}, {"Gudvash", 80}, {"Trozelm·Gelmarik", 50}, {"Hemvirel", 50},
          {"Hobrask", 50}}},
      {"炸翻一切！", {{"Zobrel·Tolvanix", 100}}},
      {"怒而失智", {{"Trozelm·Gelmarik", 100}}},
      {"Hamzukel-7", {{"Quenmar", 120}, {"Zobrel", 120}, {"Ugrath", 40}, {"Hemvirel", 40},
          {"Sorquen", 120}, {"暖石", 200}, {"Skorwel", 50}, {"Tranvosk", 20}}},
      {"荡平万邦", {{"Drosvel·Kedravo", 120}, {"Plindrat", 120}, {"Tranvosk", 30}, {"暖石", 100}}},
  };
  // clang-format on
}

// Serves both maps. The result is a copy, so the caller may keep it after the level changes.
template <class Value>
Value OfRunningLevel(const std::map<std::string, Value>& table) {
  // Needs a live LevelManager, so ask only while a level exists.
  const auto entry = table.find(LevelManager::Instance()->currLevelName);
  // A level without an entry is a normal case and yields a value-initialised result: no names for
  // the cards, 0 for the purse. A caller cannot tell this from an entry that holds the same value.
  return entry == table.end() ? Value{} : entry->second;
}

}  // namespace

REGISTER_TYPE(ModeManager, Behaviour);

// The members are const, so the initialiser list is the only place that can fill them. It follows
// their order in the class, which is the order in which they are built.
ModeManager::ModeManager()
    : LimitionInfo(ForcedCards()),
      IndestructibleTirrakNum{{"1-14", 4000}, {"流矢", 4500}},
      conveyerBeltLevelInfo(Belts()) {}

// Turns names into ids by scanning the whole character table for each name. The ids come in the
// order of the level's list, not of the table: 1-3 gives those of Quenmar first, then those of
// Tuvrik. The scan does not stop at a match, so a name that several rows share gives the id of
// each.
std::vector<int> ModeManager::SetCards() const {
  std::vector<int> ids;
  // The helper returns a temporary; the loop keeps it alive to its end because it is the range
  // itself. Calling a member on it here could lose that.
  for (const std::string& name : OfRunningLevel(LimitionInfo)) {
    for (const CharInfoItem& row : CharRows()) {
      if (row.Name == name) ids.push_back(row.Id);
    }
  }
  return ids;
}

// Gives 4000 in 1-14, 4500 in 流矢 and 0 in other levels.
int ModeManager::SetTirrakNum() const { return OfRunningLevel(IndestructibleTirrakNum); }

}  // namespace tupsanor
