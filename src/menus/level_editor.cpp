/*
 * Edits one SecureLevelData through the panel's controls, starts it as a level, and exchanges it
 * as a code. Each Set method copies one control into the level, and SetUI goes the other way,
 * after which it reads most controls back. Confirm brings the level into a playable state before
 * Play hands it to the battle managers. Save and Copy pass the same level through the level code,
 * and errorText reports the outcome.
 */
#include "menus/level_editor.h"

#include "battle/background.h"
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "hud/list_cards.h"
#include "menus/level_entry.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

// Rows with exactly this weight get no card, and Confirm removes them from a level that names
// them.
constexpr float kBossWeight = 99;

// Accepts null, so the result of FindAkuma can be passed straight in.
bool IsListed(const AkumaInfoItem* row) { return row && row->Weight != kBossWeight; }

// A code may name anything, any number of times.
Names ListedOnce(const Names& kinds) {
  Names listed;
  for (const std::string& kind : kinds) {
    if (IsListed(FindAkuma(kind)) && !Contains(listed, kind)) listed.push_back(kind);
  }
  return listed;
}

// Each run of digits, with the minus sign before it, that fits an int; each number once.
std::vector<int> NumbersIn(std::string_view text) {
  constexpr char kDigits[] = "0123456789";
  std::vector<int> numbers;
  for (std::size_t from = text.find_first_of(kDigits); from != text.npos;) {
    const std::size_t to = text.find_first_not_of(kDigits, from);
    // A minus sign directly before the digits belongs to the number: "5-10" gives 5 and -10. The
    // test of from keeps the look back inside the text.
    if (from > 0 && text[from - 1] == '-') --from;
    const std::optional<int> number = ParseInt(text.substr(from, to - from));
    if (number && !Contains(numbers, *number)) numbers.push_back(*number);
    // Goes on from the end of the run. At the end of the text, to is npos, the search finds
    // nothing and the loop stops.
    from = text.find_first_of(kDigits, to);
  }
  return numbers;
}

std::string JoinNumbers(const std::vector<int>& numbers, std::string_view separator) {
  Names pieces;
  for (const int number : numbers) pieces.push_back(std::to_string(number));
  return Join(pieces, separator);
}

}  // namespace

REGISTER_TYPE(自定义关卡面板, Behaviour);

void 自定义关卡面板::Describe(Type<自定义关卡面板>& type) {
#define FIELD(name) Field(#name, &自定义关卡面板::name)
#define METHOD(name) Method(#name, &自定义关卡面板::name)
  type.FIELD(Group).FIELD(levelNameField).FIELD(placeNameField).FIELD(copyLevelNameField);
  type.FIELD(majorWaveField).FIELD(totalWaveSlider).FIELD(totalWaveSliderText);
  type.FIELD(inputDataField).FIELD(errorText);
  type.METHOD(SetLevelName).METHOD(SetPlaceName).METHOD(SetCopyLevelName).METHOD(SetTotalWave);
  type.METHOD(SetmajorWave).METHOD(Confirm).METHOD(Save).METHOD(Copy);
#undef METHOD
#undef FIELD
}

void 自定义关卡面板::Start() {
  SetUI();
  errorText->SetText("");
  SetGroup();
}

void 自定义关卡面板::SetGroup() {
  // Clears the old cards, so that calling this again does not double them.
  Group->DestroyChildren();
  for (const AkumaInfoItem& row : AkumaRows()) {
    if (!IsListed(&row)) continue;
    const auto card = Instantiate<魔物卡片>(Conf().AkumaCard.at(row.Id), {.parent = Group});
    // Points at the table's row, not at a copy, so the rows must stay in place as long as the
    // cards live.
    card->akumaInfoItem = &row;
    // One click toggles: AddAkuma changes the level, and its answer decides the card's colour.
    card->onClick = [this, card] { card->SetColor(AddAkuma(*card->akumaInfoItem)); };
  }
}

bool 自定义关卡面板::AddAkuma(const AkumaInfoItem& row) {
  // Removes every occurrence, so a name that an imported code lists twice is gone after one click.
  if (std::erase(level.Akumas, row.Name) > 0) return false;
  level.Akumas.push_back(row.Name);
  return true;
}

void 自定义关卡面板::SetUI() {
  levelNameField->SetTextQuietly(level.levelName);
  placeNameField->SetTextQuietly(level.placeName);
  copyLevelNameField->SetTextQuietly(level.copyLevelName);
  totalWaveSlider->SetValueQuietly(float(level.totalWave));
  ShowMajorWaves();
  for (const Ref<魔物卡片>& card : Group->GetAllInChildren<魔物卡片>()) {
    // Colouring a card makes a sound, so those that are right already are left alone.
    const bool chosen = Contains(level.Akumas, card->akumaInfoItem->Name);
    // White means not chosen. The colour is wrong when a chosen card is white or an unchosen one
    // is not, which is when both sides are equal.
    if (chosen == (card->BackImage->color == kWhite)) card->SetColor(chosen);
  }
  // The controls' limits hold for an imported level too.
  SetLevelName();
  SetPlaceName();
  SetCopyLevelName();
  SetTotalWave();
}

