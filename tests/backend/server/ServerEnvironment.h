// What the shared server's tests share for the whole program run: one PostgreSQL cluster of their own and
// one server process in-process on it, with a direct connection to look past the service. Each test starts
// from empty tables.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/remote/RemoteBackend.h"
#include "backend/server/GameServer.h"
#include "backend/server/PgConnection.h"
#include "support/BackendHarness.h"
#include "support/PgCluster.h"

namespace hgtest {

class ServerEnvironment : public ::testing::Environment {
 public:
  static constexpr const char* kAdminKey = "test-admin-key-0123456789";

  static ServerEnvironment& Get();
  void SetUp() override;
  void TearDown() override;

  /// Options of a server on the test cluster; the shared one serves every request without metering.
  backend::server::ServerOptions Options() const;
  backend::server::GameServer& Server() { return *server_; }
  PgCluster& Cluster() { return cluster_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_->Port()); }
  /// Empties every table and puts back the settings and channels a new database has.
  void Reset();
  backend::server::PgResult Query(const std::string& sql, const std::vector<backend::server::PgParam>& params = {});

 private:
  PgCluster cluster_;
  std::unique_ptr<backend::server::GameServer> server_;
  backend::server::PgConnection db_;
};

/// Clients of the shared server; its clock and faults are the server's, for every client.
class RemoteHarness : public BackendHarness {
 public:
  RemoteHarness();
  ~RemoteHarness() override;
  std::unique_ptr<backend::BackendService> Client() override;
  backend::BackendAdmin& Admin() override { return admin_; }
  backend::FaultInjector& Faults(backend::BackendService&) override;
  void SetTimeOffset(backend::BackendService&, std::chrono::seconds offset) override;
  std::chrono::system_clock::time_point Now(backend::BackendService&) override;
  void SetFixedTime(backend::BackendService&, std::chrono::system_clock::time_point at) override;
  long long Count(const std::string& fromWhere) override;
  bool Execute(const std::string& sql) override;
  std::vector<backend::ChatEvent> ChatEvents(backend::BackendService& client, size_t count) override;

  /// A client of any server's address.
  static std::unique_ptr<backend::RemoteBackend> ClientOf(const std::string& url);

 private:
  backend::RemoteAdmin admin_;
};

}  // namespace hgtest
