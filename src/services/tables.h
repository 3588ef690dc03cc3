// The nine configuration tables and their rows. Rows are known by Name; an Id indexes the template
// lists of GameConf. A text that ends in "Str", and RewardName, is a list separated by '|'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/type.h"

namespace tupsanor {

struct LevelInfoItem {
  static void Describe(Type<LevelInfoItem>& type);

  int Id = 0;
  std::string Name;
  std::string PlaceName;
  std::string Scene;  // selects the music and the hazards
  int WaveNum = 0;
  std::string RewardName;
  float GridAlpha = 0;
  std::string MajorWaveNumStr;
  std::string AkumaTypesStr;
  int AkumaFactor = 0;  // of the spawn budget
  std::string Mode;     // tested by substring
  int Score_1Star = 0;
  int Score_2Star = 0;
  int Score_3Star = 0;
};

// A character card.
struct CharInfoItem {
  static void Describe(Type<CharInfoItem>& type);

  int Id = 0;  // -1 in the rows that units build for their summons
  std::string Name;
  int Tirrak = 0;  // the cost
  int CD = 0;
  int MaxHp = 0;
  int QEnergy = 0;         // the cost of the burst; 0 without one
  std::string WeaponType;  // or "召唤物" (a summon), or "放置物" (a placed object)
  std::string Introduction;
  std::string RewardIntroduction;
  std::string DetailedIntroduction;
};

// A kind of monster.
struct AkumaInfoItem {
  static void Describe(Type<AkumaInfoItem>& type);

  int Id = 0;
  std::string Name;
  float Weight = 0;  // its cost in a wave; exactly 99 marks a boss
  int MaxHp = 0;
  std::string Introduction;
  float Speed = 0;       // a slowness
  float SpeedFloat = 0;  // the random spread of Speed, either way
  float Atk = 0;
  float AtkItv = 0;  // seconds between attacks
};

// A god card.
struct ArchonInfoItem {
  static void Describe(Type<ArchonInfoItem>& type);

  int Id = 0;
  std::string Name;
  int CD = 0;
  std::string Introduction;
  std::string RewardIntroduction;
  std::string DetailedIntroduction;
};

// A row that is only a name and a text.
struct IntroducedItem {
  static void Describe(Type<IntroducedItem>& type);

  int Id = 0;
  std::string Name;
  std::string Introduction;
};
using TutorialInfoItem = IntroducedItem;
using WeaponInfoItem = IntroducedItem;
using ArtifactInfoItem = IntroducedItem;

struct ShopInfoItem {
  static void Describe(Type<ShopInfoItem>& type);
  bool IsOwned() const;
  // Whether the good that must be bought first, if any, has been.
  bool HasFrontItem() const;

  int Id = 0;
  std::string name;  // a character's card is its name followed by "卡片"
  std::string introduction;
  int price = 0;
  std::string type;  // "角色", "武器", "饰品", "命星", "Dubbik"; anything else is a plain good
  std::string frontName;  // empty or "|" for none
  std::string frontType;
  int maxNum = 0;
};

// Values of nextLineIndex other than an index.
inline constexpr int kNextLine = -1;
inline constexpr int kEndOfDialogue = -2;

struct DialogueOption {
  static void Describe(Type<DialogueOption>& type);

  std::string optionText;
  int nextLineIndex = kNextLine;
};

struct DialogueLine {
  static void Describe(Type<DialogueLine>& type);

  int diaId = 0;
  int lineId = 0;
  std::string speakerName;
  std::string line;
  std::vector<DialogueOption> options;
  int nextLineIndex = kNextLine;
};

// One dialogue, known by the diaId of its first line.
struct DialogueInfoItem {
  static void Describe(Type<DialogueInfoItem>& type);

  std::vector<DialogueLine> DialogueLineList;
};

struct LevelInfo final : Resource {
  static void Describe(Type<LevelInfo>& type);
  std::vector<LevelInfoItem> LevelInfoList;
};

struct CharInfo final : Resource {
  static void Describe(Type<CharInfo>& type);
  std::vector<CharInfoItem> CharInfoList;
};

struct AkumaInfo final : Resource {
  static void Describe(Type<AkumaInfo>& type);
  std::vector<AkumaInfoItem> AkumaInfoList;
};

struct TutorialInfo final : Resource {
  static void Describe(Type<TutorialInfo>& type);
  std::vector<TutorialInfoItem> TutorialInfoList;
};

// One list for each currency: Dubbik, Vumbrico coins, Obrenik.
struct ShopInfo final : Resource {
  static void Describe(Type<ShopInfo>& type);
  std::vector<ShopInfoItem> ShopInfoList, VumbricoShopInfoList, ObrenikNumShopInfoList;
};

struct WeaponInfo final : Resource {
  static void Describe(Type<WeaponInfo>& type);
  std::vector<WeaponInfoItem> WeaponInfoList;
};

struct ArtifactInfo final : Resource {
  static void Describe(Type<ArtifactInfo>& type);
  std::vector<ArtifactInfoItem> ArtifactInfoList;
};

struct ArchonInfo final : Resource {
  static void Describe(Type<ArchonInfo>& type);
  std::vector<ArchonInfoItem> ArchonInfoList;
};

struct DialogueInfo final : Resource {
  static void Describe(Type<DialogueInfo>& type);
  std::vector<DialogueInfoItem> DialogueInfoItemList;
};

// The rows of the GameManager's tables; none until those are loaded.
const std::vector<LevelInfoItem>& LevelRows();
const std::vector<CharInfoItem>& CharRows();
const std::vector<AkumaInfoItem>& AkumaRows();
const std::vector<ArchonInfoItem>& ArchonRows();
const std::vector<TutorialInfoItem>& TutorialRows();
const std::vector<WeaponInfoItem>& WeaponRows();
const std::vector<ArtifactInfoItem>& ArtifactRows();
const std::vector<DialogueInfoItem>& DialogueRows();
// The goods of all three shops.
std::vector<const ShopInfoItem*> AllGoods();

// The first row of that name, or null.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string_view name) {
  for (const Row& row : rows) {
    if (row.Name == name) return &row;
  }
  return nullptr;
}
const LevelInfoItem* FindLevel(std::string_view name);
const LevelInfoItem* FindLevel(int id);
const CharInfoItem* FindChar(std::string_view name);
const AkumaInfoItem* FindAkuma(std::string_view name);
const ArchonInfoItem* FindArchon(std::string_view name);
const TutorialInfoItem* FindTutorial(std::string_view name);
const WeaponInfoItem* FindWeapon(std::string_view name);
const ArtifactInfoItem* FindArtifact(std::string_view name);
const DialogueInfoItem* FindDialogue(int diaId);

}  // namespace tupsanor
