// Fixture of the save tests: a fresh engine, an in-memory local store, a device id of the test's own, and a
// signed-in player on an embedded backend with the nine-section chart set; readers of the backend file.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "platform/SqliteDatabase.h"
#include "support/EngineTest.h"
#include "support/SaveSession.h"
#include "support/TempFolder.h"

namespace hgtest {

class SaveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Prefs::UseMemory();
    platform::DataFolder::SetOverride(temp_.File("device"));
    session_ = std::make_unique<SaveSession>(temp_.File("backend"), "player-1", 3600, Backend());
    ASSERT_FALSE(session_->userIndate.empty());
    session_->StartRun();
  }
  void TearDown() override {
    session_.reset();
    EngineTest::TearDown();
    platform::DataFolder::SetOverride("");
  }

  /// The backend the session opens; the embedded one by default.
  virtual SaveSession::MakeBackend Backend() { return nullptr; }

  SaveSession& S() { return *session_; }
  SaveDriver& Driver() { return session_->Driver(); }
  /// A new run of the program on the same backend: a fresh engine, player, chart cache and wrapper.
  void Restart(const std::string& chartFolder = SaveChartFolder()) {
    engine::Engine::Reset();
    session_->StartRun(chartFolder);
  }
  /// A new player inserted and loaded, as the start-up does it.
  void NewPlayer() {
    backend::BackendResult r = session_->LoadPlayer();
    ASSERT_TRUE(r.isSuccess) << r.ToString();
  }

  /// Rows of a query on the backend file, once every call made so far has completed.
  std::vector<platform::SqlRow> Rows(const char* sql, const std::vector<platform::SqlValue>& args = {}) {
    session_->Service().WaitForPendingCalls();
    platform::SqliteDatabase db;
    EXPECT_TRUE(db.Open(session_->Service().DatabasePath()));
    std::vector<platform::SqlRow> rows;
    EXPECT_TRUE(db.Run(sql, args, &rows)) << db.LastError();
    return rows;
  }
  /// The stored text of a section in the player's row that holds it ("" when there is none).
  std::string StoredText(const std::string& section) {
    auto rows = Rows("SELECT c.value FROM row_column c JOIN row_data r ON r.in_date = c.in_date "
                     "WHERE r.owner = ? AND c.name = ?",
                     {session_->userIndate, section});
    return rows.empty() ? "" : rows[0].Text(0);
  }
  nlohmann::json Stored(const std::string& section) { return SaveFormat::ParseText(StoredText(section)); }
  /// Overwrites a section's stored text, as damage outside the game would.
  void Damage(const std::string& section, const std::string& text) {
    session_->Service().WaitForPendingCalls();
    platform::SqliteDatabase db;
    ASSERT_TRUE(db.Open(session_->Service().DatabasePath()));
    ASSERT_TRUE(db.Run("UPDATE row_column SET value = ? WHERE name = ? AND in_date IN "
                       "(SELECT in_date FROM row_data WHERE owner = ?)",
                       {text, section, session_->userIndate}));
  }
  /// Every server log record as (type, parameters), oldest first.
  std::vector<std::pair<std::string, nlohmann::json>> Logs() {
    std::vector<std::pair<std::string, nlohmann::json>> logs;
    for (const auto& row : Rows("SELECT type, param FROM log ORDER BY id"))
      logs.emplace_back(row.Text(0), SaveFormat::ParseText(row.Text(1)));
    return logs;
  }
  std::vector<std::string> LogTypes() {
    std::vector<std::string> types;
    for (const auto& [type, param] : Logs()) types.push_back(type);
    return types;
  }
  /// Every stored column of every row of the player: (table, column, text).
  std::vector<std::string> Everything() {
    std::vector<std::string> all;
    for (const auto& row : Rows("SELECT r.tbl, c.name, c.value FROM row_data r JOIN row_column c ON "
                                "c.in_date = r.in_date WHERE r.owner = ? ORDER BY r.tbl, c.name",
                                {session_->userIndate}))
      all.push_back(row.Text(0) + "/" + row.Text(1) + "=" + row.Text(2));
    return all;
  }

  TempFolder temp_;
  std::unique_ptr<SaveSession> session_;
};

}  // namespace hgtest
