/*
 * Drives the chart cache through its whole path: a list answer maps chart names to file ids, the
 * listed names are then loaded from the Prefs store as JSON, and a refresh asks a fetcher for one
 * chart by its id. SetChartUUID has to run before SetChartJsonData, because the load follows the
 * names the list accepted. The tests share one ChartManager instance and the Prefs store, so they
 * set up both before checking ids, cached charts and captured log lines.
 */
#include "core/data/ChartManager.h"

#include <gtest/gtest.h>

#include "core/data/ChartCell.h"
#include "engine/Log.h"
#include "platform/Prefs.h"
#include "support/EngineTest.h"
#include "support/FuzzInputs.h"

namespace {

using platform::Prefs;

// Each value sits in an object keyed by its type, and the id is text even under "N". A null old
// leaves that key out, which makes a row the list reader rejects.
nlohmann::json ListRow(const std::string& name, const std::string& id, const char* old) {
  nlohmann::json row = {{"chartName", {{"S", name}}}, {"selectedChartFileId", {{"N", id}}}};
  if (old) row["old"] = {{"S", old}};
  return row;
}

// Builds a chart with one row and one column: "1001" gives {"rows":[{"Code":{"S":"1001"}}]}.
std::string ChartText(const std::string& code) {
  return nlohmann::json({{"rows", {{{"Code", {{"S", code}}}}}}}).dump();
}

class ChartManagerTest : public hgtest::EngineTest {
 protected:
  // The base fixture is set up first and torn down last, so both Prefs calls run inside its
  // lifetime.
  void SetUp() override {
    hgtest::EngineTest::SetUp();
    Prefs::UseMemory();
  }
  void TearDown() override {
    Prefs::UseMemory();
    hgtest::EngineTest::TearDown();
  }
  ChartManager& charts() { return ChartManager::Instance(); }
};

TEST_F(ChartManagerTest, ListAndStoreFillTheCache) {
  Prefs::SetString("Ant_Info", ChartText("1001"));
  Prefs::SetString("Stage_Info", ChartText("1"));
  Prefs::SetString("Old_Chart", ChartText("9"));
  Prefs::SetString("Twice", ChartText("first"));
  nlohmann::json answer = {{"rows",
                            {ListRow("Ant_Info", "101", "n"), ListRow("Old_Chart", "102", "y"),
                             ListRow("Twice", "103", "n"), ListRow("Twice", "104", "n"),
                             ListRow("No_Old", "105", nullptr), ListRow("Stage_Info", "106", "n")}}};
  engine::Log::ClearCaptured();
  charts().SetChartUUID(answer);
  charts().SetChartJsonData();

  EXPECT_EQ(charts().GetUUID("Ant_Info"), "101");
  EXPECT_EQ(charts().GetUUID("Twice"), "103");  // the first entry of a name stays
  EXPECT_EQ(charts().GetUUID("Old_Chart"), "");
  EXPECT_EQ(charts().GetUUID("No_Old"), "");
  EXPECT_EQ(charts().GetUUID("Stage_Info"), "106");  // rows after a broken one are still read
  // Rows count from 0, so No_Old, the fifth entry, is row 4.
  EXPECT_TRUE(engine::Log::CapturedContains("row 4 has no readable 'old'"));

  // Six rows leave three charts: Old_Chart and No_Old drop out, and the two Twice rows share one
  // entry.
  EXPECT_EQ(charts().Charts().size(), 3u);
  EXPECT_EQ(charts().GetChart("Old_Chart"), nullptr);  // outdated even though the store holds it
  EXPECT_EQ(charts().GetChart("Missing"), nullptr);
  EXPECT_EQ(ChartCell::Text(charts().GetChart("Ant_Info"), 0, "Code"), "1001");
  EXPECT_EQ(ChartCell::Text(charts().GetChart("Twice"), 0, "Code"), "first");

  // A second round rebuilds both maps from scratch.
  charts().SetChartUUID(std::string(R"({"rows":[{"chartName":{"S":"Stage_Info"},"selectedChartFileId":{"N":"7"},"old":{"S":"n"}}]})"));
  charts().SetChartJsonData();
  // Ant_Info is still in the store, but the new list no longer names it, so both its id and its
  // chart go.
  EXPECT_EQ(charts().GetUUID("Ant_Info"), "");
  EXPECT_EQ(charts().GetUUID("Stage_Info"), "7");
  EXPECT_EQ(charts().GetChart("Ant_Info"), nullptr);
  EXPECT_NE(charts().GetChart("Stage_Info"), nullptr);
}

TEST_F(ChartManagerTest, BrokenInputIsLoggedAndNotCached) {
  Prefs::SetString("Bad_Json", "{\"rows\": [");
  Prefs::SetString("Not_Object", "[1, 2]");
  Prefs::SetInt("As_Number", 5);
  charts().SetChartUUID(nlohmann::json{{"rows",
                                        {ListRow("Bad_Json", "1", "n"), ListRow("Not_Object", "2", "n"),
                                         ListRow("As_Number", "3", "n"), ListRow("Not_Stored", "4", "n"),
                                         nlohmann::json("junk"), nlohmann::json::object()}}});
  // Cleared after the list was read, so the messages checked below come from the load alone.
  engine::Log::ClearCaptured();
  charts().SetChartJsonData();
  EXPECT_TRUE(charts().Charts().empty());
  EXPECT_TRUE(engine::Log::CapturedContains("chart Bad_Json: the stored text is not valid JSON"));
  EXPECT_TRUE(engine::Log::CapturedContains("chart Not_Object: the stored text is not a JSON object"));
  EXPECT_TRUE(engine::Log::CapturedContains("chart Not_Stored: listed but not in the local store"));
  // Ids come from the list alone, so a failed load leaves them in place.
  EXPECT_EQ(charts().GetUUID("Bad_Json"), "1");

  // Answers that are not a list at all leave an empty map.
  for (const char* text : {"not json", "[]", "{\"rows\": 3}"}) {
    charts().SetChartUUID(text);
    EXPECT_TRUE(charts().FileIds().empty()) << text;
  }
}

TEST_F(ChartManagerTest, RefreshReplacesOnlyOnSuccess) {
  Prefs::SetString("Ant_Info", ChartText("old"));
  charts().SetChartUUID(nlohmann::json{{"rows", {ListRow("Ant_Info", "77", "n")}}});
  charts().SetChartJsonData();
  const nlohmann::json* cached = charts().GetChart("Ant_Info");

  EXPECT_FALSE(charts().UpdateChartForServer("Ant_Info"));  // no backend yet

  // The fetcher captures both locals by reference: changing reply changes the next answer, and
  // asked records the ids requested.
  std::vector<std::string> asked;
  std::optional<std::string> reply;
  charts().SetChartFetcher([&](const std::string& id) {
    asked.push_back(id);
    return reply;
  });
  reply = std::nullopt;
  EXPECT_FALSE(charts().UpdateChartForServer("Ant_Info"));
  reply = "{broken";
  EXPECT_FALSE(charts().UpdateChartForServer("Ant_Info"));
  EXPECT_EQ(ChartCell::Text(charts().GetChart("Ant_Info"), 0, "Code"), "old");
  EXPECT_FALSE(charts().UpdateChartForServer("Unlisted"));

  reply = ChartText("new");
  EXPECT_TRUE(charts().UpdateChartForServer("Ant_Info"));
  // The three entries are the empty, the broken and the good reply. Unlisted has no id, so it
  // failed without reaching the fetcher.
  EXPECT_EQ(asked, (std::vector<std::string>{"77", "77", "77"}));
  EXPECT_EQ(charts().GetChart("Ant_Info"), cached);  // readers' pointers stay valid
  EXPECT_EQ(ChartCell::Text(charts().GetChart("Ant_Info"), 0, "Code"), "new");

  // A chart set directly needs neither a list row nor a stored text.
  charts().SetChart("Made", nlohmann::json{{"rows", nlohmann::json::array()}});
  EXPECT_NE(charts().GetChart("Made"), nullptr);
}

// The deep charts kept as fuzz inputs, through every chart reader of the cache: the local store, a
// refresh from the backend and the chart list answer.
TEST_F(ChartManagerTest, DeepChartsAreRefusedByEveryChartReader) {
  const nlohmann::json list = {{"rows", {{{"chartName", {{"S", "Deep"}}}, {"selectedChartFileId", {{"N", "5"}}},
                                          {"old", {{"S", "n"}}}}}}};
  const std::string good = R"({"rows":[{"Code":{"S":"kept"}}]})";
  auto inputs = hgtest::FuzzInputs("chart");
  // With no inputs the loop would pass without checking anything.
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) {
    Prefs::SetString("Deep", input.text);
    // Repeated for every input, because the last step of each pass empties the id map.
    charts().SetChartUUID(list);
    charts().SetChartJsonData();
    EXPECT_EQ(charts().GetChart("Deep"), nullptr) << input.name;

    // A good chart is cached first, so the failed refresh has something to preserve.
    Prefs::SetString("Deep", good);
    charts().SetChartJsonData();
    charts().SetChartFetcher([&](const std::string&) { return std::optional<std::string>(input.text); });
    EXPECT_FALSE(charts().UpdateChartForServer("Deep")) << input.name;
    EXPECT_EQ(ChartCell::Text(charts().GetChart("Deep"), 0, "Code"), "kept") << input.name;

    charts().SetChartUUID(input.text);  // as the chart list answer
    EXPECT_TRUE(charts().FileIds().empty()) << input.name;
  }
}

}  // namespace
