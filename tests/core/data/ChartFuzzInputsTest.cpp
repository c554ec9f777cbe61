// The deep charts kept as fuzz inputs, through every chart reader of the cache: the local store, a
// refresh from the backend and the chart list answer.
#include "core/data/ChartManager.h"

#include <gtest/gtest.h>

#include "core/data/ChartCell.h"
#include "platform/Prefs.h"
#include "support/EngineTest.h"
#include "support/FuzzInputs.h"

namespace {

using platform::Prefs;

class ChartFuzzInputsTest : public hgtest::EngineTest {
 protected:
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

TEST_F(ChartFuzzInputsTest, DeepChartsAreRefusedByEveryChartReader) {
  const nlohmann::json list = {{"rows", {{{"chartName", {{"S", "Deep"}}}, {"selectedChartFileId", {{"N", "5"}}},
                                          {"old", {{"S", "n"}}}}}}};
  const std::string good = R"({"rows":[{"Code":{"S":"kept"}}]})";
  auto inputs = hgtest::FuzzInputs("chart");
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) {
    Prefs::SetString("Deep", input.text);
    charts().SetChartUUID(list);
    charts().SetChartJsonData();
    EXPECT_EQ(charts().GetChart("Deep"), nullptr) << input.name;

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