void 自定义关卡面板::ShowMajorWaves() {
  // Sorts a copy for display; the level keeps the order in which the numbers were given.
  std::vector<int> sorted = level.majorWave;
  std::ranges::sort(sorted);
  majorWaveField->SetTextQuietly(JoinNumbers(sorted, "、"));
}

void 自定义关卡面板::SetLevelName() { level.levelName = levelNameField->GetText(); }

void 自定义关卡面板::SetPlaceName() { level.placeName = placeNameField->GetText(); }

void 自定义关卡面板::SetCopyLevelName() { level.copyLevelName = copyLevelNameField->GetText(); }

void 自定义关卡面板::SetTotalWave() {
  level.totalWave = totalWaveSlider->WholeValue();
  totalWaveSliderText->SetText(level.totalWave);
}

// Rewrites the field with what was understood: "10, 5, 10" is stored as 10, 5 and shown as "5、10".
void 自定义关卡面板::SetmajorWave() {
  level.majorWave = NumbersIn(majorWaveField->GetText());
  ShowMajorWaves();
}

void 自定义关卡面板::Confirm() {
  // A click during a change of scene is dropped before it makes a sound or alters the level.
  if (SceneIsChanging()) return;
  PlayEFAudio(Conf().点击按钮);
  const LevelInfoItem* borrowed = FindLevel(level.copyLevelName);
  // Always taken afresh from the table by name, so a row carried in by a code is never played. An
  // unknown name resets it to an empty row.
  level.copyLevelInfoItem = borrowed ? *borrowed : LevelInfoItem{};
  // Has to come before the test for an empty list, since a code may name nothing but unknown or
  // unlisted monsters.
  level.Akumas = ListedOnce(level.Akumas);
  if (level.Akumas.empty()) return errorText->SetText("请至少选择一个魔物！");
  if (!borrowed) return errorText->SetText("输入的场地配置关卡名称有误！");
  if (level.totalWave < 1) return errorText->SetText("总波次至少为1！");
  Play();
}

// Relies on Confirm having filled copyLevelInfoItem and checked the level. The scenery comes from
// the borrowed row, while names, waves and monsters come from the player's level.
void 自定义关卡面板::Play() {
  SetActive(false);
  const LevelInfoItem& borrowed = level.copyLevelInfoItem;
  背景管理器::Instance()->LoadBackground(borrowed.Name);
  网格管理器::Instance()->CreateGridsBaseColl(borrowed.Name, borrowed.GridAlpha);
  // Lists are joined with "|", so major waves 10 and 5 become "10|5". The row is local, so the
  // pointer passed below is good only until this method returns.
  const LevelInfoItem row{.Id = LevelManager::kCustomLevelId,
                          .Name = level.levelName,
                          .PlaceName = level.placeName,
                          .Scene = borrowed.Scene,
                          .WaveNum = level.totalWave,
                          .GridAlpha = borrowed.GridAlpha,
                          .MajorWaveNumStr = JoinNumbers(level.majorWave, "|"),
                          .AkumaTypesStr = Join(level.Akumas, "|"),
                          .Mode = "普通"};
  LevelManager::Instance()->GetInfoItem(&row);
}

void 自定义关卡面板::Save() {
  const std::optional<std::string> code = level.ToCompactSecureString();
  // On failure both secureString and the clipboard keep their former content.
  if (!code) return errorText->SetText("导出失败，未能生成关卡代码！");
  secureString = *code;
  CopyToClipboardCrossPlatform(secureString);
  errorText->SetText("已将关卡代码复制到剪切板！");
}

// SDL reaches the system clipboard on every platform, Android's included.
void 自定义关卡面板::CopyToClipboardCrossPlatform(const std::string& text) {
  SetClipboardText(text);
}

void 自定义关卡面板::Copy() {
  const std::string& code = inputDataField->GetText();
  std::optional<SecureLevelData> imported;
  // FromCompactSecureString throws for an empty code rather than returning nullopt, so an empty
  // field must not reach it. Both cases end in the same message.
  if (!code.empty()) imported = SecureLevelData::FromCompactSecureString(code);
  if (!imported) return errorText->SetText("导入失败，请检查格式是否正确！");
  // Replaced only after the whole code has been read; a failed import leaves the edited level as
  // it was.
  level = std::move(*imported);
  SetUI();
  errorText->SetText("成功导入关卡代码！");
  inputDataField->SetText("");
}

}  // namespace tupsanor
