/*
 * Checks how marked-up label text is split into runs that each have one style, and how text from
 * outside is kept from acting as markup. Parse starts from a base colour and size, which hold
 * wherever no tag changes them. Escape prepares a string so that Parse and Plain give it back
 * unchanged, and a Text label offers the same through setOutsideText.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1};

TEST(RichTextTest, ParsesTagsIntoRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // An end tag returns to the enclosing style, not to the base: after the inner colour closes, "r"
  // is red, not white. A tag left open, as in the last bold case, holds to the end of the text.
  const std::vector<Case> cases = {
      {"plain", {{"plain", kWhite, 20, false, false}}},
      {"a<color=#FF0000>b</color>c",
       {{"a", kWhite, 20, false, false}, {"b", kRed, 20, false, false}, {"c", kWhite, 20, false, false}}},
      {"<size=30><b>x</b></size>y", {{"x", kWhite, 30, true, false}, {"y", kWhite, 20, false, false}}},
      {"<color=red><color=#00000080>k</color>r", {{"k", {0, 0, 0, 128.0f / 255}, 20, false, false}, {"r", kRed, 20, false, false}}},
      // Tags that are not understood, unknown colours and stray end tags stay as text.
      {"<u>a</b><color=#XYZ>", {{"<u>a</b><color=#XYZ>", kWhite, 20, false, false}}},
      {"1 < 2 <b>bold", {{"1 < 2 ", kWhite, 20, false, false}, {"bold", kWhite, 20, true, false}}},
      {"<size=0>z", {{"<size=0>z", kWhite, 20, false, false}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, kWhite, 20), c.runs) << c.text;
}

TEST(RichTextTest, EscapedTextShowsLiterally) {
  // Holds a tag and an entity, so the entity too must come back as its four characters and not as
  // a single "<".
  const char* nick = "<color=#FF0000>Admin</color> &lt;";
  std::string escaped = RichText::Escape(nick);
  auto runs = RichText::Parse("<b>" + escaped + "</b>", kWhite, 20);
  // One run means that the escapes do not split the text, while the bold tag around it is still
  // read.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, nick);
  EXPECT_TRUE(runs[0].bold);
  EXPECT_EQ(RichText::Plain("<color=#FF9600>Lv.3</color> " + escaped), std::string("Lv.3 ") + nick);

  Text label;
  label.text = "<b>x</b>";
  label.richText = false;
  EXPECT_EQ(label.PlainText(), "<b>x</b>");
}

// Another player's text set through the label's setter for outside text shows as written, whatever
// tags or entities it holds, and whether or not the label reads tags.
TEST(RichTextTest, OutsideTextShowsAsWritten) {
  const std::string cases[] = {
      "<color=#FF0000>Admin</color>",
      "<size=200>big</size> &lt; <b>bold",
      "a & b &amp; c",
      "<color=red>",
      "plain",
  };
  for (const std::string& outside : cases) {
    Text label;
    label.setOutsideText(outside);
    EXPECT_EQ(label.PlainText(), outside);
    ASSERT_EQ(label.Runs().size(), 1u) << outside;
    EXPECT_EQ(label.Runs()[0], (TextRun{outside, label.color, 24, false, false})) << outside;

    Text plain;
    // Set before the text, since the setter's result depends on it: with tags not read, nothing
    // would undo an escape, so the string has to be stored as it came.
    plain.richText = false;
    plain.setOutsideText(outside);
    EXPECT_EQ(plain.text, outside);
    EXPECT_EQ(plain.PlainText(), outside);
  }
}

}  // namespace
