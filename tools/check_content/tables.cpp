// The tables agree with each other and with the registry, and every picture that a row's name leads
// to exists.
#include <set>

#include "check_content/check.h"
#include "platform/platform.h"
#include "services/game_manager.h"
#include "services/windows/window_config.h"

namespace tupsanor {
namespace {

// The entries of a text separated by '|'.
Names Entries(std::string_view list) {
  Names entries = Split(list, "|");
  // Drops the empty pieces, so an empty text gives no entries and "a||b" gives two.
  std::erase(entries, "");
  return entries;
}

// Walks the tables one after another, sharing two things between the steps: where_, which names
// the current row in each fault, and pictures_, which remembers the paths already looked up.
class TableCheck {
 public:
  explicit TableCheck(Report& report) : report_(report) {}

  void Run() {
    CheckRows("CharInfo", chars_, "图片/卡片/角色/", true);
    CheckRows("AkumaInfo", akumas_, "图片/卡片/魔物/", true);
    CheckRows("ArchonInfo", archons_, "图片/卡片/助战/", true);
    CheckRows("WeaponInfo", weapons_, "图片/卡片/武器/", false);
    CheckRows("ArtifactInfo", artifacts_, "图片/卡片/饰品/", false);
    CheckRows("TutorialInfo", TableOf<TutorialInfo>().TutorialInfoList, "图片/UI/教程/", false);
    CheckLevels(TableOf<LevelInfo>().LevelInfoList);
    CheckShop(TableOf<ShopInfo>());
    CheckDialogues(TableOf<DialogueInfo>().DialogueInfoItemList);
  }

 private:
  // Puts where_ before the message, so each loop must set where_ before its first call for a row.
  void Require(bool holds, std::string_view fault) {
    if (!holds) report_.Fault(fmt::format("{}: {}", where_, fault));
  }

  // The path is remembered before it is looked up, so a picture that many rows share is loaded and
  // reported once at most.
  void RequirePicture(const std::string& path) {
    if (pictures_.insert(path).second && !HasPictureForEitherTwin(path)) report_.Missing(path);
  }

  template <class Row>
  void CheckRows(std::string_view table, const std::vector<Row>& rows, const std::string& pictures,
                 bool indexesTemplates) {
    for (int index = 0; const Row& row : rows) {
      where_ = fmt::format("{}.yaml: {}", table, row.Name);
      // Compares addresses, not names: when two rows share a name, FindRow can return only one of
      // them, and the other is reported.
      Require(!row.Name.empty() && FindRow(rows, row.Name) == &row, "the name is empty or taken");
      // The index moves on only when indexesTemplates is set, and does so after a mismatch too:
      // Ids 0, 2, 2 give one fault, for the second row.
      Require(!indexesTemplates || row.Id == index++, "Id must be the index of the row");
      RequirePicture(pictures + row.Name);
    }
  }

  void CheckLevels(const std::vector<LevelInfoItem>& levels) {
    std::set<int> ids;
    for (const LevelInfoItem& level : levels) {
      where_ = "LevelInfo.yaml: " + level.Name;
      Require(ids.insert(level.Id).second, "the Id is taken");
      Require(FindRow(levels, level.Name) == &level, "the name is taken");
      for (const std::string& reward : Entries(level.RewardName)) {
        Require(IsReward(reward), "unknown reward " + reward);
      }
      // Equal scores pass: 100, 100, 200 is accepted, 200, 100, 300 is not.
      Require(level.Score_1Star <= level.Score_2Star && level.Score_2Star <= level.Score_3Star,
              "the scores for the stars must rise");
    }
  }

  bool IsReward(const std::string& name) const {
    for (const std::string_view currency : {"Dubbik", "Vumbrico币"}) {
      // A currency is followed by its amount, as in "Dubbik200". A name that begins with a
      // currency is decided here and is not looked up among the cards.
      if (name.starts_with(currency)) return ParseInt(name.substr(currency.size())).has_value();
    }
    return FindRow(chars_, name) || FindRow(archons_, name) || FindRow(weapons_, name) ||
           FindRow(artifacts_, name) || name == kConstellation || name == "旅行者·风" ||
           name == "Ervolath商店钥匙";
  }

  void CheckShop(const ShopInfo& shop) {
    // The three lists are joined before any good is checked, because a frontName may point to a
    // good in another list.
    std::vector<ShopInfoItem> goods;
    for (const auto* list :
         {&shop.ShopInfoList, &shop.VumbricoShopInfoList, &shop.ObrenikNumShopInfoList}) {
      goods.insert(goods.end(), list->begin(), list->end());
    }
    for (const ShopInfoItem& good : goods) {
      where_ = "ShopInfo.yaml: " + good.name;
      Require(good.price > 0, "the price must be positive");
      Require(GivesSomething(good), "no " + good.type + " has this name");
      for (const std::string& front : Entries(good.frontName)) {
        Require(std::ranges::count(goods, front, &ShopInfoItem::name) > 0, "unknown good " + front);
      }
      RequirePicture("图片/UI/商品/" + good.name);
    }
  }

