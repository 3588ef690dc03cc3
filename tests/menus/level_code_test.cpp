/*
 * Makes level codes with the gzip and openssl programs and checks that SecureLevelData reads them,
 * writes codes those programs can read, and refuses damaged ones. A code is JSON, gzipped,
 * encrypted with AES-128 in ECB mode and written as URL-safe base64 without padding; Gzip, Cipher
 * and HandMade put the matching shell pipeline together and OutputOf runs it. The later tests feed
 * such codes to the level editor and check what it accepts and exports. They need a shell with
 * these programs.
 */
#include "menus/level_code.h"

#include <cstdio>

#include "hud/ui_manager.h"
#include "menus/level_editor.h"
#include "menus/level_entry.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

std::string OutputOf(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  // Kept in an int, because EOF lies outside the range of the bytes that fgetc returns.
  for (int c; (c = std::fgetc(pipe.get())) != EOF;) output += char(c);
  return output;
}

std::string Cipher(const std::string& passPhrase = SecureLevelData::ENCRYPTION_KEY()) {
  // The key is the MD5 of the pass phrase, whose 32 hex digits are the 128 bits that AES-128
  // takes. printf %s adds no newline, which would change the hash.
  return "openssl enc -aes-128-ecb -K $(printf %s '" + passPhrase +
         "' | openssl md5 -r | cut -c1-32)";
}

// The code of whatever gzip stream the command prints, made without any of our code.
std::string HandMade(const std::string& command, const std::string& cipher = Cipher()) {
  return OutputOf("(" + command + ") | " + cipher + " -a -A | tr '+/' '-_' | tr -d '='");
}

// The text stands between single quotes in the shell, so it must not contain one.
std::string Gzip(const std::string& text) { return "printf %s '" + text + "' | gzip"; }

class LevelCode : public BattleTest {
 protected:
  Ref<自定义关卡面板> OpenEditorWith(const std::string& json) {
    地图场景管理器::StartLV(screen_id::kEditor);
    // StartLV only begins the change of scene, so the editor is looked up once it exists and the
    // change is over.
    EXPECT_TRUE(PassUntil([] { return Object::FindWith<自定义关卡面板>() && !SceneIsChanging(); }));
    const auto editor = Object::FindWith<自定义关卡面板>();
    editor->inputDataField->SetText(HandMade(Gzip(json)));
    editor->Copy();
    return editor;
  }
};

TEST_F(LevelCode, CrossesWithTheGzipAndOpensslPrograms) {
  const std::string json =
      R"({"ak":["雪猪","Tobrunk人"],"ln":"试\"炼","pn":"","cln":"1-4","ci":{"Id":3,"Name":"1-4",)"
      R"("PlaceName":"","Scene":"","WaveNum":0,"RewardName":"","GridAlpha":0.3,)"
      R"("MajorWaveNumStr":"","AkumaTypesStr":"","AkumaFactor":0,"Mode":"","Score_1Star":0,)"
      R"("Score_2Star":0,"Score_3Star":0},"tw":12,"mw":[8,-3]})";
  ASSERT_EQ(SecureLevelData::ENCRYPTION_KEY().size(), 10u);
  const auto level = SecureLevelData::FromCompactSecureString(HandMade(Gzip(json)));
  ASSERT_TRUE(level);

  std::string code = level->ToCompactSecureString().value();
  EXPECT_EQ(code.find_first_of("+/="), std::string::npos);
  // Puts back the padding that the code leaves out, up to a multiple of four: 22 characters become
  // 24. The openssl program expects it.
  code.resize((code.size() + 3) / 4 * 4, '=');
  EXPECT_EQ(OutputOf("echo " + code + " | tr -- '-_' '+/' | " + Cipher() + " -d -a -A | gzip -d"),
            json);

  // A gzip stream may consist of several members, whose contents are joined: here {"tw" and :5}.
  // The newline at the end stands for one picked up while pasting.
  const std::string twoMembers = HandMade(Gzip(R"({"tw")") + ";" + Gzip(":5}"));
  EXPECT_EQ(SecureLevelData::FromCompactSecureString(twoMembers + "\n").value().totalWave, 5);
}

