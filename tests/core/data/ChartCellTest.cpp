/*
 * Checks the readers that turn text cells of a JSON chart into numbers, flags, lists and row
 * indexes. A chart is an object whose "rows" array holds one object per row, with each cell shaped
 * as {"S": "text"}. Any cell that is absent, has another shape or does not parse has to give the
 * caller's fallback. Log tests clear the captured lines first and then count how many faults were
 * reported.
 */
#include "core/data/ChartCell.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/EngineTest.h"

namespace {

class ChartCellTest : public hgtest::EngineTest {
 protected:
  /// A one-column chart with one row per text.
  static nlohmann::json Column(const std::string& column, const std::vector<std::string>& texts) {
    // Column "V" with the texts "5" and "x" becomes {"rows": [{"V": {"S": "5"}}, {"V": {"S":
    // "x"}}]}, so a text's position in the vector is its row index.
    nlohmann::json chart = {{"rows", nlohmann::json::array()}};
    for (const std::string& t : texts) chart["rows"].push_back({{column, {{"S", t}}}});
    return chart;
  }
};

TEST_F(ChartCellTest, NumbersParseOrFallBack) {
  // Both readers get -1 as the fallback, so -1 in a case means the text was refused. No case may
  // use -1 as a real value, or the two outcomes could not be told apart.
  struct Case {
    const char* text;
    int asInt;
    float asFloat;
  } cases[] = {
      {"42", 42, 42.0f},
      {"-7", -7, -7.0f},
      {" 12 ", 12, 12.0f},
      {"+5", 5, 5.0f},
      {"2147483647", 2147483647, 2147483647.0f},
      {"2147483648", -1, 2147483648.0f},  // beyond 32 bits: not a whole number
      {"0.25", -1, 0.25f},
      {"1e-3", -1, 0.001f},
      {"", -1, -1.0f},
      {"null", -1, -1.0f},
      {"abc", -1, -1.0f},
      {"12abc", -1, -1.0f},
      {"nan", -1, -1.0f},
      {"inf", -1, -1.0f},
      {"1,5", -1, -1.0f},
  };
  std::vector<std::string> texts;
  for (const Case& c : cases) texts.push_back(c.text);
  nlohmann::json chart = Column("V", texts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ChartCell::Int(&chart, static_cast<int>(i), "V", -1), cases[i].asInt) << cases[i].text;
    EXPECT_EQ(ChartCell::Float(&chart, static_cast<int>(i), "V", -1.0f), cases[i].asFloat) << cases[i].text;
  }
}

TEST_F(ChartCellTest, MissingPlacesGiveFallbacks) {
  // The row has one good cell and three broken ones: B has no "S", C is a bare string, and D holds
  // a number under "S". Column Z, used below, does not exist at all.
  nlohmann::json chart = {{"rows", {{{"A", {{"S", "1"}}}, {"B", {{"N", "2"}}}, {"C", "3"}, {"D", {{"S", 4}}}}}}};
  const nlohmann::json* none = nullptr;
  nlohmann::json noRows = {{"rows", "x"}};
  EXPECT_EQ(ChartCell::RowCount(&chart), 1);
  EXPECT_EQ(ChartCell::RowCount(none), 0);
  EXPECT_EQ(ChartCell::RowCount(&noRows), 0);
  EXPECT_EQ(ChartCell::Text(&chart, 0, "A"), "1");
  for (const char* column : {"B", "C", "D", "Z"}) {
    EXPECT_FALSE(ChartCell::Has(&chart, 0, column)) << column;
    EXPECT_EQ(ChartCell::Text(&chart, 0, column, "fb"), "fb") << column;
    EXPECT_EQ(ChartCell::Int(&chart, 0, column, 9), 9) << column;
  }
  // With one row, index 0 is the only valid one; a negative index and one just past the end both
  // have to give the fallback.
  for (int row : {-1, 1, 1000}) EXPECT_EQ(ChartCell::Int(&chart, row, "A", 9), 9) << row;
  EXPECT_EQ(ChartCell::Text(none, 0, "A", "fb"), "fb");
  EXPECT_TRUE(ChartCell::List(none, 0, "A").empty());
}

