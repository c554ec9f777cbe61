// The lobby opened on its own with its embedded backend signed in as a named player, and more players
// as further clients of the same backend file, as two copies of the game on one machine would be.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "lobby/LobbySceneFixture.h"
#include "platform/GamesSignIn.h"

namespace hgtest {

class SignedInLobbyTest : public LobbySceneTest {
 protected:
  static constexpr const char* kKey = "lobby-test-key-0123456789abcdef01";
  static constexpr const char* kMe = "Ann";

  void SetUp() override {
    LobbySceneTest::SetUp();
    LanguageManager::m_nNationCode = 1;  // English texts
    for (const auto& [code, text] : std::map<int, std::string>{
             {54, "Storage"}, {80, "Channel"}, {81, "Could not join channel {0}."}, {83, "Joined channel {0}."},
             {100, "Common"}, {101, "Rare"}, {102, "Hero"}, {103, "Legend"}, {110, "Gold"}, {111, "Rainbow Jelly"},
             {112, "Stamina"}})
      LanguageManager::m_dicLanguage["Eng"][code] = text;
    ChartManager::Instance().SetChart("Chat_SystemMessage", DefaultChart("Chat_SystemMessage"));
    SignIn(*service_, "me", kMe);
    P().Set_Name(kMe);
  }
  /// Signs the client in as the user and names the account.
  static void SignIn(backend::LocalBackend& client, const std::string& user, const std::string& nickname) {
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(client.Now().time_since_epoch()).count();
    const backend::BackendResult r =
        client.AuthorizeFederation(platform::GamesSignIn::MakeIdToken({user, user, now}, kKey), "local-games", "");
    ASSERT_TRUE(r.isSuccess) << r.ToString();
    ASSERT_TRUE(client.SetNickname(nickname).isSuccess);
  }
  /// Another client of the lobby's backend file, signed in as the user.
  std::unique_ptr<backend::LocalBackend> Other(const std::string& user, const std::string& nickname) const {
    backend::LocalBackendOptions o;
    o.dataFolder = folders_->Data();
    auto client = std::make_unique<backend::LocalBackend>(o);
    EXPECT_TRUE(client->Initialize().isSuccess);
    SignIn(*client, user, nickname);
    return client;
  }
};

}  // namespace hgtest