TEST_F(LevelCode, DamagedAndHostileCodesAreRefused) {
  // An empty object followed by newlines, which JSON ignores, so the unpacked size is the one
  // thing that varies. 1 << 20 bytes are still accepted and one more is not.
  const auto padded = [](std::size_t size) {
    return HandMade(fmt::format("(printf {{}}; yes '' | head -c {}) | gzip", size - 2));
  };
  EXPECT_TRUE(SecureLevelData::FromCompactSecureString(padded(1 << 20)));
  // The codes fail at different steps: unpacked size, base64, key, gzip, or the JSON itself. The
  // wrong pass phrase has ten characters like the real one, so its length gives nothing away.
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits. The last code unpacks to a list of
  // 10000 numbers, 9999 from yes and one from echo.
  const std::string codes[] = {
      padded((1 << 20) + 1),
      "AAAAA",
      "不是代码",
      HandMade(Gzip("{}"), Cipher("another-10")),
      HandMade(Gzip("{}") + " | head -c -3"),
      HandMade("printf {}"),
      HandMade(Gzip("[]")),
      HandMade(Gzip(R"({"ak":"雪猪"})")),
      HandMade(Gzip(R"({"tw":4294967297})")),
      HandMade(Gzip(R"({"x":[[[[[[[[[[[[]]]]]]]]]]]]})")),
      HandMade(R"((printf '{"mw":['; yes 1, | head -n 9999; echo '1]}') | gzip)"),
  };
  for (const std::string& code : codes) {
    EXPECT_FALSE(SecureLevelData::FromCompactSecureString(code)) << code;
  }
  // An empty code counts as a mistake of the caller and throws, while a bad one gives an empty
  // result.
  EXPECT_THROW(SecureLevelData::FromCompactSecureString(""), std::invalid_argument);
}

TEST_F(LevelCode, AnImportedLevelPlaysOnlyWhatTheEditorOffers) {
  const auto editor = OpenEditorWith(
      R"({"ak":["陨星","../x"],"ln":"1-20","cln":"1-4","ci":{"AkumaFactor":999},"tw":2000000000})");
  // Neither imported name is among the monsters that the editor offers, so none is left to
  // confirm.
  editor->Confirm();
  EXPECT_EQ(editor->errorText->GetText(), "请至少选择一个魔物！");

  editor->level.Akumas = {"水史莱姆", "nobody", "Tobrunk人", "水史莱姆"};
  editor->Confirm();
  const LevelInfoItem& row = *Level().levelInfoItem;
  // Unknown names and repeats are dropped, and the rest keep their order.
  EXPECT_EQ(row.AkumaTypesStr, "水史莱姆|Tobrunk人");
  // The imported two billion waves are cut to the slider's maximum, and the factor of 999 below is
  // not taken over at all.
  EXPECT_EQ(row.WaveNum, editor->totalWaveSlider->Max());
  EXPECT_EQ(row.AkumaFactor, 0);
  EXPECT_NE(Level().currLevelName, "1-20");
}

TEST_F(LevelCode, AFailedExportLeavesTheClipboardAlone) {
  const auto editor = OpenEditorWith("{}");
  SetClipboardText("mine");
  // The byte 0xFF never occurs in UTF-8, so the name cannot be turned into JSON and the export
  // fails.
  editor->level.levelName = "\xff";
  editor->Save();
  EXPECT_TRUE(Contains(TakeErrors(), "安全转换失败"));
  EXPECT_EQ(ClipboardText(), "mine");
  EXPECT_FALSE(Contains(editor->errorText->GetText(), "已将"));
}

}  // namespace
}  // namespace tupsanor
