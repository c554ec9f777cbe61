// The battle scene opened on its own: the shipped asset package, the default charts of the battle, an
// owned commander 0 with one card of its own, and a player past the first battle's tutorial.
#pragma once

#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle_systems/CardController.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/UI.h"
#include "physics/PhysicsBehaviours.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/RecordingServerLink.h"

namespace hgtest {

class GameSceneFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterServiceBehaviours();
    physics::RegisterBehaviours();
    RegisterBattleScenes();
    folders_ = std::make_unique<TempFolders>();
    const auto assets = ShippedAssets();
    WritePackage(folders_->Data() + "/Bundle/pack.db", assets);
    SetBundleChart("pack.db", "https://a/x", "https://b/x", "0", "1.5", PackageDigest(assets));
    for (const char* name :
         {"Stage_0_Info", "Stage_Info", "Ant_Info", "CardStar_Coefficient", "Commander_0", "Enemy_Info", "Boss_Info"})
      ChartManager::Instance().SetChart(
          name, engine::ParseJson(ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/" + name + ".json")).value);
    Commander owned;
    owned.Init(0, 0, 0, 0, std::nullopt, {1001, -1, -1});
    Player::Instance().Add_Commander(owned);
    Player::Instance().Set_Tutorial_Level(1);  // past the first battle's tutorial
  }
  void TearDown() override {
    EngineTest::TearDown();
    folders_.reset();
  }
  /// Loads the battle, picks the first commander and keeps the dealt hand, as a person would; true once
  /// the hand takes touches.
  bool Open_Battle() {
    engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
    for (int i = 0; i < 120 && !Battle_Ready(); ++i) {
      Frames(1, 0.125f);
      engine::UI::Click("CommanderCanvas/CommanderSelectPanel/OkBtn");
      engine::UI::Click("CommanderCanvas/CommanderSelectPanel/ResultPanel/ConfirmBtn");
      engine::UI::Click("CardCanvas/CardInitPanel/ConfirmBtn");
    }
    return Battle_Ready();
  }
  static bool Battle_Ready() {
    engine::Object* o = engine::Object::Find("GameScene");
    GameScene* scene = o ? o->GetComponent<GameScene>() : nullptr;
    GameManager* hub = GameManager::Instance();
    return scene && scene->Get_IsReady() && hub && hub->m_cardController && hub->m_cardController->Get_IsCardCanTouch();
  }
  std::unique_ptr<TempFolders> folders_;
  RecordingServerLink link_;
};

}  // namespace hgtest
