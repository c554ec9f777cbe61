// The deep charts and save values kept as fuzz inputs, through the backend's readers of its chart
// folder and of the rows stored in backend.db.
#include "backend/LocalBackend.h"

#include <fstream>

#include "platform/SqliteDatabase.h"
#include "support/BackendFixture.h"
#include "support/FuzzInputs.h"

namespace {

using nlohmann::json;
using LocalBackendFuzzInputsTest = hgtest::BackendFixture;

TEST_F(LocalBackendFuzzInputsTest, DeepChartFilesAreNotImported) {
  auto charts = folder_ / "charts";
  std::filesystem::create_directories(charts);
  auto inputs = hgtest::FuzzInputs("chart");
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) std::ofstream(charts / input.name, std::ios::binary) << input.text;
  std::ofstream(charts / "Good.json") << R"({"rows":[{"Code":{"S":"0"}}]})";
  auto o = Options();
  o.chartFolder = charts.string();
  auto client = Client(o);
  SignIn(*client, "u1");
  json rows = client->GetChartList().returnValue["rows"];
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["chartName"]["S"], "Good");
}

TEST_F(LocalBackendFuzzInputsTest, ADeepStoredSaveValueReadsAsNothingAndTheRowStillReads) {
  auto inputs = hgtest::FuzzInputs("save");
  ASSERT_FALSE(inputs.empty());
  auto client = Client();
  SignIn(*client, "u1");
  std::string row = client->Insert("base", {{"Money", {{"Gold", 5}}}, {"Base", {{"Level", 3}}}}).returnValue["inDate"];
  for (const auto& input : inputs) {
    {
      platform::SqliteDatabase db;  // a damaged store: the value is put in under the backend
      ASSERT_TRUE(db.Open(client->DatabasePath()));
      ASSERT_TRUE(db.Run("UPDATE row_column SET value = ? WHERE in_date = ? AND name = 'Money'", {input.text, row}));
      ASSERT_EQ(db.Changes(), 1);
    }
    backend::BackendResult read = client->ReadOwnRows("base", 10);
    ASSERT_TRUE(read.isSuccess) << input.name;
    EXPECT_TRUE(read.returnValue["rows"][0]["Money"].is_null()) << input.name;
    EXPECT_EQ(read.returnValue["rows"][0]["Base"]["M"]["Level"]["N"], "3") << input.name;
  }
}

}  // namespace
