#include "services/tables.h"

#include "platform/platform.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

template <class Table, class Row>
const std::vector<Row>& RowsOf(const Table* GameManager::*field, std::vector<Row> Table::*list) {
  static const std::vector<Row> none;
  const Table* table = (*GameManager::Instance()).*field;
  return table ? table->*list : none;
}

}  // namespace

void LevelInfoItem::Describe(Type<LevelInfoItem>& type) {
  using Row = LevelInfoItem;
  type.Field("Id", &Row::Id).Field("Name", &Row::Name).Field("PlaceName", &Row::PlaceName);
  type.Field("Scene", &Row::Scene).Field("WaveNum", &Row::WaveNum);
  type.Field("RewardName", &Row::RewardName).Field("GridAlpha", &Row::GridAlpha);
  type.Field("MajorWaveNumStr", &Row::MajorWaveNumStr).Field("AkumaTypesStr", &Row::AkumaTypesStr);
  type.Field("AkumaFactor", &Row::AkumaFactor).Field("Mode", &Row::Mode);
  type.Field("Score_1Star", &Row::Score_1Star).Field("Score_2Star", &Row::Score_2Star);
  type.Field("Score_3Star", &Row::Score_3Star);
}

void CharInfoItem::Describe(Type<CharInfoItem>& type) {
  using Row = CharInfoItem;
  type.Field("Id", &Row::Id).Field("Name", &Row::Name).Field("Tirrak", &Row::Tirrak);
  type.Field("CD", &Row::CD).Field("MaxHp", &Row::MaxHp).Field("QEnergy", &Row::QEnergy);
  type.Field("WeaponType", &Row::WeaponType).Field("Introduction", &Row::Introduction);
  type.Field("RewardIntroduction", &Row::RewardIntroduction);
  type.Field("DetailedIntroduction", &Row::DetailedIntroduction);
}

void AkumaInfoItem::Describe(Type<AkumaInfoItem>& type) {
  using Row = AkumaInfoItem;
  type.Field("Id", &Row::Id).Field("Name", &Row::Name).Field("Weight", &Row::Weight);
  type.Field("MaxHp", &Row::MaxHp).Field("Introduction", &Row::Introduction);
  type.Field("Speed", &Row::Speed).Field("SpeedFloat", &Row::SpeedFloat);
  type.Field("Atk", &Row::Atk).Field("AtkItv", &Row::AtkItv);
}

void ArchonInfoItem::Describe(Type<ArchonInfoItem>& type) {
  using Row = ArchonInfoItem;
  type.Field("Id", &Row::Id).Field("Name", &Row::Name).Field("CD", &Row::CD);
  type.Field("Introduction", &Row::Introduction);
  type.Field("RewardIntroduction", &Row::RewardIntroduction);
  type.Field("DetailedIntroduction", &Row::DetailedIntroduction);
}

void IntroducedItem::Describe(Type<IntroducedItem>& type) {
  using Row = IntroducedItem;
  type.Field("Id", &Row::Id).Field("Name", &Row::Name).Field("Introduction", &Row::Introduction);
}

void ShopInfoItem::Describe(Type<ShopInfoItem>& type) {
  using Row = ShopInfoItem;
  type.Field("Id", &Row::Id).Field("name", &Row::name).Field("introduction", &Row::introduction);
  type.Field("price", &Row::price).Field("type", &Row::type).Field("frontName", &Row::frontName);
  type.Field("frontType", &Row::frontType).Field("maxNum", &Row::maxNum);
}

bool ShopInfoItem::IsOwned() const {
  if (type == "角色") return Contains(Bag().currCharacter, Replace(name, "卡片", ""));
  if (type == "武器") return Contains(Bag().currWeapon, name);
  if (type == "饰品") return Contains(Bag().currArtifact, name);
  return Contains(Bag().currGoods, name);
}

bool ShopInfoItem::HasFrontItem() const {
  return frontName.empty() || frontName == "|" || Contains(Bag().currGoods, frontName);
}

void DialogueOption::Describe(Type<DialogueOption>& type) {
  type.Field("optionText", &DialogueOption::optionText);
  type.Field("nextLineIndex", &DialogueOption::nextLineIndex);
}

void DialogueLine::Describe(Type<DialogueLine>& type) {
  using Row = DialogueLine;
  type.Field("diaId", &Row::diaId).Field("lineId", &Row::lineId);
  type.Field("speakerName", &Row::speakerName).Field("line", &Row::line);
  type.Field("options", &Row::options).Field("nextLineIndex", &Row::nextLineIndex);
}

void DialogueInfoItem::Describe(Type<DialogueInfoItem>& type) {
  type.Field("DialogueLineList", &DialogueInfoItem::DialogueLineList);
}

