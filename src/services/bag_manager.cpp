// The start-up, the grants and the migration. Saving and loading are in bag_manager_saves.cpp.
#include "services/bag_manager.h"

#include "battle/player_manager.h"
#include "menus/hall_window.h"
#include "menus/level_entry.h"
#include "platform/platform.h"
#include "services/game_manager.h"
#include "services/windows/ui_module.h"

namespace tupsanor {
namespace {

constexpr int kMaxConstellation = 6;
constexpr int kNewGameLevel = 0;
// ReGive compares this with the version in the save. A new value makes MigrateTowerCurrency run on
// every save that carries another one, and that replaces the balance of ObrenikNum.
constexpr char kSaveVersion[] = "1.4";

// Keeps the lists free of duplicates and tells whether anything was added, which decides whether a
// grant has to save.
template <class T, class V>
bool AddOnce(std::vector<T>& list, const V& value) {
  if (Contains(list, value)) return false;
  list.push_back(value);
  return true;
}

}  // namespace

REGISTER_TYPE(BagManager, Behaviour);

void BagManager::Describe(Type<BagManager>& type) {
  using B = BagManager;
  type.Watch("currCharacter", &B::currCharacter).Watch("currArchon", &B::currArchon);
  type.Watch("currAkuma", &B::currAkuma).Watch("currTutorial", &B::currTutorial);
  type.Watch("currLevel", &B::currLevel).Watch("currTravller", &B::currTravller);
  type.Watch("currGoods", &B::currGoods).Watch("currWeapon", &B::currWeapon);
  type.Watch("currArtifact", &B::currArtifact).Watch("currConstellation", &B::currConstellation);
  type.Watch("bestTime", &B::bestTime).Watch("bestScore", &B::bestScore);
  type.Watch("AbyssStar", &B::AbyssStar).Watch("DubbikNum", &B::DubbikNum);
  type.Watch("VumbricoCoinNum", &B::VumbricoCoinNum).Watch("ObrenikNum", &B::ObrenikNum);
  type.Method("AddCharCard", &B::AddCharCard).Method("AddLevel", &B::AddLevel);
  type.Method("AddGood", &B::AddGood).Method("AddAll", &B::AddAll);
}

void BagManager::Start() { Run(StartUp()); }

Routine BagManager::StartUp() {
  // At once, so that the first frame already has the player's volumes.
  if (!hasLoad) LoadByJson(false);
  hasLoad = true;

  while (!GameManager::Instance()->TablesLoaded()) co_await NextFrame();
  // Needs both the save and the tables: the grants look names up in the tables and drop those they
  // do not find.
  ReGive();
  if (GameManager::Instance()->vip) AddAll();
  // The default name marks a player who has not begun yet, and the first level starts in place of
  // the hall.
  if (PlayerManager::Instance()->playerName == kUnnamed) {
    UIModule::Ins().HideWindow<HallWindow>();
    地图场景管理器::StartLV(kNewGameLevel);
  }
}

void BagManager::Grant(Names& owned, const std::string& name) {
  if (AddOnce(owned, name)) SaveByJson();
}

void BagManager::AddCharCard(const std::string& name) {
  // The first grant of this name is recorded as an element of the traveller and not as a character
  // card.
  if (name == "旅行者·风" && !Contains(currTravller, "风")) return Grant(currTravller, "风");
  if (FindChar(name)) Grant(currCharacter, name);
}

void BagManager::AddArchon(const std::string& name) {
  if (FindArchon(name)) Grant(currArchon, name);
}

void BagManager::AddAkumaCard(const std::string& name) {
  if (FindAkuma(name)) Grant(currAkuma, name);
}

void BagManager::AddTutorial(const std::string& name) {
  if (FindTutorial(name)) Grant(currTutorial, name);
}

void BagManager::AddWeapon(const std::string& name) {
  if (FindWeapon(name)) Grant(currWeapon, name);
}

void BagManager::AddArtifact(const std::string& name) {
  if (FindArtifact(name)) Grant(currArtifact, name);
}

void BagManager::AddLevel(const std::string& name) {
  if (name == "自定义关卡" || name == "开发调试") return;
  // The table has no row for a challenge clear, so the name is looked up without its star: "1-18*"
  // is accepted if "1-18" is a level, and is recorded with the star, apart from the plain clear.
  const bool challenge = name.ends_with('*') && FindLevel(name.substr(0, name.size() - 1));
  if (challenge || FindLevel(name)) Grant(currLevel, name);
}

void BagManager::AddConstellation(const std::string& name) {
  // Checked before the map is indexed, because indexing would create an entry for an unknown name.
  if (!GameManager::Instance()->constellationName.contains(name)) return;
  int& level = currConstellation[name];
  // Limits first and then adds, so 5 becomes 6 and 6 stays 6. A new entry starts from 0.
  level = std::min(level, kMaxConstellation - 1) + 1;
  SaveByJson();
}

void BagManager::AddGood(const std::string& name) { Grant(currGoods, name); }

void BagManager::AddItem(const std::string& name) { AddOnce(currItem, name); }

void BagManager::AddDia(int diaId) {
  if (AddOnce(currDia, diaId)) SaveByJson();
}

int BagManager::ConstellationLevel() const {
  // Looks up with find, as indexing would insert an entry and is not possible on a const map. A
  // missing entry means level 0.
  const auto found = currConstellation.find(kConstellation);
  return found == currConstellation.end() ? 0 : found->second;
}

std::string BagManager::ArtifactOf(const std::string& character) const {
  const auto worn = lastArtifact.find(character);
  return worn == lastArtifact.end() ? "" : worn->second;
}

void BagManager::AddAll() {
  // Hundreds of grants, each flushed to the disk, would freeze the game for seconds.
  holdSaves_ = true;
  for (const auto& row : LevelRows()) AddLevel(row.Name);
  for (const auto& row : CharRows()) AddCharCard(row.Name);
  for (const auto& row : ArchonRows()) AddArchon(row.Name);
  for (const auto& row : AkumaRows()) AddAkumaCard(row.Name);
  for (const auto& row : TutorialRows()) AddTutorial(row.Name);
  // The hold has to end before the single save that stands for all the grants above.
  holdSaves_ = false;
  SaveByJson();

  AddOnce(currTravller, "风");
  // AddOnce fills these lists directly and does not save.
  for (const ShopInfoItem* good : AllGoods()) AddOnce(currGoods, good->name);
  for (const auto& row : WeaponRows()) AddOnce(currWeapon, row.Name);
  for (const auto& row : ArtifactRows()) AddOnce(currArtifact, row.Name);
  currConstellation[kConstellation] = kMaxConstellation;
}

void BagManager::ReGive() {
  // Replaces a name that is no longer used. RemoveFirst tells whether it was there, so the new one
  // is granted only to those who had the old.
  if (RemoveFirst(currCharacter, "诡雷")) AddCharCard("Quibsen");
  if (RemoveFirst(currGoods, "初始Tirrak数量增加·其一")) AddGood("Tuvrik的小金库");
  if (lastVersion != kSaveVersion) MigrateTowerCurrency();

  // Each of these levels gives a star. Stars also come from the tower and the shop, and those stay.
  int earned = 0;
  for (const char* level : {"1-18", "1-19", "1-20", "1-30", "Membrosi-10", "Hamzukel-7"}) {
    // A cleared level counts as 1, any other as 0.
    earned += Contains(currLevel, level);
  }
  // The larger value wins, so running this at every start takes nothing away and adds nothing
  // twice: 4 owned and 2 earned stay 4, while 1 owned and 3 earned become 3.
  currConstellation[kConstellation] = std::max(ConstellationLevel(), earned);
}

void BagManager::MigrateTowerCurrency() {
  // Indexed by a room's stars, each entry being the sum of the rewards up to that star: 0, 20, 35
  // and 45. Rooms with 3 stars and 1 star together pay 65.
  static constexpr int kPayForStars[] = {0, 20, 20 + 15, 20 + 15 + 10};
  int pay = 0;
  for (const auto& [room, stars] : AbyssStar) {
    if (Contains(room, "Quarvenne10-") || Contains(room, "Quarvenne11-")) continue;
    // The clamp keeps a star count from the save within the table.
    pay += kPayForStars[std::clamp(stars, 0, 3)];
  }
  // Sets the balance instead of adding to it, so a repeated run would also wipe out what was
  // earned or spent since. The version noted next prevents that.
  ObrenikNum.Set(pay);
  lastVersion = kSaveVersion;
  ShopLastDubbikNum = 54;
}

}  // namespace tupsanor
