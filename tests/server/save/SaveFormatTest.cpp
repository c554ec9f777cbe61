// The shared stored form: reals as text and the typed-value reads every section reader goes through.
#include "server/save/SaveFormat.h"

#include <gtest/gtest.h>

#include <climits>

#include "server/save/SectionReader.h"

namespace {

using nlohmann::json;

TEST(SaveFormatTest, RealsAreTextThatReadsBackToTheSameValue) {
  EXPECT_EQ(SaveFormat::RealToText(1.5f), "1.5");
  EXPECT_EQ(SaveFormat::RealToText(20.0f), "20");
  // A slash follows each value, the last one included, so a list of one real would still end in a
  // slash and an empty list is the empty text.
  EXPECT_EQ(SaveFormat::RealListToText({1.5f, 20.0f, 0.25f}), "1.5/20/0.25/");
  EXPECT_EQ(SaveFormat::RealListToText({}), "");
  // Compared with exact equality, so the text must carry enough digits for values such as 1/3 that
  // have no short decimal form.
  for (float value : {0.1f, 1.0f / 3.0f, -7.75f, 123456.789f, 1e-7f})
    EXPECT_EQ(SaveFormat::TextToReal(SaveFormat::RealToText(value)), value) << value;

  EXPECT_EQ(SaveFormat::TextToRealList("1.5/20/0.25/"), (std::vector<float>{1.5f, 20.0f, 0.25f}));
  // The closing slash may be absent on reading, and empty text is a valid empty list, not a
  // failure.
  EXPECT_EQ(SaveFormat::TextToRealList("1.5/20"), (std::vector<float>{1.5f, 20.0f}));
  EXPECT_EQ(SaveFormat::TextToRealList(""), std::vector<float>{});
  // One bad element refuses the whole list: an empty one between two slashes, a decimal comma, a
  // nan, or 1e999, which is beyond float's range.
  for (const char* bad : {"1.5//2/", "x/", "1.5/2,5/", "nan/", "1e999/"})
    EXPECT_FALSE(SaveFormat::TextToRealList(bad)) << bad;
}

TEST(SaveFormatTest, TypedElementsReadOnlyInTheirOwnForm) {
  // Each case goes through both readers, and nullopt means refused: {"BOOL", true} must give true
  // as a flag and nothing as a number.
  struct Case {
    json typed;
    std::optional<int> number;
    std::optional<bool> flag;
  };
  const std::vector<Case> cases = {
      {{{"N", "12"}}, 12, std::nullopt},
      {{{"N", "-2147483648"}}, INT_MIN, std::nullopt},
      {{{"N", "2147483648"}}, std::nullopt, std::nullopt},  // past int
      {{{"N", "12x"}}, std::nullopt, std::nullopt},
      {{{"N", 12}}, std::nullopt, std::nullopt},            // numbers are carried as text
      {{{"S", "12"}}, std::nullopt, std::nullopt},          // the tag is read explicitly
      {{{"BOOL", true}}, std::nullopt, true},
      {{{"BOOL", "FALSE"}}, std::nullopt, false},
      {{{"BOOL", "True"}}, std::nullopt, true},
      {{{"BOOL", "yes"}}, std::nullopt, std::nullopt},
      {json::array({1}), std::nullopt, std::nullopt},
      {json(), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SectionReader::ToInt(c.typed), c.number) << c.typed.dump();
    EXPECT_EQ(SectionReader::ToBool(c.typed), c.flag) << c.typed.dump();
  }
}

TEST(SaveFormatTest, AReaderNamesTheFirstFieldThatFailed) {
  json stored = {{"M", {{"Money", {{"M", {{"Gold", {{"N", "5"}}}, {"Stamina", {{"S", "x"}}}}}}}}}};
  std::string failure;
  SectionReader in = SectionReader::OfSection(&stored, "Money", &failure);
  EXPECT_EQ(in.Int("Gold"), 5);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.Int("Stamina"), 0);
  // This field is absent too, yet the failure text must still name Stamina, the earlier one.
  in.Int("RainbowJelly");
  EXPECT_EQ(failure, "Money.Stamina is not a whole number");

  std::string none;
  json nothing;
  // A null document still yields a reader that can be called; the failure names the section, not
  // Gold.
  SectionReader missing = SectionReader::OfSection(&nothing, "Money", &none);
  missing.Int("Gold");
  EXPECT_EQ(none, "Money is missing or cannot be read");
}

}  // namespace
