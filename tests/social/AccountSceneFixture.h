// The lobby with the account window: the commander charts cached, the texts the window's toasts and
// dialog show, helpers to reach the window's parts and to give the player a level or a commander.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"
#include "lobby/LobbySceneFixture.h"
#include "social/AccountController.h"
#include "social/account/Account_Profile.h"
#include "social/commander/Account_Commander.h"

namespace hgtest {

class AccountSceneTest : public LobbySceneTest {
 protected:
  static constexpr const char* kSummary = "LobbyCanvas/AccountSummary";
  static constexpr const char* kWindow = "LobbyCanvas/AccountPanel";
  static constexpr const char* kProfile = "LobbyCanvas/AccountPanel/Pages/Page_0";

  void SetUp() override {
    LobbySceneTest::SetUp();
    for (const char* name : {"Commander_0", "Commander_1", "Commander_2", "Commander_Level"})
      ChartManager::Instance().SetChart(name, DefaultChart(name));
    for (int code : {28, 157}) LanguageManager::m_dicLanguage[LanguageManager::Get_Nation_Name()][code] = Code(code);
  }

  static std::string Code(int code) { return "text " + std::to_string(code); }
  static AccountController& Account() { return *AccountController::Instance(); }
  static Account_Profile& Profile() { return *Account().m_account_Profile; }
  static Account_Commander& Commanders() { return *Account().m_account_Commander; }
  static std::string Text(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }
  static bool Shown(const std::string& path) {
    engine::Object* o = engine::Object::Find(path);
    return o && o->activeInHierarchy();
  }
  static UtilManager::void_void CloseWindow() { return {&Account(), &AccountController::OnClick_Close}; }
  static bool BackKeyIs(const UtilManager::void_void& handler) {
    return UtilManager::Instance().OnCurrEscape == handler;
  }

  /// Account experience at the start of that level.
  static void Set_AccountLevel(int level) { P().Set_AccountExp(ItemCodeManager::Get_Account_Prev_Level_Exp(level)); }
  /// Owns a commander at the start of that level.
  static Commander& Own_Commander(int code, int level,
                                  std::optional<Commander::CharacteristicMap> chosen = std::nullopt,
                                  std::vector<int> startCards = std::vector<int>(10, -1)) {
    Commander record;
    record.Init(code, ItemCodeManager::Get_Commander_Prev_Level_Exp(level), 0, 0, std::move(chosen), startCards);
    P().Add_Commander(record);
    return *P().Get_CommanderOfCode(code);
  }
  void Press_Back() {
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frames(1, 0.01f);
  }
  /// Runs the frames of that many seconds at 0.01 s each.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) Frames(1, 0.01f);
  }
};

}  // namespace hgtest
