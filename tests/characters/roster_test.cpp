// Every character, with its shipped template and clips, through one life.
#include "characters/character_fixture.h"

namespace tupsanor {
namespace {

// What shows that an action has taken place.
enum class Deed {
  None,
  Hurts,  // the monster in its row
  Pays,   // either currency
  Helps,  // heals or shields the unit itself
};
using enum Deed;

// What is expected of one character. The defaults describe a unit that does nothing, has no skill
// or burst, and stays until it is killed, so a row names only what differs.
struct Habits {
  std::string name;
  // What it does once placed, with no click and no call from the test.
  Deed byItself = None;
  bool hasSkill = false;  // one that ends in AfterE
  // Also decides whether the unit must have an energy cost: None requires QEnergy to be zero,
  // anything else requires it to be above zero.
  Deed burst = None;
  bool leaves = false;  // when its work is done
  GridType ground = GridType::Default;
  float targetColumn = 2;  // the unit stands in column 1
};

// clang-format off
const Habits kRoster[] = {
    {.name = "Drosvel",         .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Drosvel·霜卫",      .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Drosvel·Kedravo", .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Nebrosk",         .byItself = Hurts, .hasSkill = true, .burst = Helps},
    {.name = "Brudnay",         .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Brudnay·Urquivo", .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Quirdon",         .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Sorquen",         .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Sorquen·焰刃",      .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Omvadik",         .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Vumbrico",        .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Gudvash", .burst = Helps},
    {.name = "Tuvrik",   .byItself = Pays, .burst = Pays},
    {.name = "小Tuvrik", .byItself = Pays, .burst = Pays},
    {.name = "大Tuvrik", .byItself = Pays, .burst = Pays},
    {.name = "Ubvenna",  .byItself = Pays, .burst = Pays},
    {.name = "Gurnash",  .byItself = Pays, .leaves = true},
    {.name = "Zobrel",           .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Zobrel·Tolvanix",  .burst = Hurts, .targetColumn = 9},
    {.name = "Trozelm",          .byItself = Hurts, .hasSkill = true, .burst = Helps},
    {.name = "Sorquen·Balqueth", .burst = Hurts},
    {.name = "Tranvosk",         .byItself = Hurts, .leaves = true},
    {.name = "Hobrask",          .byItself = Hurts, .leaves = true},
    {.name = "Ugrath",           .byItself = Hurts, .leaves = true},
    {.name = "Dervoll",          .byItself = Hurts, .leaves = true},
    {.name = "Trozelm·Gelmarik", .leaves = true},
    {.name = "Skorwel",          .byItself = Hurts, .leaves = true, .targetColumn = 1.7f},
    {.name = "Hemvirel",         .byItself = Hurts, .leaves = true},
    {.name = "Quibsen",          .byItself = Hurts, .leaves = true, .targetColumn = 1.5f},
    {.name = "烟花筒",           .byItself = Hurts, .leaves = true},
    {.name = "暖石"},
    {.name = "Ostrubel",         .ground = GridType::Water},
    {.name = "Quenmar",          .byItself = Hurts, .burst = Hurts},
    {.name = "Kwotarn",          .byItself = Hurts, .burst = Hurts},
    {.name = "Plindrat",         .byItself = Hurts, .burst = Hurts},
    {.name = "Umbrett",          .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Pemdrik",          .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Cledrix",          .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Festrabu",         .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Quenmar·Kulbrino", .byItself = Hurts, .hasSkill = true, .burst = Hurts},
    {.name = "Hobrask·游侠",     .byItself = Hurts, .hasSkill = true, .burst = Hurts},
};
// clang-format on

void PrintTo(const Habits& habits, std::ostream* out) { *out << habits.name; }

class RosterTest : public CharacterTest, public testing::WithParamInterface<Habits> {
 protected:
  void SetUp() override {
    EnterLevel();
    Object::Find("助战Tuvrik")->SetActive(false);  // her coins would pass for the unit's
    // The ground is set before the unit is placed, as Ostrubel's row asks for water under it.
    Cell(0, 1)->Type = GetParam().ground;
    dummy = SpawnDummy(0, GetParam().targetColumn);
    unit = PlaceChar(GetParam().name, 0, 1);
  }

  // Turns a deed into a number that rises when the deed happens, so one comparison serves damage,
  // money and healing alike. A unit that is gone tallies 0.
  float Tally(Deed deed) {
    if (deed == Hurts) return DamageTo(dummy);
    if (deed == Pays) return static_cast<float>(Player().TirrakNum() + Bag().DubbikNum.Value());
    return unit ? unit->Hp() + unit->shields.Total() : 0;
  }

  // None succeeds at once, without letting time pass. Otherwise the deed counts as done when its
  // tally rises above the value at the start.
  bool Does(Deed deed, float withinSeconds) {
    if (deed == None) return true;
    // Healing cannot show at full health, so health is lowered first. This must come before the
    // reading below, or the drop itself would hide the gain.
    if (deed == Helps) unit->SetHp(1);
    const float before = Tally(deed);
    return PassUntil([&] { return Tally(deed) > before; }, withinSeconds);
  }

  static void ExpectGone() {
    EXPECT_TRUE(Cell(0, 1)->currCharacter.empty());
    EXPECT_EQ(Count(角色管理器::Instance()->characters), 1) << "only the traveller stays";
  }

  Ref<魔物基类> dummy;
  // Becomes empty once the unit is gone, so code that runs after a possible death tests it first.
  Ref<角色基类> unit;
};

TEST_P(RosterTest, LivesAndLeavesCleanly) {
  const Habits& habits = GetParam();
  // Reads the cell anew at each call, because the unit placed in SetUp may have been replaced by
  // then. The snapshot lets the loop below kill units while the cell's own list changes.
  const auto standing = [] { return Snapshot(Cell(0, 1)->currCharacter); };
  EXPECT_EQ(unit->ObjectName(), habits.name);
  EXPECT_EQ(unit->QEnergy > 0, habits.burst != None);
  EXPECT_FALSE(unit->charInfoItem->RewardIntroduction.empty());
  EXPECT_FALSE(unit->charInfoItem->DetailedIntroduction.empty());
  EXPECT_TRUE(unit->animator->Has(habits.name + "眩晕"));

  ASSERT_TRUE(Does(habits.byItself, 30));
  if (habits.leaves) {
    // An empty handle and a dead unit both count as having left, since the object may vanish
    // between two checks.
    ASSERT_TRUE(PassUntil([&] { return !unit || unit->IsDead(); }, 40));
    // A gardener can leave a flower in the cell, which would stay there and fail the check for an
    // empty cell.
    if (const Ref<角色基类> flower = Cell(0, 1)->pruvell) flower->Dead(false);
    Pass(1);
    // Units that leave by themselves end here; the skill, stun and burst steps need one that
    // stays.
    return ExpectGone();
  }

  if (habits.hasSkill) {
    // The buff has no end of its own, so its disappearance can only be put down to a skill.
    unit->AddBuff("IspaduCD", kForever);  // which any skill takes off
    EXPECT_TRUE(PassUntil([&] { return !unit->HasBuff("IspaduCD"); }, 45)) << "no skill";
  }

  unit->Dazed(1);
  Pass(1.1f);
  EXPECT_FALSE(unit->isDazed);
  EXPECT_FALSE(unit->animator->IsPlaying(habits.name + "眩晕"));
  // The deed is asked for a second time, so a unit left stuck by the stun fails here even if its
  // first action went well.
  EXPECT_TRUE(Does(habits.byItself, 30)) << "after a stun";

  if (habits.burst != None) {
    if (habits.burst == Helps) unit->SetHp(1);
    // Does is not used here, because the burst has to start between this reading and the wait.
    const float before = Tally(habits.burst);
    unit->ElementalBurst();
    EXPECT_TRUE(PassUntil([&] { return Tally(habits.burst) > before; }, 4)) << "no burst";
    // Lets the burst run out, including any growth, before the cell is read again.
    Pass(4);
  }

  // By now it may have grown into another.
  for (const Ref<角色基类>& last : standing()) {
    // Far more damage than any unit here should survive. If the cell is already empty the loop
    // does nothing and the final check still applies.
    last->Hurt({.value = 1e6f, .hurtTypes = {HurtType::Pierce}});
  }
  Pass(2);
  ExpectGone();
}

// Makes a separate test of each row, so one character's failure does not stop the others.
INSTANTIATE_TEST_SUITE_P(Everyone, RosterTest, testing::ValuesIn(kRoster));

// The check in the other direction: a character with a template but no row in kRoster fails here
// by name. Rows of the game's table without a template are passed over.
TEST_F(GameTest, TheRosterListsEveryCharacter) {
  for (const CharInfoItem& row : CharRows()) {
    if (!Conf().Character.at(row.Id)) continue;
    EXPECT_NE(std::ranges::find(kRoster, row.Name, &Habits::name), std::end(kRoster)) << row.Name;
  }
}

}  // namespace
}  // namespace tupsanor