  // A character is sold under its name with "卡片" added, which is removed before the lookup. Types
  // that aren't listed here have no table to be checked against and pass.
  bool GivesSomething(const ShopInfoItem& good) const {
    if (good.type == "角色") return FindRow(chars_, Replace(good.name, "卡片", ""));
    if (good.type == "武器") return FindRow(weapons_, good.name);
    if (good.type == "饰品") return FindRow(artifacts_, good.name);
    return good.type != "命星" || good.name == kConstellation;
  }

  void CheckDialogues(const std::vector<DialogueInfoItem>& dialogues) {
    std::set<int> ids;
    for (const DialogueInfoItem& dialogue : dialogues) {
      const std::vector<DialogueLine>& lines = dialogue.DialogueLineList;
      // Throws instead of reporting, since the id is read from the first line. Report::Try turns
      // it into a fault and the dialogues after it are not checked; the other tables have been by
      // then, as Run leaves the dialogues until last.
      if (lines.empty()) throw ContentError("DialogueInfo.yaml: a dialogue has no lines");
      where_ = fmt::format("DialogueInfo.yaml: dialogue {}", lines.front().diaId);
      Require(ids.insert(lines.front().diaId).second, "the id is taken");
      const auto requireLine = [&](int next) {
        // The lowest target allowed is kEndOfDialogue, the highest is the last line: with five
        // lines, 4 passes and 5 is a fault.
        Require(next >= kEndOfDialogue && next < Count(lines), fmt::format("no line {}", next));
      };
      for (const DialogueLine& line : lines) {
        requireLine(line.nextLineIndex);
        for (const DialogueOption& option : line.options) requireLine(option.nextLineIndex);
        const std::string& speaker = line.speakerName;
        // These speakers have no portrait of their own, so no picture is asked for.
        const bool faceless = speaker.empty() || speaker == "？？？" || speaker == "[名字]";
        if (!faceless) RequirePicture("图片/对话/头像/" + speaker);
      }
    }
  }

  Report& report_;
  std::string where_;  // the row being checked
  std::set<std::string> pictures_;
  const std::vector<CharInfoItem>& chars_ = TableOf<CharInfo>().CharInfoList;
  const std::vector<AkumaInfoItem>& akumas_ = TableOf<AkumaInfo>().AkumaInfoList;
  const std::vector<ArchonInfoItem>& archons_ = TableOf<ArchonInfo>().ArchonInfoList;
  const std::vector<WeaponInfoItem>& weapons_ = TableOf<WeaponInfo>().WeaponInfoList;
  const std::vector<ArtifactInfoItem>& artifacts_ = TableOf<ArtifactInfo>().ArtifactInfoList;
};

const ContentCheck tables("tables", [](Report& report) { TableCheck(report).Run(); });

const ContentCheck registry("registry", [](Report& report) {
  const GameConf& conf = TableOf<GameConf>();
  for (const std::string& path : conf.Unset()) report.Missing("GameConf: " + path);

    // Those that others extend are not built as definitions, and a subtype may hide their faults.
#define TUPSANOR_FIELD(name) conf.name,
  // TUPSANOR_TEMPLATES applies the macro to each of its names, which makes a list of conf's
  // fields. A name added there is checked here with no change to this code.
  const GameConf::Templates named = {TUPSANOR_TEMPLATES(TUPSANOR_FIELD)};
#undef TUPSANOR_FIELD
  for (const auto& list : {named, conf.Character, conf.Akuma}) {
    for (const Template* used : list) {
      // Building the prototype is the test. Each has its own Try, so one broken template doesn't
      // hide the next, and unset entries are skipped because Unset has reported on the registry
      // above.
      if (used) report.Try([used] { used->Prototype(); });
    }
  }
});

const ContentCheck windows("windows", [](Report& report) {
  // Called only to have the table loaded; the result isn't needed.
  TableOf<UISetting>();
  for (const auto& [name, path] : TableOf<WindowConfig>().windowDataList) {
    const Template* window = LoadResource<Template>(path);
    if (!window) {
      report.Missing(path);
      continue;
    }
    const Object& root = window->Prototype();
    if (!root.Child("UIMask") || !root.Child("UIContent")) {
      report.Fault(path + " must extend ui/window");
    }
  }
});

}  // namespace

// True when the path itself has a sprite, or when there is one for the path with every suffix in
// kTwins. A picture for just one of the twins is not enough. The story check uses this for its
// backdrops too.
bool HasPictureForEitherTwin(const std::string& path) {
  return LoadResource<Sprite>(path) || std::ranges::all_of(kTwins, [&](const char* twin) {
           return LoadResource<Sprite>(path + twin) != nullptr;
         });
}

}  // namespace tupsanor
