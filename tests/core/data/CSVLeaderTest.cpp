/*
 * Runs CSVLeader over fixture tables and over literal texts, checking how lines become rows, how
 * fields are cut and which type each value takes. Read and Parse return rows that map a column
 * name to a variant, so a test has to ask for the exact alternative with std::get, which throws
 * when another one is held. SplitFields is checked on its own because it does just the comma step.
 */
#include "core/data/CSVLeader.h"

#include <gtest/gtest.h>

#include "platform/Resources.h"

namespace {

class CSVLeaderTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Resources::SetRoot(std::string(HG_FIXTURES_DIR) + "/csv"); }
  void TearDown() override { platform::Resources::SetRoot(""); }
};

TEST_F(CSVLeaderTest, ReadsTheSampleTable) {
  std::vector<CSVLeader::Row> rows = CSVLeader::Read("Sample");
  ASSERT_EQ(rows.size(), 3u);  // the line with an empty first field and the last empty line are skipped

  const CSVLeader::Row& first = rows[0];
  // A row holds an entry for each named column that the line fills, so its size also shows that
  // surplus fields were dropped.
  EXPECT_EQ(first.size(), 5u);  // the sixth field has no column
  EXPECT_EQ(std::get<int>(first.at("Code")), 1);
  EXPECT_EQ(std::get<std::string>(first.at("Name")), "Red, Ant");
  EXPECT_EQ(std::get<float>(first.at("Rate")), 0.5f);
  EXPECT_EQ(std::get<std::string>(first.at("Note")), "a,b\ncd");
  EXPECT_EQ(std::get<std::string>(first.at("Extra")), "x");

  const CSVLeader::Row& second = rows[1];
  EXPECT_EQ(std::get<std::string>(second.at("Name")), "Blue");
  // The type follows each value, not its column: Rate is a float in the first row and an int here.
  EXPECT_EQ(std::get<int>(second.at("Rate")), -3);
  EXPECT_EQ(second.count("Extra"), 0u);

  const CSVLeader::Row& third = rows[2];
  EXPECT_EQ(std::get<int>(third.at("Code")), 7);
  EXPECT_EQ(std::get<float>(third.at("Name")), 7.0f);
  EXPECT_EQ(std::get<float>(third.at("Rate")), 100.0f);
  EXPECT_EQ(third.size(), 3u);
}

TEST_F(CSVLeaderTest, ShortOrMissingTablesAreEmpty) {
  EXPECT_TRUE(CSVLeader::Read("HeaderOnly").empty());
  EXPECT_TRUE(CSVLeader::Read("NoSuchTable").empty());
  EXPECT_TRUE(CSVLeader::Parse("").empty());
  EXPECT_TRUE(CSVLeader::Parse("A,B").empty());
  // Every line end form splits lines; a byte-order mark does not reach the first column name.
  std::vector<CSVLeader::Row> rows = CSVLeader::Parse("\xEF\xBB\xBF" "A\r\n1\n\r2\n3\r4");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(std::get<int>(rows[3].at("A")), 4);
}

TEST_F(CSVLeaderTest, CommasInsideQuotesStayInTheField) {
  // The surrounding quotes are still there after the split. Removing them is a later step, as the
  // sample row's unquoted name shows.
  EXPECT_EQ(CSVLeader::SplitFields(R"(a,"b,c",d)"), (std::vector<std::string>{"a", R"("b,c")", "d"}));
  EXPECT_EQ(CSVLeader::SplitFields(R"("x,""y"",z",w)"), (std::vector<std::string>{R"("x,""y"",z")", "w"}));
  EXPECT_EQ(CSVLeader::SplitFields(""), (std::vector<std::string>{""}));
  EXPECT_EQ(CSVLeader::SplitFields(",,"), (std::vector<std::string>{"", "", ""}));
}

}  // namespace
