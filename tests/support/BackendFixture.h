// A fresh backend.db in a temporary folder, and clients signed in through the local games identity.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/LocalBackend.h"
#include "platform/GamesSignIn.h"

namespace hgtest {

class BackendFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("hg_backend_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  backend::LocalBackendOptions Options() const {
    backend::LocalBackendOptions o;
    o.dataFolder = folder_.string();
    return o;
  }
  std::unique_ptr<backend::LocalBackend> Client(backend::LocalBackendOptions o) const {
    auto client = std::make_unique<backend::LocalBackend>(std::move(o));
    EXPECT_TRUE(client->Initialize().isSuccess);
    return client;
  }
  std::unique_ptr<backend::LocalBackend> Client() const { return Client(Options()); }

  static long long Seconds(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
  }
  /// An id token of the user issued at the given time (seconds since the epoch), by default now.
  static std::string IdToken(const std::string& user, const std::string& key = kKey,
                             long long issuedAt = Seconds(std::chrono::system_clock::now())) {
    return platform::GamesSignIn::MakeIdToken({user, user, issuedAt}, key);
  }
  /// Signs the client in as the user and gives the account the nickname; returns the account stamp.
  static std::string SignIn(backend::LocalBackend& client, const std::string& user, const std::string& nickname = "") {
    backend::BackendResult r = client.AuthorizeFederation(IdToken(user, kKey, Seconds(client.Now())), "local-games", "");
    EXPECT_TRUE(r.isSuccess) << r.ToString();
    if (!nickname.empty()) {
      EXPECT_TRUE(client.SetNickname(nickname).isSuccess);
    }
    return r.returnValue.value("inDate", "");
  }

  static constexpr const char* kKey = "test-sign-in-key-0123456789abcdef";
  std::filesystem::path folder_;
};

}  // namespace hgtest
