/*
 * Lays short texts out in a small box and checks line breaks, tags, alignment, carets and
 * selection boxes, then the UTF-8 helpers beneath. Positions in a text count characters after the
 * tags are taken out, not bytes, and y falls from 0 at the top of the box to -100 at its foot.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/core/strings.h"
#include "platform/text/utf8.h"

namespace tupsanor {
namespace {

// Lines are 12.5 high and Chinese characters 10 wide, from the box's top left corner at the origin.
TextLayout SetIn(float width, std::string_view text, TextAlign align = TextAlign::TopLeft) {
  return TextLayout(text, {.size = 10, .align = align}, {{0, -100}, {width, 0}});
}

TEST(TextLayoutTest, BreaksLinesByTheUnicodeRules) {
  // A bar marks where a new line begins. A width of 40 holds four Chinese characters, yet five are
  // set as 3 and 2. A newline belongs to the line it ends, so a final one leaves an empty line
  // behind it. A run of digits too wide for the box is split wherever it is full.
  const std::pair<const char*, const char*> cases[] = {
      {"一二三四五", "一二三|四五"},  // a last line never holds one character alone
      {"一二三四五。", "一二三|四五。"},
      {"一二三，四。", "一二|三，四。"},
      {"一二三四五六七八九", "一二三四|五六七|八九"},
      {"一二三四五\n六", "一二三|四五\n|六"},
      {"一二三四，五。", "一二三|四，五。"},
      {"一二三（四）", "一二|三（四）"},
      {"一二三 12345", "一二三 |12345"},
      {"12345678901", "1234567|8901"},
      {"一\n\n二\n", "一\n|\n|二\n|"},
      {"<color=red>一二</color>三四", "一二三四"},
      {"", ""},
  };
  for (const auto& [text, broken] : cases) {
    const TextLayout layout = SetIn(40, text);
    Names lines;
    for (const TextLayout::Line& line : layout.Lines()) {
      lines.push_back(Characters(WithoutTags(text), line.begin, line.end - line.begin));
    }
    EXPECT_EQ(Join(lines, "|"), broken);
  }
  // A box without width still takes one character a line, so layout always gets on.
  EXPECT_EQ(SetIn(0, "一二").Lines().size(), 2u);
  EXPECT_EQ(SetIn(0, "一二").Glyphs()[1].x, 0);
  EXPECT_EQ(SetIn(40, "一二三四五").Glyphs()[4].x, 10);
}

TEST(TextLayoutTest, ReadsTagsClosedOrNotAndLeavesOtherBracketsAlone) {
  // Closing a colour brings back the one before it, here for "d", even though the bold tag opened
  // in between is still open.
  const auto glyphs = SetIn(99, "a<color=#00ff0080>b<color=red><b>c</color>d").Glyphs();
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_FALSE(glyphs[0].color);
  EXPECT_EQ(glyphs[1].color, (Color{0, 1, 0, 128.f / 255}));
  EXPECT_EQ(glyphs[2].color, Color::Rgb(0xff0000));
  EXPECT_EQ(glyphs[3].color, glyphs[1].color);
  EXPECT_TRUE(glyphs[3].bold);
  // A stray closing tag vanishes, but a colour that cannot be read stays as text.
  EXPECT_EQ(WithoutTags("</color>1<2> <color=#zz> <color=#f00"), "1<2> <color=#zz> <color=#f00");
}

TEST(TextLayoutTest, TextTakenLiterallyOpensNoTagAndReadsAsTyped) {
  for (const char* typed : {"<b>小石", "<color=red>😀</color>", "a<<b>>", ""}) {
    SCOPED_TRACE(typed);
    const std::string spliced = "<color=#00ff00>你好，" + Literally(typed) + "！";
    EXPECT_EQ(WithoutTags(spliced), std::string("你好，") + typed + "！");
    const TextLayout layout = SetIn(999, spliced);
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
      EXPECT_FALSE(glyph.bold);
      EXPECT_EQ(glyph.color, Color::Rgb(0x00ff00));
    }
  }
  // Applying it twice gives the same as once.
  EXPECT_EQ(Literally(Literally("<b>")), Literally("<b>"));
}

TEST(TextLayoutTest, AlignsEachLineAndFindsCarets) {
  // The lines are 20 and 10 wide, so they start at x 80 and 90. Together they are 25 high and
  // stand on -100, which puts their middles, where carets lie, at -81.25 and -93.75.
  const TextLayout layout = SetIn(100, "一二\n三", TextAlign::BottomRight);
  EXPECT_EQ(layout.Size(), Vec2(20, 25));
  EXPECT_EQ(layout.CaretPosition(0), Vec2(80, -81.25f));
  EXPECT_EQ(layout.CaretPosition(3), Vec2(90, -93.75f));
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(layout.CaretNear(layout.CaretPosition(i) + Vec2{4, 3}), i);
  // A point beyond the top right falls to the end of the first line, ahead of its newline.
  EXPECT_EQ(layout.CaretNear({500, 500}), 2);
  const std::vector<Bounds> boxes{{{90, -87.5f}, {100, -75}}, {{90, -100}, {100, -87.5f}}};
  EXPECT_EQ(layout.SelectionBoxes(1, 4), boxes);
}

TEST(Utf8Test, CountsCharactersAndMendsMalformedBytes) {
  EXPECT_EQ(CharacterCount("aé关😀"), 4);
  EXPECT_EQ(Characters("aé关😀", 1), "é关😀");
  EXPECT_EQ(Characters("aé关😀", 9, 2), "");
  // Each byte that belongs to no valid character becomes one replacement mark, also in surrogates,
  // overlong forms and values past the Unicode range; the valid "z" after a broken start is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"\xe5\x85", "��"}, {"\xe5z关", "�z关"},     {"\xc0\xaf", "��"},
      {"\xff", "�"},      {"\xed\xa0\x80", "���"}, {"\xf4\x90\x80\x80", "����"},
  };
  for (const auto& [bytes, mended] : cases) EXPECT_EQ(ValidUtf8(bytes), mended);
}

}  // namespace
}  // namespace tupsanor
