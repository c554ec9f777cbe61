// The battle scene opened on its own: the shipped asset package, the default charts of the battle, an
// owned commander 0 with one card of its own, and a player past the first battle's tutorial.
#pragma once

#include <memory>
#include <string>

#include "battle/GameScene.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Json.h"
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
  std::unique_ptr<TempFolders> folders_;
  RecordingServerLink link_;
};

}  // namespace hgtest
