// The backend contract's view of a backend under test: signed-in clients through BackendService, the
// operator's calls, the service's clock and faults, and a count of stored rows. One harness holds the
// embedded backend on a temporary file, another the shared server on PostgreSQL; the contract tests
// run over both.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backend/BackendAdmin.h"
#include "backend/FaultInjector.h"
#include "backend/LocalBackend.h"
#include "platform/GamesSignIn.h"
#include "platform/SqliteDatabase.h"

namespace hgtest {

class BackendHarness {
 public:
  static constexpr const char* kKey = "test-sign-in-key-0123456789abcdef";

  virtual ~BackendHarness() = default;
  /// A new initialised client.
  virtual std::unique_ptr<backend::BackendService> Client() = 0;
  virtual backend::BackendAdmin& Admin() = 0;
  /// The faults armed for the client's calls (the embedded client's own, the server's for all).
  virtual backend::FaultInjector& Faults(backend::BackendService& client) = 0;
  /// Moves the service's clock as the client sees it (the embedded client's own, the server's for all).
  virtual void SetTimeOffset(backend::BackendService& client, std::chrono::seconds offset) = 0;
  virtual std::chrono::system_clock::time_point Now(backend::BackendService& client) = 0;
  /// Stops the service's clock at the moment, as the client sees it (the embedded client's own, the
  /// server's for all).
  virtual void SetFixedTime(backend::BackendService& client, std::chrono::system_clock::time_point at) = 0;
  /// Rows of a store table ("row_data WHERE tbl = 'x'"), read past the service, as another connection.
  virtual long long Count(const std::string& fromWhere) = 0;
  /// Runs a statement on the store past the service, as another connection.
  virtual bool Execute(const std::string& sql) = 0;
  /// The chat events the client has once `count` are there or a few seconds have passed (a remote
  /// client's lines come on a thread of their own).
  virtual std::vector<backend::ChatEvent> ChatEvents(backend::BackendService& client, size_t count) = 0;

  static long long Seconds(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
  }
  static std::string IdToken(const std::string& user, const std::string& key = kKey,
                             long long issuedAt = Seconds(std::chrono::system_clock::now())) {
    return platform::GamesSignIn::MakeIdToken({user, user, issuedAt}, key);
  }
  /// Signs the client in as the user, with the nickname when one is given; returns the account stamp.
  std::string SignIn(backend::BackendService& client, const std::string& user, const std::string& nickname = "") {
    backend::BackendResult r = client.AuthorizeFederation(IdToken(user, kKey, Seconds(Now(client))), "local-games", "");
    EXPECT_TRUE(r.isSuccess) << r.ToString();
    if (!nickname.empty()) {
      EXPECT_TRUE(client.SetNickname(nickname).isSuccess);
    }
    return r.returnValue.value("inDate", "");
  }
};

/// The embedded backend on a fresh file in a temporary folder.
class LocalHarness : public BackendHarness {
 public:
  LocalHarness() {
    // A parameterised test's name holds a '/': the folder is named after the test without it.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder_ = std::filesystem::temp_directory_path() / ("hg_contract_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    admin_ = Make();
  }
  ~LocalHarness() override {
    admin_.reset();
    std::filesystem::remove_all(folder_);
  }
  std::unique_ptr<backend::BackendService> Client() override { return Make(); }
  backend::BackendAdmin& Admin() override { return *admin_; }
  backend::FaultInjector& Faults(backend::BackendService& client) override { return Local(client).Faults(); }
  void SetTimeOffset(backend::BackendService& client, std::chrono::seconds offset) override {
    Local(client).SetTimeOffset(offset);
  }
  std::chrono::system_clock::time_point Now(backend::BackendService& client) override { return Local(client).Now(); }
  void SetFixedTime(backend::BackendService& client, std::chrono::system_clock::time_point at) override {
    Local(client).SetFixedTime(at);
  }
  long long Count(const std::string& fromWhere) override {
    platform::SqliteDatabase db;
    std::vector<platform::SqlRow> rows;
    EXPECT_TRUE(db.Open(admin_->DatabasePath()));
    EXPECT_TRUE(db.Run(("SELECT COUNT(*) FROM " + fromWhere).c_str(), {}, &rows));
    return rows.empty() ? -1 : rows[0].Int(0);
  }
  bool Execute(const std::string& sql) override {
    platform::SqliteDatabase db;
    return db.Open(admin_->DatabasePath()) && db.ExecScript(sql.c_str());
  }
  std::vector<backend::ChatEvent> ChatEvents(backend::BackendService& client, size_t) override {
    return client.PollChat();
  }

 private:
  static backend::LocalBackend& Local(backend::BackendService& client) {
    return dynamic_cast<backend::LocalBackend&>(client);
  }
  std::unique_ptr<backend::LocalBackend> Make() {
    backend::LocalBackendOptions o;
    o.dataFolder = folder_.string();
    auto client = std::make_unique<backend::LocalBackend>(o);
    EXPECT_TRUE(client->Initialize().isSuccess);
    return client;
  }
  std::filesystem::path folder_;
  std::unique_ptr<backend::LocalBackend> admin_;
};

struct HarnessKind {
  std::string name;
  std::function<std::unique_ptr<BackendHarness>()> make;
};

/// The contract's fixture: GetParam() names the backend; `h` is its harness for the test.
class BackendContractTest : public ::testing::TestWithParam<HarnessKind> {
 protected:
  void SetUp() override { h = GetParam().make(); }
  void TearDown() override { h.reset(); }
  std::unique_ptr<BackendHarness> h;
};

inline void PrintTo(const HarnessKind& kind, std::ostream* os) { *os << kind.name; }
inline std::string HarnessName(const ::testing::TestParamInfo<HarnessKind>& info) { return info.param.name; }

}  // namespace hgtest
