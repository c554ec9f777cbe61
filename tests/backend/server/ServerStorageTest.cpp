// A server with the game's charts keeps only the tables and columns the chart "CloudData_Column" names:
// a player's client cannot make tables or columns of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/server/ServerEnvironment.h"
#include "support/TempFolder.h"

namespace {

using backend::BackendResult;
using hgtest::RemoteHarness;
using hgtest::ServerEnvironment;

TEST(ServerStorageTest, OnlyTheTablesAndColumnsOfTheShippedChartAreKept) {
  RemoteHarness h;
  hgtest::TempFolder charts;
  std::filesystem::copy_file(std::filesystem::path(HG_FIXTURES_DIR) / "../../data/charts/CloudData_Column.json",
                             std::filesystem::path(charts.Path()) / "CloudData_Column.json");
  backend::server::ServerOptions o = ServerEnvironment::Get().Options();
  o.chartFolder = charts.Path();
  backend::server::GameServer server(o);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  server.RunInBackground();
  auto client = RemoteHarness::ClientOf("http://127.0.0.1:" + std::to_string(server.Port()));
  h.SignIn(*client, "maker");

  BackendResult base = client->Insert("base", {{"Money", "1"}, {"SaveTime", "2"}});
  ASSERT_TRUE(base.isSuccess) << base.ToString();
  EXPECT_TRUE(client->Insert("item_2", {{"Equipment_2", "x"}}).isSuccess);
  EXPECT_EQ(client->Insert("junk", {{"Money", "1"}}).statusCode, "403");
  EXPECT_EQ(client->Insert("base", {{"Junk", "1"}}).statusCode, "403");
  EXPECT_EQ(client->Update("base", base.returnValue["inDate"], {{"Ant", "belongs to ant"}}).statusCode, "403");
  EXPECT_EQ(h.Count("row_data"), 2);
  client.reset();  // its kept-alive connection goes before the server stops
  server.Stop();
}

}  // namespace
