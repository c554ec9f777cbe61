// The lobby scene opened on its own, with the shipped asset package, the default charts, the embedded
// backend for the version question and a recording server link for the saves.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/GameScenes.h"
#include "core/ui/NoticeController.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyManager.h"
#include "lobby/root/LobbyScene.h"
#include "server/BackendManager.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/RecordingServerLink.h"

namespace hgtest {

inline nlohmann::json DefaultChart(const std::string& name) {
  return engine::ParseJson(ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/" + name + ".json")).value;
}

class LobbySceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameScenes();
    RegisterLobbyScenes();
    folders_ = std::make_unique<TempFolders>();
    const auto assets = ShippedAssets();
    WritePackage(folders_->Data() + "/Bundle/pack.db", assets);
    SetBundleChart("pack.db", "https://a/x", "https://b/x", "0", "1.5", PackageDigest(assets));
    for (const char* name : {"Stage_Info", "Stage_0_Info", "Stage_1_Info", "Stage_2_Info", "Stage_3_Info",
                             "Stage_4_Info", "Ant_Info", "Account_Level", "Castle_Info", "Relic_Info",
                             "Relic_Reinforce", "Equipment_MainOption", "Equipment_SubOption", "Equipment_Reinforce",
                             "Rune_MainOption", "Rune_SubOption", "Rune_Reinforce"})
      ChartManager::Instance().SetChart(name, DefaultChart(name));
    backend::LocalBackendOptions o;
    o.dataFolder = folders_->Data();
    service_ = std::make_shared<backend::LocalBackend>(o);
    ASSERT_TRUE(service_->Initialize().isSuccess);
    service_->AdminSetSetting("version", "0.0.0c1");  // any client passes
    BackendManager::Set_Service(service_);
    BackendManager::Instance();
    ServerLink::Install(&link_);  // the wrapper installs itself when made; the saves are recorded here
    link_.saves.clear();
    link_.logs.clear();
  }
  void TearDown() override {
    BackendManager::Set_Service(nullptr);
    // A call still running on the worker (the chat's poll) must end before a test's derived backend
    // starts to come apart.
    if (service_) service_->WaitForPendingCalls();
    service_.reset();
    EngineTest::TearDown();
    folders_.reset();
  }

  /// Loads the lobby and runs frames until it has built and started.
  void OpenLobby() {
    engine::SceneManager::LoadSceneImmediate(LobbyScene::kSceneName);
    for (int i = 0; i < 10 && !Ready(); ++i) Frames(1);
    ASSERT_TRUE(Ready());
    Frames(2);  // the lobby's controllers start
  }
  static bool Ready() {
    engine::Object* o = engine::Object::Find("LobbyScene");
    return o && o->GetComponent<LobbyScene>()->Get_IsReady();
  }
  static engine::Object* Find(const std::string& path) {
    engine::Object* o = engine::Object::Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  static void Click(const std::string& path) {
    engine::Object* o = Find(path);
    ASSERT_NE(o, nullptr);
    o->GetComponent<engine::Button>()->onClick.Invoke();
  }
  /// Texts of the toasts shown so far, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    NoticeController* notices = NoticeController::Instance();
    if (!notices) return texts;
    for (NoticeObject* toast : notices->m_listNoticeObj)
      if (!toast->Get_IsPool()) texts.push_back(toast->m_sNoticeText->text);
    return texts;
  }
  static Player& P() { return Player::Instance(); }
  /// Records sub-stage clears of a main stage.
  static void Clear(int main, int subStages) {
    Stage_Info* record = P().Get_StageInfo(main);
    if (!record) {
      Stage_Info made;
      made.Set_Stage(main);
      P().Add_StageInfo(made);
      record = P().Get_StageInfo(main);
    }
    for (int s = 0; s < subStages; ++s) record->Set_ClearCount(s, 1);
  }

  std::unique_ptr<TempFolders> folders_;
  std::shared_ptr<backend::LocalBackend> service_;
  RecordingServerLink link_;
};

}  // namespace hgtest
