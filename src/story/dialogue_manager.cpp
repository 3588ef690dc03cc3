/*
 * Holds the tables that tie dialogues, tips and backdrops to the levels, and decides whether a
 * requested dialogue is opened. The constructor turns the tables into two constant maps: one is
 * keyed by level and state, the other by dialogue and line. LoadDialogueItem passes a request
 * through two checks, for dialogues already seen and for story cues, before the panel in UIManager
 * gets it.
 */
#include "story/dialogue_manager.h"

#include "battle/player_manager.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "services/bag_manager.h"
#include "story/dialogue_panel.h"
#include "story/story_cues.h"

namespace tupsanor {
namespace {

// Marks a moment without a dialogue. It has to be negative, since 0 is a real id: the fight of
// level 1-1 uses it.
constexpr int kNone = -1;

// One level's dialogue ids for the states Before, Fight and Victory, in that order.
struct LevelDialogues {
  const char* level;
  int before, fight, victory;
};

// clang-format off
constexpr std::pair<const char*, const char*> kBackdrops[] = {
    {"0-2", "教程——玩法1"},        {"0-3", "教程——移动"},      {"4-0", "1-2开始"},
    {"5-0", "教程——卡片槽"},       {"8-0", "1-3开始"},         {"9-0", "1-3开始"},
    {"10-0", "1-3开始"},           {"12-0", "教程——旅行者配置"}, {"12-2", "教程——元素"},
    {"15-1", "教程——元素爆发"},    {"18-0", "旅行剑展示"},     {"19-0", "教程——武器"},
    {"21-0", "1-5结尾"},           {"22-0", "1-6开始"},        {"23-0", "1-6开始"},
    {"26-0", "1-7开始"},           {"26-13", "1-8开始"},       {"27-2", "教程——冻结"},
    {"30-1", "教程——感电"},        {"32-0", "1-10开始"},       {"33-0", "Mulbrane展示"},
    {"33-2", "1-10开始"},          {"34-0", "1-11开始"},       {"35-0", "1-11开始"},
    {"36-0", "1-11开始"},          {"40-3", "教程——击退"},     {"43-1", "赤色的结晶展示"},
    {"43-3", "纯净的结晶展示"},    {"43-10", "1-14结尾"},      {"43-17", "教官展示"},
    {"45-2", "教程——饰品"},        {"49-0", "1-16开始"},       {"50-0", "1-17开始"},
    {"54-0", "教程——星图"},        {"57-0", "1-20开始"},       {"80-0", "1-30开始"},
    {"81-0", "1-30开始"},          {"82-0", "1-30开始"},
};

// For example, {"1-2", 4, 5, 7} tells dialogue 4 before the level, 5 in the fight and 7 after the
// victory.
constexpr LevelDialogues kLevelDialogues[] = {
    {"1-1", kNone, 0, 3},               {"1-2", 4, 5, 7},
    {"1-3", 8, kNone, 9},               {"1-4", 11, 15, 18},
    {"1-5", kNone, kNone, 21},          {"1-6", 22, kNone, 23},
    {"1-7", 24, kNone, 25},             {"1-8", 26, 27, 28},
    {"1-9", 29, 30, 31},                {"1-10", 32, kNone, 33},
    {"1-11", 34, kNone, 35},            {"1-12", 37, kNone, 38},
    {"1-13", 39, 40, 41},               {"1-14", 42, kNone, 43},
    {"1-15", 44, kNone, 47},            {"1-16", 48, kNone, 49},
    {"1-17", 50, kNone, 51},            {"1-18", 52, kNone, 53},
    {"1-19", kNone, kNone, 56},         {"1-20", 57, 58, 60},
    {"1-21", 62, 63, 64},               {"1-22", 65, 66, 67},
    {"1-23", kNone, kNone, 69},         {"1-24", 70, kNone, 71},
    {"1-25", 72, kNone, kNone},         {"1-26", 73, kNone, 74},
    {"1-27", 75, kNone, 76},            {"1-28", 77, kNone, 78},
    {"1-29", 79, kNone, 80},            {"1-30", 81, kNone, 82},
    {"破晓", 83, kNone, kNone},         {"双镜", 84, kNone, kNone},
    {"净庭", 85, kNone, kNone},         {"流矢", 86, kNone, kNone},
    {"蚀梦", kNone, 87, 88},            {"Membrosi-1", 89, kNone, 90},
    {"Membrosi-2", 91, kNone, kNone},   {"Membrosi-4", 92, kNone, 93},
    {"Membrosi-5", 94, kNone, 95},      {"Membrosi-6", 96, kNone, kNone},
    {"Membrosi-7", 97, kNone, 98},      {"Membrosi-8", 99, kNone, 100},
    {"Membrosi-10", 101, kNone, 102},   {"Hamzukel-1", 103, kNone, kNone},
    {"Hamzukel-2", 104, kNone, kNone},  {"Hamzukel-3", 105, kNone, kNone},
    {"Hamzukel-4", 106, kNone, kNone},  {"Hamzukel-5", 107, kNone, kNone},
    {"Hamzukel-6", 108, kNone, kNone},  {"Hamzukel-7", 109, kNone, 110},
};
// clang-format on

auto BuildLevelTips() {
  using enum LevelState;
  // These entries carry text only and keep the default diaId of -1 unless a row below fills it in.
  std::map<std::pair<std::string, LevelState>, LevelTip> tips{
      {{"1-10", Fight}, {"传送带", "在此模式中，传送带会源源不断地送来卡片，无需花费Tirrak。"}},
      {{"1-14", Prepare},
       {"坚不可摧",
        "在此模式中，Tuvrik会暂时离开，并留下了充足的Tirrak，"
        "利用这些财富排兵布阵，然后再开始迎敌！"}},
      {{"1-15", Fight},
       {"因敌制宜", "在此模式中，会锁定所使用的卡片。利用这些卡片，针对性地破解魔物的进攻吧！"}},
      {{"1-16", Fight}, {"", "收集三个风种子，利用产生的风场起飞"}},
  };
  for (const LevelDialogues& row : kLevelDialogues) {
    // The subscript makes an entry or finds the one with a tip, and sets nothing but its diaId.
    // For 1-10 the row adds Before with 32 and Victory with 33, while the Fight entry keeps its
    // tip and stays at -1. Without the test for kNone, empty entries would appear for moments that
    // have nothing to tell.
    if (row.before != kNone) tips[{row.level, Before}].diaId = row.before;
    if (row.fight != kNone) tips[{row.level, Fight}].diaId = row.fight;
    if (row.victory != kNone) tips[{row.level, Victory}].diaId = row.victory;
  }
  return tips;
}

}  // namespace

REGISTER_TYPE(DialogueManager, Behaviour);

void DialogueManager::Describe(Type<DialogueManager>& type) {
  type.Method("LoadDialogueItem", &DialogueManager::LoadDialogueItem);
}

// Both maps are const members, so they have to be complete here; nothing can add to them later.
DialogueManager::DialogueManager()
    : backgroundImageInfo(std::begin(kBackdrops), std::end(kBackdrops)),
      levelTips(BuildLevelTips()) {}

void DialogueManager::LoadDialogueItem(int diaId) {
  // Both conditions must hold: a dialogue already in the list still plays for a player who does
  // not skip. After this return neither the cues nor the panel run, so the steps that the panel
  // takes at a dialogue's end do not happen either.
  if (PlayerManager::Instance()->skipPastDia && Contains(Bag().currDia, diaId)) return;
  // A cue that returns true takes the place of the panel for this dialogue.
  if (StoryCues::BeforeDialogue(diaId)) return;
  // The id is not checked here; the panel looks it up and logs an error when there is no such
  // dialogue.
  UIManager::Instance()->DialoguePanel->Show(true, diaId);
}

}  // namespace tupsanor