void LevelInfo::Describe(Type<LevelInfo>& type) {
  type.Field("LevelInfoList", &LevelInfo::LevelInfoList);
}
void CharInfo::Describe(Type<CharInfo>& type) {
  type.Field("CharInfoList", &CharInfo::CharInfoList);
}
void AkumaInfo::Describe(Type<AkumaInfo>& type) {
  type.Field("AkumaInfoList", &AkumaInfo::AkumaInfoList);
}
void TutorialInfo::Describe(Type<TutorialInfo>& type) {
  type.Field("TutorialInfoList", &TutorialInfo::TutorialInfoList);
}
void WeaponInfo::Describe(Type<WeaponInfo>& type) {
  type.Field("WeaponInfoList", &WeaponInfo::WeaponInfoList);
}
void ArtifactInfo::Describe(Type<ArtifactInfo>& type) {
  type.Field("ArtifactInfoList", &ArtifactInfo::ArtifactInfoList);
}
void ArchonInfo::Describe(Type<ArchonInfo>& type) {
  type.Field("ArchonInfoList", &ArchonInfo::ArchonInfoList);
}
void ShopInfo::Describe(Type<ShopInfo>& type) {
  type.Field("ShopInfoList", &ShopInfo::ShopInfoList);
  type.Field("VumbricoShopInfoList", &ShopInfo::VumbricoShopInfoList);
  type.Field("ObrenikNumShopInfoList", &ShopInfo::ObrenikNumShopInfoList);
}
void DialogueInfo::Describe(Type<DialogueInfo>& type) {
  type.Field("DialogueInfoItemList", &DialogueInfo::DialogueInfoItemList);
}

const std::vector<LevelInfoItem>& LevelRows() {
  return RowsOf(&GameManager::LevelInfo, &LevelInfo::LevelInfoList);
}
const std::vector<CharInfoItem>& CharRows() {
  return RowsOf(&GameManager::CharInfo, &CharInfo::CharInfoList);
}
const std::vector<AkumaInfoItem>& AkumaRows() {
  return RowsOf(&GameManager::AkumaInfo, &AkumaInfo::AkumaInfoList);
}
const std::vector<ArchonInfoItem>& ArchonRows() {
  return RowsOf(&GameManager::ArchonInfo, &ArchonInfo::ArchonInfoList);
}
const std::vector<TutorialInfoItem>& TutorialRows() {
  return RowsOf(&GameManager::TutorialInfo, &TutorialInfo::TutorialInfoList);
}
const std::vector<WeaponInfoItem>& WeaponRows() {
  return RowsOf(&GameManager::WeaponInfo, &WeaponInfo::WeaponInfoList);
}
const std::vector<ArtifactInfoItem>& ArtifactRows() {
  return RowsOf(&GameManager::ArtifactInfo, &ArtifactInfo::ArtifactInfoList);
}
const std::vector<DialogueInfoItem>& DialogueRows() {
  return RowsOf(&GameManager::DialogueInfo, &DialogueInfo::DialogueInfoItemList);
}

std::vector<const ShopInfoItem*> AllGoods() {
  std::vector<const ShopInfoItem*> goods;
  for (const auto list : {&ShopInfo::ShopInfoList, &ShopInfo::VumbricoShopInfoList,
                          &ShopInfo::ObrenikNumShopInfoList}) {
    for (const ShopInfoItem& good : RowsOf(&GameManager::ShopInfo, list)) goods.push_back(&good);
  }
  return goods;
}

const LevelInfoItem* FindLevel(std::string_view name) { return FindRow(LevelRows(), name); }
const CharInfoItem* FindChar(std::string_view name) { return FindRow(CharRows(), name); }
const AkumaInfoItem* FindAkuma(std::string_view name) { return FindRow(AkumaRows(), name); }
const ArchonInfoItem* FindArchon(std::string_view name) { return FindRow(ArchonRows(), name); }
const TutorialInfoItem* FindTutorial(std::string_view name) {
  return FindRow(TutorialRows(), name);
}
const WeaponInfoItem* FindWeapon(std::string_view name) { return FindRow(WeaponRows(), name); }
const ArtifactInfoItem* FindArtifact(std::string_view name) {
  return FindRow(ArtifactRows(), name);
}

const LevelInfoItem* FindLevel(int id) {
  for (const LevelInfoItem& level : LevelRows()) {
    if (level.Id == id) return &level;
  }
  return nullptr;
}

const DialogueInfoItem* FindDialogue(int diaId) {
  for (const DialogueInfoItem& dialogue : DialogueRows()) {
    const std::vector<DialogueLine>& lines = dialogue.DialogueLineList;
    if (!lines.empty() && lines.front().diaId == diaId) return &dialogue;
  }
  return nullptr;
}

}  // namespace tupsanor