TEST_F(ChartCellTest, FlagsAndLists) {
  // The row numbers below are positions in this list, so a new text belongs at the end.
  nlohmann::json chart = Column("V", {"TRUE", "true", "", "1/2/x/4", "0.5/1.25", "null", "1,2,3/4,5,6", "a//b"});
  EXPECT_TRUE(ChartCell::Bool(&chart, 0, "V"));
  // The flag is compared by case: "TRUE" is true and "true" is not.
  EXPECT_FALSE(ChartCell::Bool(&chart, 1, "V"));
  EXPECT_FALSE(ChartCell::Bool(&chart, 2, "V"));
  EXPECT_FALSE(ChartCell::Bool(&chart, 0, "Missing"));

  EXPECT_TRUE(ChartCell::List(&chart, 2, "V").empty());
  EXPECT_TRUE(ChartCell::List(&chart, 5, "V").empty());
  // A bad entry keeps its place so entries still line up with levels.
  EXPECT_EQ(ChartCell::IntList(&chart, 3, "V"), (std::vector<int>{1, 2, 0, 4}));
  EXPECT_EQ(ChartCell::FloatList(&chart, 4, "V"), (std::vector<float>{0.5f, 1.25f}));
  EXPECT_EQ(ChartCell::ListOfLists(&chart, 6, "V"),
            (std::vector<std::vector<std::string>>{{"1", "2", "3"}, {"4", "5", "6"}}));
  // An empty entry between two separators also keeps its place, giving three entries and not two.
  EXPECT_EQ(ChartCell::List(&chart, 7, "V"), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(ChartCellTest, MalformedCellIsLoggedOnce) {
  nlohmann::json chart = Column("Cost", {"ten", "ten", "eleven"});
  engine::Log::ClearCaptured();
  // Rows 0 and 1 share the text "ten", and row 0 is read again afterwards. Four reads therefore
  // hold two distinct faults, "ten" and "eleven", which is the line count expected.
  for (int i = 0; i < 3; ++i) ChartCell::Int(&chart, i, "Cost");
  ChartCell::Int(&chart, 0, "Cost");
  int lines = 0;
  for (const std::string& line : engine::Log::Captured()) lines += line.find("chart cell Cost") != std::string::npos;
  EXPECT_EQ(lines, 2);
}

TEST_F(ChartCellTest, APartOfACellReadsAsTheCellWould) {
  engine::Log::ClearCaptured();
  EXPECT_EQ(ChartCell::TextInt("Level", " 12 "), 12);
  EXPECT_EQ(ChartCell::TextInt("Level", "", 3), 3);      // no value: the fallback, silently
  EXPECT_EQ(ChartCell::TextInt("Level", "null", 3), 3);
  EXPECT_FLOAT_EQ(ChartCell::TextFloat("Rate", "0.25"), 0.25f);
  EXPECT_EQ(ChartCell::TextInt("Level", "x"), 0);
  EXPECT_EQ(ChartCell::TextInt("Level", "x", 4), 4);     // the same fault again: not logged again
  EXPECT_EQ(ChartCell::TextFloat("Rate", "1,5"), 0.0f);
  int lines = 0;
  // The comparison adds 1 for each matching line. Expected are one line for Level 'x' and one for
  // Rate '1,5'; the empty and "null" texts add none.
  for (const std::string& line : engine::Log::Captured()) lines += line.find("chart cell ") != std::string::npos;
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(engine::Log::CapturedContains("chart cell Level: 'x' is not a whole number"));
  EXPECT_TRUE(engine::Log::CapturedContains("chart cell Rate: '1,5' is not a number"));
}

TEST_F(ChartCellTest, RowLookupsFallBackToRowZero) {
  nlohmann::json chart = Column("Code", {"5", "07", "7", "7", "x"});
  // Rows 2 and 3 both hold "7", and the first match wins.
  EXPECT_EQ(ChartCell::RowOfCode(&chart, 7), 2);  // text comparison: "07" is not 7
  EXPECT_EQ(ChartCell::RowOfCode(&chart, 5), 0);
  // A failed lookup looks the same as a hit in row 0. A caller that must tell them apart needs
  // FirstRowWhere, which returns the not-found value it is given.
  EXPECT_EQ(ChartCell::RowOfCode(&chart, 99), 0);
  EXPECT_EQ(ChartCell::RowOfCode(&chart, "x"), 4);
  EXPECT_EQ(ChartCell::RowOfCodeNumeric(&chart, 7), 1);  // numeric comparison: "07" is 7
  EXPECT_EQ(ChartCell::RowOfCodeNumeric(&chart, 99), 0);
  nlohmann::json empty = {{"rows", nlohmann::json::array()}};
  // Row 0 is returned even though the chart has no rows, so a following cell read ends in its own
  // fallback.
  EXPECT_EQ(ChartCell::RowOfCode(&empty, 7), 0);
  EXPECT_EQ(ChartCell::FirstRowWhere(&chart, "Code", "nope", -1), -1);
}

}  // namespace
