// The save and load driver over an embedded backend: the first-time insert, the first-player test, section
// lists and their tables, the queue, the fallback after a failed answer, log keys and copies, the blocking
// save, and the load in the chart's order.
#include "server/save/SaveDriver.h"

#include <climits>
#include <filesystem>
#include <set>

#include "core/player/Player.h"
#include "engine/Log.h"
#include "support/SaveFixture.h"

namespace {

using backend::BackendResult;
using nlohmann::json;
using hgtest::SaveTest;

Player& P() { return Player::Instance(); }

/// The record of a stored section: {"M": {section: {"M": record}}} -> record's field map.
const json& Fields(const json& stored, const std::string& inner) { return stored["M"][inner]["M"]; }

TEST_F(SaveTest, TheFirstTimeInsertCreatesExactlyTheListedSectionsAndTheLoadReadsThemBack) {
  NewPlayer();
  std::set<std::string> columns;
  for (const auto& row : Rows("SELECT r.tbl, c.name FROM row_data r JOIN row_column c ON c.in_date = r.in_date "
                              "WHERE r.owner = ?", {S().userIndate}))
    columns.insert(row.Text(0) + "/" + row.Text(1));
  EXPECT_EQ(columns, (std::set<std::string>{"base/SaveTime", "base/Base", "base/Money", "base/Accumulate",
                                            "base/Attendance", "content/Battle", "content/Commander",
                                            "content/Castle", "ant/Ant", "ant/Synergy", "ant/Quest", "ant/Store",
                                            "inventory/Box", "inventory/Inventory", "item/Rune", "item/Relic",
                                            "item/Equipment", "item_2/Equipment_2"}));
  EXPECT_EQ(Rows("SELECT tbl FROM row_data WHERE owner = ?", {S().userIndate}).size(), 6u) << "one row per table";
  EXPECT_TRUE(Logs().empty()) << "first-time writers never log";

  // What a new player loads back.
  EXPECT_EQ(P().Get_Stamina(), 50) << "the stamina cap of account level 1";
  EXPECT_EQ(P().Get_Attendance_Previous(), -1);
  EXPECT_EQ(P().Get_Event_Attendance_Previous(), -1);
  EXPECT_EQ(P().Get_Attendance_Current() + P().Get_Attendance_Level() + P().Get_Event_Attendance_Version(), 0);
  EXPECT_EQ(P().Get_List_PossessionCastle(), (std::vector<int>{0, 3}));
  EXPECT_EQ(Fields(Stored("Castle"), "Castle")["DicCastle"]["M"]["Castle_1"]["M"]["Code"]["N"], "3");
  EXPECT_TRUE(P().Get_Inventory_Dictionary().empty());
  EXPECT_TRUE(P().Contains_Commander(0) && P().Contains_Commander(2) && !P().Contains_Commander(1));
  EXPECT_TRUE(Fields(Stored("Commander"), "Commander")["DicCommander"]["M"].contains("Commander_1"));
  ASSERT_NE(P().Get_StageInfo(1), nullptr);
  EXPECT_EQ(P().Get_StageInfo(1)->Get_Best_PlayTime_Array(), std::vector<int>(5, 2147483647));
  EXPECT_EQ(P().Get_StageInfo(1)->Get_ClearCount_Array(), std::vector<int>(5, 0));
  EXPECT_EQ(P().Get_StageInfo(0)->Get_IsClearReward_Array(), std::vector<bool>(3, false));
  EXPECT_TRUE(Driver().Get_IsLoaded());
}

// Only a read of "base" that succeeds with no row makes a new player; a failed read never leads to a
// second set of new-player rows over a player's data.
TEST_F(SaveTest, TheFirstPlayerTestTakesOnlyAnEmptySuccessfulReadForANewPlayer) {
  using E = SaveDriver::eFirstTimeUser;
  EXPECT_EQ(S().FirstTimeUser(), E::E_NEW_PLAYER);
  S().Service().Faults().FailNext("ReadRowsOf", 1, "500");
  EXPECT_EQ(S().FirstTimeUser(), E::E_READ_FAILED) << "a failed read is not a new player";
  EXPECT_FALSE(Driver().m_broFirstTimeUser.message.empty());

  NewPlayer();
  P().Add_Gold(77);
  ASSERT_TRUE(S().SaveAndWait("Money"));
  EXPECT_EQ(S().FirstTimeUser(), E::E_KNOWN_PLAYER);
  for (const char* status : {"500", "401", "503"}) {
    Restart();
    S().Service().Faults().FailNext("ReadRowsOf", 1, status);
    BackendResult r = S().LoadPlayer();
    EXPECT_FALSE(r.isSuccess) << status;
    EXPECT_EQ(r.statusCode, status);
  }
  EXPECT_EQ(Rows("SELECT tbl FROM row_data WHERE owner = ?", {S().userIndate}).size(), 6u) << "no second set of rows";
  EXPECT_EQ(Fields(Stored("Money"), "Money")["Gold"]["N"], "77");
}

TEST_F(SaveTest, ASaveWritesItsSectionsToTheirTablesAndLogsEveryOneButSaveTimeAndMoney) {
  NewPlayer();
  const std::string saveTimeBefore = StoredText("SaveTime");
  S().Service().SetTimeOffset(std::chrono::minutes(5));
  S().SyncClock();
  P().Add_Gold(120);
  P().Set_AccountExp(35);
  P().Add_Castle(2);
  P().Add_Inventory(4, "Key_0");  // not listed: stays as stored
  ASSERT_TRUE(S().SaveAndWait("Base/Money//Castle/"));

  EXPECT_EQ(Fields(Stored("Money"), "Money")["Gold"]["N"], "120");
  EXPECT_EQ(Fields(Stored("Base"), "Base")["Account"]["M"]["Account"]["M"]["Exp"]["N"], "35");
  EXPECT_EQ(Fields(Stored("Castle"), "Castle")["DicCastle"]["M"].size(), 3u);
  EXPECT_EQ(Fields(Stored("Inventory"), "Inventory")["DicItem"]["M"]["Item_0"]["M"]["MetaData"]["S"], "-100");
  EXPECT_NE(StoredText("SaveTime"), saveTimeBefore) << "SaveTime goes in front";
  EXPECT_EQ(Driver().m_listColumnName,
            (std::vector<std::string>{"SaveTime", "Base", "Money", "Castle", "Accumulate"}));

  auto logs = Logs();
  ASSERT_EQ(LogTypes(), (std::vector<std::string>{"Base", "Castle", "Accumulate"}));
  for (const auto& [type, param] : logs) {
    EXPECT_EQ(param["Client Version"], "1.1.10") << type;
    EXPECT_TRUE(param[type].contains(type)) << "{name: {inner key: record}}: " << param.dump();
  }
  EXPECT_EQ(logs[0].second["Base"]["Base"]["Account"]["Account"]["Exp"], 35);
  EXPECT_TRUE(Driver().m_dicParam_Log.empty()) << "the key goes once its copies are sent";

  // The stamina refill's save: "Money" and "Accumulate", no "SaveTime".
  const std::string saveTime = StoredText("SaveTime");
  P().Add_Gold(1);
  ASSERT_TRUE(S().SaveAndWait("Money", false));
  EXPECT_EQ(Driver().m_listColumnName, (std::vector<std::string>{"Money", "Accumulate"}));
  EXPECT_EQ(StoredText("SaveTime"), saveTime);
  EXPECT_EQ(Fields(Stored("Money"), "Money")["Gold"]["N"], "121");
}

// Saves asked while one is in flight wait, start one at a time after the previous completion has run,
// and write the player state as it is when they start.
TEST_F(SaveTest, QueuedSavesWaitAndThenWriteTheLaterState) {
  NewPlayer();
  std::vector<std::string> done;
  auto storedGold = [&] { return Fields(Stored("Money"), "Money")["Gold"]["N"].get<std::string>(); };
  P().Add_Gold(10);
  S().Manager().Async_Start_DataSave("Money", [&] { done.push_back("first:" + storedGold()); });
  P().Add_Gold(10);
  S().Manager().Async_Start_DataSave("Money", [&] { done.push_back("second:" + storedGold()); });
  S().Manager().Async_Start_DataSave("Base", [&] { done.push_back("third"); });
  EXPECT_TRUE(Driver().m_isInserting_DataSave_Async);
  P().Add_Gold(10);  // before the second save starts
  ASSERT_TRUE(S().PumpUntil([&] { return done.size() == 3; }));
  EXPECT_EQ(done, (std::vector<std::string>{"first:10", "second:30", "third"}));
  EXPECT_FALSE(Driver().m_isInserting_DataSave_Async);
}

// A save whose access token has expired: the token is repaired, the tables are written one by one, one
// "Save_Error" record tells what failed, and the completion runs; the queued save goes on afterwards.
TEST_F(SaveTest, AFailedSaveRepairsTheTokenWritesTableByTableLogsAndStillCompletes) {
  NewPlayer();
  S().Service().SetTimeOffset(std::chrono::hours(2));  // past the access token's hour
  std::vector<std::string> done;
  P().Add_Gold(55);
  S().Manager().Async_Start_DataSave("Money/Castle", [&] { done.push_back("failed save"); });
  S().Manager().Async_Start_DataSave("Attendance", [&] { done.push_back("next save"); });
  ASSERT_TRUE(S().PumpUntil([&] { return done.size() == 2; }));
  EXPECT_EQ(done, (std::vector<std::string>{"failed save", "next save"}));
  EXPECT_EQ(Fields(Stored("Money"), "Money")["Gold"]["N"], "55") << "the table-by-table writes landed";

  auto logs = Logs();
  std::vector<json> errors;
  for (const auto& [type, param] : logs)
    if (type == "Save_Error") errors.push_back(param);
  ASSERT_EQ(errors.size(), 1u) << "the next save went through with the new token";
  EXPECT_EQ(errors[0]["Error Status Code"], "401");
  EXPECT_EQ(errors[0]["Error Code"], "AccessTokenExpired");
  EXPECT_FALSE(errors[0]["Error Message"].get<std::string>().empty());
  EXPECT_EQ(errors[0]["Failed Tables"], json::object());
  EXPECT_EQ(LogTypes().back(), "Attendance") << "the next save's copy, sent with the repaired token";
}

// The one path that can leave tables from two saves: after a failed transaction each table is written on
// its own, so when one of those writes fails too, that table keeps the older save. Here "base" (money,
// account, totals) keeps the older save while "content" (stages, commanders, castles) has the newer one:
// the player keeps the castle of the newer save and loses the money change that went with it.
TEST_F(SaveTest, TheTableByTableFallbackCanLeaveTablesFromTwoSaves) {
  NewPlayer();
  P().Add_Gold(100);
  ASSERT_TRUE(S().SaveAndWait("Money/Castle"));
  P().Add_Gold(-40);  // a spend would also ask a "Quest" save of its own
  P().Add_Castle(1);
  S().Service().Faults().FailNext("WriteTables", 1, "500");
  S().Service().Faults().FailNext("Update", 1, "500");  // the first table, "base"
  S().Manager().Async_Start_DataSave("Money/Castle", nullptr);
  ASSERT_TRUE(S().PumpUntil([&] { return !Driver().m_isInserting_DataSave_Async; }));

  json error;
  for (const auto& [type, param] : Logs())
    if (type == "Save_Error") error = param;
  ASSERT_TRUE(error["Failed Tables"].contains("base")) << error.dump();
  EXPECT_FALSE(error["Failed Tables"].contains("content"));

  Restart();
  ASSERT_TRUE(S().Load().isSuccess);
  EXPECT_EQ(P().Get_Gold(), 100) << "base: the older save";
  EXPECT_EQ(P().Get_List_PossessionCastle(), (std::vector<int>{0, 3, 1})) << "content: the newer save";
}

// A blocking save beside an asynchronous one: its own log key (the first free key plus 3), its log copies
// sent right after its write, its own completion slot; the asynchronous save's action runs after its answer.
TEST_F(SaveTest, ABlockingSaveKeepsItsOwnLogKeyLogsAndAction) {
  NewPlayer();
  std::vector<std::string> done;
  S().Manager().Async_Start_DataSave("Money", [&] { done.push_back("async"); });
  EXPECT_EQ(Driver().m_nAsync_DataSave_LogKey, 0);
  ASSERT_EQ(Driver().m_dicParam_Log.count(0), 1u) << "the asynchronous save holds the Accumulate copy";
  S().Manager().Start_DataSave("Base", [&] { done.push_back("blocking"); });
  EXPECT_EQ(Driver().m_nDataSave_LogKey, 4);
  EXPECT_TRUE(done.empty()) << "the blocking action waits for the next fixed step";
  ASSERT_TRUE(S().PumpUntil([&] { return done.size() == 2; }));
  EXPECT_EQ(done, (std::vector<std::string>{"blocking", "async"}));
  EXPECT_EQ(LogTypes(), (std::vector<std::string>{"Base", "Accumulate"}));

  S().Service().Faults().FailNext("WriteTables", 1, "500");
  bool ran = false;
  S().Manager().Start_DataSave("Base", [&] { ran = true; });
  S().Pump();
  S().Pump();
  EXPECT_FALSE(ran) << "a failed blocking save never runs its action";
  for (const auto& type : LogTypes()) EXPECT_NE(type, "Save_Error") << "and has no fallback or error record";
}

TEST_F(SaveTest, LogKeysStayInsideTheIntRange) {
  SaveDriver& d = Driver();
  EXPECT_EQ(d.Find_InsertLog_Dictionary_UniqueKey(), 0);
  d.Insert_Log_Dictionary_UniqueKey(-100, "Base", {{"first", 1}});
  EXPECT_TRUE(d.m_dicParam_Log.empty()) << "the fallback's key stores nothing";
  d.Insert_Log_Dictionary_UniqueKey(0, "Base", {{"first", 1}});
  d.Insert_Log_Dictionary_UniqueKey(0, "Base", {{"second", 2}});
  ASSERT_EQ(d.m_dicParam_Log[0].size(), 1u);
  EXPECT_TRUE(d.m_dicParam_Log[0][0].second.contains("first")) << "the first copy stays";
  EXPECT_EQ(d.Find_InsertLog_Dictionary_UniqueKey(), 1);
  EXPECT_EQ(d.Find_DataSave_LogKey(), 4);
  for (int key = 0; key < 1000; ++key) d.Insert_Log_Dictionary_UniqueKey(key, "Base", json::object());
  EXPECT_EQ(d.Find_InsertLog_Dictionary_UniqueKey(), INT_MAX);
  EXPECT_EQ(d.Find_DataSave_LogKey(), INT_MAX - 1) << "never past the largest integer";
}

TEST_F(SaveTest, SavesAreRefusedUntilThePlayersDataIsLoaded) {
  bool asyncDone = false, blockingDone = false;
  S().Manager().Async_Start_DataSave("Money", [&] { asyncDone = true; });
  S().Manager().Start_DataSave("Money", [&] { blockingDone = true; });
  S().Pump();
  EXPECT_TRUE(asyncDone) << "the caller goes on";
  EXPECT_FALSE(blockingDone);
  EXPECT_TRUE(Rows("SELECT in_date FROM row_data").empty()) << "nothing written";
  EXPECT_TRUE(engine::Log::CapturedContains("has not been loaded"));
}

// The readers run in the chart's order: the account ("Base") is loaded before the money, so the stamina
// that is added is compared with the cap of the player's level, not of level 0.
TEST_F(SaveTest, TheLoadRunsTheReadersInTheChartsOrder) {
  NewPlayer();
  P().Set_AccountExp(50);  // level 5: cap 55
  P().Add_Stamina(2);      // 52
  ASSERT_TRUE(S().SaveAndWait("Base/Money"));
  Restart();
  ASSERT_TRUE(S().Load().isSuccess);
  EXPECT_EQ(P().Get_Stamina(), 52);
  EXPECT_FALSE(P().Get_IsFullStamina());

  // The same data read with "Money" above "Base": the cap of level 0 (50) marks 52 as full.
  hgtest::TempFolder swapped;
  for (const auto& entry : std::filesystem::directory_iterator(hgtest::SaveChartFolder()))
    std::filesystem::copy_file(entry.path(), swapped.File(entry.path().filename().string()));
  json chart = SaveFormat::ParseText(hgtest::ReadText(swapped.File("CloudData_Column.json")));
  std::swap(chart["rows"][1], chart["rows"][2]);
  std::ofstream(swapped.File("CloudData_Column.json"), std::ios::trunc) << chart.dump();
  Restart(swapped.Path());
  ASSERT_TRUE(S().Load().isSuccess);
  EXPECT_TRUE(P().Get_IsFullStamina());
}

// A failed table read or transactional read ends the load before any reader runs. A table without a row
// of the player has the stamp "null", and its sections reach their readers with nothing, which these
// sections do not accept; a response list without a table's row skips its sections.
TEST_F(SaveTest, LoadAnswersThatFailOrLackATable) {
  NewPlayer();
  json responses = S().listener.loads.back().returnValue["Responses"];
  ASSERT_EQ(responses.size(), 6u);
  for (const char* call : {"ReadRowsOf", "ReadTables"}) {
    Restart();
    S().Service().Faults().FailNext(call, 1, "500");
    BackendResult failed = S().Load();
    EXPECT_FALSE(failed.isSuccess) << call;
    EXPECT_EQ(failed.statusCode, "500") << call;
    EXPECT_TRUE(P().Get_Dic_PossessionCommander().empty()) << call << ": no reader ran";
  }
  Restart();
  Driver().Handle_LoadData(BackendResult::Ok({{"Responses", "not a list"}}));
  EXPECT_FALSE(S().listener.loads.back().isSuccess) << "an answer of another shape never loads a new player";

  Rows("DELETE FROM row_data WHERE tbl = 'inventory'");
  Restart();
  BackendResult r = S().Load();
  EXPECT_EQ(Driver().Get_TableIndate("inventory"), "null");
  EXPECT_FALSE(r.isSuccess);
  EXPECT_NE(r.message.find("\"Box\""), std::string::npos) << r.message << ": the first section of the table";
  EXPECT_FALSE(Driver().Get_IsLoaded());

  // The read's answer without the row of "content": its sections are skipped and the load completes.
  Restart();
  for (const auto& response : responses)
    for (const auto& [column, value] : response.items())
      if (SaveSections::Find(column)) Driver().Set_DataIndate(SaveDriver::Get_ColumnToTable(column), response["inDate"]["S"]);
  json withoutContent = json::array();
  for (const auto& response : responses)
    if (!response.contains("Battle")) withoutContent.push_back(response);
  Driver().Handle_LoadData(BackendResult::Ok({{"Responses", withoutContent}}));
  ASSERT_EQ(S().listener.loads.size(), 1u);
  EXPECT_TRUE(S().listener.loads.back().isSuccess);
  EXPECT_EQ(P().Get_Stamina(), 50) << "base was read";
  EXPECT_TRUE(P().Get_Dic_PossessionCommander().empty()) << "content was skipped";
}

// A chart row naming a section the game does not have is skipped with one log line, however often it is
// asked for; the other sections save as usual.
TEST_F(SaveTest, ChartRowsWithoutASectionAreSkippedWithOneLogLine) {
  hgtest::TempFolder charts;
  for (const auto& entry : std::filesystem::directory_iterator(hgtest::SaveChartFolder()))
    std::filesystem::copy_file(entry.path(), charts.File(entry.path().filename().string()));
  json chart = SaveFormat::ParseText(hgtest::ReadText(charts.File("CloudData_Column.json")));
  chart["rows"].push_back({{"Column", {{"S", "Pet"}}}, {"Table", {{"S", "pet"}}}});
  std::ofstream(charts.File("CloudData_Column.json"), std::ios::trunc) << chart.dump();
  Restart(charts.Path());
  engine::Log::ClearCaptured();
  NewPlayer();
  ASSERT_TRUE(S().SaveAndWait("Pet/Money"));
  ASSERT_TRUE(S().SaveAndWait("Pet/Money"));
  EXPECT_EQ(Rows("SELECT tbl FROM row_data WHERE owner = ? ORDER BY tbl", {S().userIndate}).size(), 6u)
      << "only tables with a section get a row";
  int lines = 0;
  for (const auto& line : engine::Log::Captured()) lines += line.find("\"Pet\" skipped") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
