/*
 * Checks that what the player owns survives saving, loading, migration and switching slots, and
 * that damaged or extreme values are handled on the way in. BagTest starts with the game not yet
 * booted, so a test can write slot files first and boot on them. SlotListTest works on a running
 * game through the slot list's own controls. Bag() shows the live state and Saved() what is on
 * disk, and several tests compare the two to prove that a change was really written.
 */
#include "battle/player_manager.h"
#include "platform/system/files.h"
#include "platform/ui/ui.h"
#include "services/saves/save_manager.h"
#include "services/windows/ui_module.h"
#include "support/game/game_test.h"

namespace tupsanor {
namespace {

namespace fs = std::filesystem;

class BagTest : public GameTest {
 protected:
  BagTest() : GameTest(Unbooted()) {}
  // Writes slot 0 and then boots on it. It always sets playerName, so a test that needs another
  // name saves its slot itself.
  void BootOn(SaveData save) {
    save.playerName = "小石";
    SaveSystem::SaveByJson(0, save);
    Boot();
  }
  static SaveData Saved(int slot = 0) { return SaveSystem::LoadFromJson(slot); }
};

TEST_F(BagTest, ANewPlayerIsSentToTheNewGameChoice) {
  // There is no save at all here, so the hall stays hidden and the defaults are in place.
  Boot();
  EXPECT_FALSE(UIModule::Ins().GetWindow("HallWindow")->visible);
  EXPECT_TRUE(PlayerManager::Instance()->Loading);
  EXPECT_EQ(GameManager::Instance()->CurrLVID, 0);
  EXPECT_EQ(PlayerManager::Instance()->TravllerWeapon, "练习剑");
}

TEST_F(BagTest, EveryAppliedValueSurvivesARestart) {
  // The values are positional and must follow the order of SaveData's fields: a field added in the
  // middle shifts all those after it.
  SaveData save{{"a"},
                {"b"},
                {"c"},
                {"d"},
                {"e"},
                {"f"},
                {"g"},
                1,
                {"h"},
                {{kConstellation, 2}},
                {{"i", "j"}},
                {"k"},
                {{"l", 1.5f}},
                {{"m", 3}},
                false,
                false,
                false,
                false,
                true,
                true,
                {4},
                0.1f,
                0.2f,
                0.3f,
                4,
                6,
                "风",
                "n",
                "o",
                5,
                6,
                7,
                {{"p", 8}},
                {9},
                "q",
                0,
                {"r"},
                10,
                "1.4",
                "小石",
                true};
  BootOn(save);
  // Removes the file the test wrote, so that the comparison reads what quitting saved and not the
  // original.
  fs::remove(SaveSystem::GetSaveFilePath(0));
  Restart();  // quitting saves
  EXPECT_EQ(Saved(), save);
}

TEST_F(BagTest, ADifficultyBeyondTheSliderIsBroughtWithinIt) {
  // Far beyond what an int can hold, so it must be brought into range before any conversion.
  BootOn({.Difficulty = 1e30f, .playerName = "小石"});
  EXPECT_EQ(PlayerManager::Instance()->difficulty, 4);
}

TEST_F(BagTest, EachCurrencyStaysWithinItsRange) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // lastVersion is set because a save without it is migrated, which would replace ObrenikNum.
  BootOn({.DubbikNum = kMost,
          .VumbricoCoinNum = -5,
          .ObrenikNum = kMost,
          .abyssMajorWaveNum = kMost,
          .lastVersion = "1.4"});
  EXPECT_EQ(Bag().VumbricoCoinNum.Value(), 0);
  EXPECT_LT(Bag().abyssMajorWaveNum, kMost) << "a tower's next wave counts on from it";
  // The amount is already at the largest int, so the sum has to stop there and not wrap to a
  // negative number.
  Bag().DubbikNum.Add(48);  // a pickup
  Bag().ObrenikNum.Add(kMost);
  Bag().SaveByJson();
  EXPECT_EQ(Saved().DubbikNum, kMost);
  EXPECT_EQ(Saved().ObrenikNum, kMost);
  EXPECT_EQ(Saved().VumbricoCoinNum, 0);
}

TEST_F(BagTest, ADamagedSlotIsReportedOnceAtTheStart) {
  WriteTextFile(SaveSystem::GetSaveFilePath(0), "{");
  WriteTextFile(SaveSystem::GetBackupFilePath(0), "{");
  Boot();
  const std::string errors = TakeErrors();
  // Splitting on a message that occurs once gives two parts, so 2 means reported exactly once.
  EXPECT_EQ(Split(errors, "备份存档也损坏！").size(), 2u) << errors;
  EXPECT_EQ(Split(errors, "加载失败").size(), 2u) << errors;
}

TEST_F(BagTest, ResumesTheFirstMarkedSlotEvenPastADamagedOne) {
  // This is valid JSON but holds no save. It must be reported without ending the search for the
  // slot to resume.
  WriteTextFile(SaveSystem::GetSaveFilePath(0), "null");
  SaveSystem::SaveByJson(2,
                         {.ystz = 9, .abyssBuffs = {"x"}, .playerName = "乙", .isTheLast = true});
  SaveSystem::SaveByJson(3, NamedSave());
  Boot();
  EXPECT_NE(TakeErrors(), "");
  EXPECT_EQ(GameManager::Instance()->CurrentSlot, 2);
  EXPECT_EQ(PlayerManager::Instance()->playerName, "乙");
  EXPECT_EQ(Bag().ystz, 0);
  EXPECT_EQ(Bag().abyssBuffs, Names()) << "no tower run is under way";
}

TEST_F(BagTest, QuittingBeforeTheLoadLeavesTheSaveAlone) {
  SaveSystem::SaveByJson(0, NamedSave());
  // The bag exists but has loaded nothing, so the save on quitting must not put its empty state
  // over the slot.
  BagManager::Instance();
  Restart();
  EXPECT_EQ(Saved(), NamedSave());
}

TEST_F(BagTest, MigratesAnOldSaveOnce) {
  // Without lastVersion this counts as an old save: names are replaced by their present ones, and
  // ObrenikNum is worked out anew, so the 999 does not survive.
  BootOn({.currCharacter = {"诡雷"},
          .currLevel = {"1-18", "1-30", "Membrosi-10"},
          .currGoods = {"初始Tirrak数量增加·其一"},
          .ObrenikNum = 999,
          .AbyssStar = {{"Quarvenne1-1", 3}, {"Quarvenne1-2", 1}, {"Quarvenne10-1", 3}}});
  EXPECT_EQ(Bag().currCharacter, Names{"Quibsen"});
  EXPECT_EQ(Bag().currGoods, Names{"Tuvrik的小金库"});
  EXPECT_EQ(Bag().ObrenikNum.Value(), 65);
  EXPECT_EQ(Bag().ShopLastDubbikNum, 54);
  EXPECT_EQ(Bag().ConstellationLevel(), 3);

  // Both values now differ from what migration gave, 65 and 3. A second migration at the reboot
  // would bring those back.
  Bag().ObrenikNum.Add(-5);
  Bag().AddConstellation(kConstellation);
  Reboot();
  EXPECT_EQ(Bag().ObrenikNum.Value(), 60);
  EXPECT_EQ(Bag().ConstellationLevel(), 4) << "a bought star stays";
}

TEST_F(BagTest, GrantsKnownNamesOnceAndSavesThem) {
  BootOn({});
  // The repeated name is added once, the unknown one is dropped, and the traveller's element goes
  // into its own list.
  for (const char* name : {"Quenmar", "Quenmar", "无名氏", "旅行者·风"}) Bag().AddCharCard(name);
  for (const char* name : {"1-1", "1-1*", "1-1**", "9-9*", "自定义关卡"}) Bag().AddLevel(name);
  // Seven are added, but the level stops at 6.
  for (int i = 0; i < 7; ++i) Bag().AddConstellation(kConstellation);
  Bag().AddConstellation("别的星");
  // Nothing saved explicitly, so finding the grants on disk shows that granting saves by itself.
  EXPECT_EQ(Saved().currCharacter, Names{"Quenmar"});
  EXPECT_EQ(Saved().currTravller, (Names{"物理", "风"}));
  EXPECT_EQ(Saved().currLevel, (Names{"1-1", "1-1*"}));
  EXPECT_EQ(Saved().currConstellation, (std::map<std::string, int>{{kConstellation, 6}}));

  EXPECT_TRUE((ShopInfoItem{.name = "Quenmar卡片", .type = "角色"}.IsOwned()));
  EXPECT_FALSE((ShopInfoItem{.name = kConstellation, .type = "命星"}.IsOwned()));
  EXPECT_TRUE(ShopInfoItem{.frontName = "|"}.HasFrontItem());
  EXPECT_FALSE(ShopInfoItem{.frontName = "Quenmar"}.HasFrontItem());

  Bag().AddAll();
  EXPECT_EQ(Saved().currAkuma.size(), AkumaRows().size());
  for (const ShopInfoItem* good : AllGoods()) EXPECT_TRUE(good->IsOwned()) << good->name;
}

class SlotListTest : public GameTest {
 protected:
  // slots is spawned by its initialiser before this body runs, so the frame passes with the list
  // already in place.
  SlotListTest() { Frames(); }
  // The five rows are one YAML node, repeated through its anchor. toggles and texts name the same
  // rows, because each carries both parts, and the dot points to the object itself, which holds
  // the group.
  const Ref<SaveManager> slots = Spawn(R"(
Slots:
  ToggleGroup: {}
  SaveManager: {toggleGroup: ., toggles: [a, b, c, d, e], texts: [a, b, c, d, e], inputField: name}
  children:
    name: {extends: ui/input}
    a: &slot {Toggle: {}, Text: {}}
    b: *slot
    c: *slot
    d: *slot
    e: *slot
)")
                                     ->Get<SaveManager>();

