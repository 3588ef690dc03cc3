// Each level row must hold what the level, the spawner and the mode tables expect of it, and level
// codes need their phrase.
#include "battle/mode_manager.h"
#include "check_content/check.h"
#include "menus/level_code.h"
#include "platform/platform.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

// The bound is exclusive: a monster of weight 98 may come in a wave, one of weight 99 may not.
constexpr float kBossWeight = 99;

bool HasBelt(const ModeManager& modes, const std::string& level) {
  // The count becomes true for one row or several, so a level listed twice still counts as having
  // a belt.
  return std::ranges::count(modes.conveyerBeltLevelInfo, level, &ConveyerBeltLevelItem::levelName);
}

void CheckMode(Report& report, const ModeManager& modes, const LevelInfoItem& row) {
  const bool forced = Contains(row.Mode, "因敌制宜");
  const bool belt = Contains(row.Mode, "传送带");
  const bool purse = Contains(row.Mode, "坚不可摧");
  // A row needs at least one of the four mode words. The plain one is enough by itself, and may
  // also stand beside the others.
  if (!forced && !belt && !purse && !Contains(row.Mode, "普通")) {
    report.Fault(row.Name + ": its Mode would leave it in the opening pan");
  }
  // The comparison works both ways: a mode word without its table row is a fault, and so is a
  // table row whose level lacks the word.
  if (forced != modes.LimitionInfo.contains(row.Name) || belt != HasBelt(modes, row.Name) ||
      purse != modes.IndestructibleTirrakNum.contains(row.Name)) {
    report.Fault(row.Name + ": its Mode disagrees with the mode tables");
  }
}

void CheckWaves(Report& report, const AkumaInfo& monsters, const LevelInfoItem& row) {
  for (const std::string& kind : Split(row.AkumaTypesStr, "|")) {
    const AkumaInfoItem* monster = FindRow(monsters.AkumaInfoList, kind);
    // An unknown kind finds no row and falls through to the fault, as does a weight of 0.
    if (monster && monster->Weight > 0 && monster->Weight < kBossWeight) continue;
    report.Fault(fmt::format("{}: '{}' cannot come in a wave", row.Name, kind));
  }
  // A lone 0 stands for no major waves. It has to leave here, since the loop below would report 0
  // as a bad wave.
  if (row.MajorWaveNumStr == "0") return;
  int previous = 0;
  for (const std::string& piece : Split(row.MajorWaveNumStr, "|")) {
    // A piece that is no number becomes 0, which can never exceed the previous wave, so it is
    // reported too.
    const int wave = ParseInt(piece).value_or(0);
    if (wave <= previous || wave > row.WaveNum)
      report.Fault(row.Name + ": bad major wave " + piece);
    // Waves must rise strictly and stay within WaveNum. With a WaveNum of 20, 10|20 passes and
    // 10|10 is a fault. A bad wave still becomes the previous one, so in 10|5|7 only the 5 is
    // reported.
    previous = wave;
  }
}

void CheckLevels(Report& report) {
  const ModeManager modes;
  for (const LevelInfoItem& row : TableOf<LevelInfo>().LevelInfoList) {
    CheckMode(report, modes, row);
    CheckWaves(report, TableOf<AkumaInfo>(), row);
    const bool tower = Contains(row.Name, "Quarvenne");
    // Tower levels share one picture, named by the part before the first dash: Quarvenne-3 looks
    // for Quarvenne. Other levels each need a picture under their full name.
    const std::string picture = "图片/关卡背景/" + (tower ? Split(row.Name, "-")[0] : row.Name);
    if (!LoadResource<Sprite>(picture)) report.Missing(picture);
  }
}

const ContentCheck check("levels", CheckLevels);

// The phrase of settings.yaml is read only when a player makes or reads a level code.
const ContentCheck phrase("settings", [](Report& report) {
  if (SecureLevelData::ENCRYPTION_KEY().empty()) {
    report.Fault(
        "settings.yaml is absent or has no levelCodePassPhrase, so no level code can be made");
  }
});

}  // namespace
}  // namespace tupsanor