  void Rename(std::string_view name) {
    slots->inputField->SetText(name);
    slots->EndEditSlotName();
  }
};

TEST_F(SlotListTest, ASlotMadeBySwitchingIsResumedAndNotTakenForAnOldSave) {
  Bag().DubbikNum.Set(50);
  // There are five slots, so 9 is held to the last, 4. The old slot is saved before the bag is
  // emptied for the new one.
  slots->SwitchSlot(9);
  EXPECT_EQ(Bag().DubbikNum.Value(), 0);
  EXPECT_EQ(SaveSystem::LoadFromJson(0).DubbikNum, 50);
  EXPECT_TRUE(SaveSystem::LoadFromJson(4).isTheLast);

  // Were the new slot taken for an old save, migration would work this amount out again at the
  // reboot.
  Bag().ObrenikNum.Set(30);
  Reboot();
  EXPECT_EQ(GameManager::Instance()->CurrentSlot, 4);
  EXPECT_EQ(Bag().ObrenikNum.Value(), 30);
}

TEST_F(SlotListTest, NamesAndDeletesASlot) {
  // A name of blanks alone, the wide CJK space included, falls back to the slot's default.
  Rename(" \u3000");
  EXPECT_EQ(ReadTextFile(DataFolder() / "PlayerData_name.txt"), "存档1");
  Rename("春天");
  EXPECT_EQ(slots->texts[0]->GetText(), "春天");

  const fs::path backup = SaveSystem::GetBackupFilePath(0);
  // A folder that is not empty stands where the backup belongs, so deleting fails. The slot and
  // the player's name must then both stay.
  fs::create_directories(backup / "in the way");
  slots->DeleteSave();
  EXPECT_TRUE(TakeErrors().starts_with("Delete failed: "));
  EXPECT_EQ(SaveManager::GetSaveInfo(0).name, "春天");
  EXPECT_NE(PlayerManager::Instance()->playerName, kUnnamed);

  fs::remove_all(backup);
  // With the way clear, the slot goes, the field shows the default name again, and the running
  // player loses the name too.
  slots->DeleteSave();
  EXPECT_FALSE(SaveManager::GetSaveInfo(0).exists);
  EXPECT_EQ(slots->inputField->GetText(), "存档1");
  EXPECT_EQ(PlayerManager::Instance()->playerName, kUnnamed);
}

}  // namespace
}  // namespace tupsanor
