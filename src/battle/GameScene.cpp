/*
 * Brings a battle up from nothing: settles which stage is played, makes sure the charts, texts and
 * asset bundles are there, then creates the hub object with its controllers and the screens over
 * it. Start launches Prepare, a coroutine that loads first, builds second and then waits for the
 * battle to become ready. The GameManager component is the meeting point: Build_Battle stores the
 * controllers in its fields and passes it to many of the screen builders, so it has to exist
 * before them. RegisterBattleScenes makes the scene reachable by name.
 */
#include "battle/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleAidScreens.h"
#include "battle/BattleBehaviours.h"
#include "battle/BattleScreen.h"
#include "battle/CameraShake.h"
#include "battle/DamageController.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/InGameTutorialScreen.h"
#include "battle/GameOverScreen.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardHandLayout.h"
#include "battle_systems/CommanderScreen.h"
#include "battle_systems/CommanderSkillScreen.h"
#include "battle_systems/InGameMissionScreen.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/InGameRelicScreen.h"
#include "battle_systems/InGameStoreScreen.h"
#include "battle_systems/ScrollScreen.h"
#include "battle_systems/SynergyScreen.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "units/AI_Info.h"
#include "units/CastleController.h"
#include "units/ConditionManager.h"
#include "units/ProjectileManager.h"
#include "units/SkillManager.h"
#include "units/StatsManager.h"

namespace {

// Opened on its own the player may own no commander yet: it owns those every new player gets.
void Own_FreeCommanders() {
  Player& player = Player::Instance();
  // Owning a single commander is enough to leave the player untouched.
  if (!player.Get_Dic_PossessionCommander().empty()) return;
  // The highest code is included. The price is read from each commander's chart, so the charts
  // must be loaded before this runs.
  for (int code = 0; code <= ItemCodeManager::Get_MaxCommanderCode(); ++code) {
    // The price is compared as text, so only a cell that reads exactly "0" makes a commander free.
    if (ChartCell::Text(ChartManager::Instance().GetChart("Commander_" + std::to_string(code)), 0, "Price") != "0")
      continue;
    Commander free;
    free.Init(code, 0, 0, 0, std::nullopt, {});
    player.Add_Commander(free);
  }
}

}  // namespace

// Only places the component; the charts, bundles and battle objects follow from Start.
void GameScene::BuildScene() { engine::Object::Create("GameScene")->AddComponent<GameScene>(); }

void GameScene::Start() {
  // A mode chosen beforehand is kept together with its stage. The fallback must be set before
  // Prepare starts, because Prepare builds chart names from the main stage.
  if (SceneMoveDataManager::Get_GameMode() == GameManager::eGameMode::E_NONE) {
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(0, 0);
  }
  StartCoroutine(Prepare());
}

engine::Routine GameScene::Prepare() {
  const int mainStage = SceneMoveDataManager::Get_MainStage();
  // A braced list in a range-for needs one element type, so the plain names are wrapped in
  // std::string to match the joined ones. Main stage 2 asks for "Stage_2_Info" here and
  // "Stage_3_Info" at the end.
  for (const std::string& name : {std::string("AssetBundle"), std::string("Stage_Info"),
                                  "Stage_" + std::to_string(mainStage) + "_Info", std::string("Ant_Info"),
                                  std::string("CardStar_Coefficient"), std::string("Enemy_Info"),
                                  std::string("Boss_Info"), std::string("Castle_Info"),
                                  // the result's experience, card draws, statistics and next-stage cost
                                  std::string("Account_Level"), std::string("Commander_Level"),
                                  std::string("Card_Reinforce"), std::string("Scroll_Info"),
                                  std::string("BattleMission"), std::string("Synergy_Info"),
                                  std::string("Relic_Info"), std::string("Relic_Reinforce"),
                                  "Stage_" + std::to_string(mainStage + 1) + "_Info"})
    ChartManager::Instance().EnsureDefaultChart(name);
  for (int commander = 0; commander <= ItemCodeManager::Get_MaxCommanderCode(); ++commander)
    ChartManager::Instance().EnsureDefaultChart("Commander_" + std::to_string(commander));
  // Has to follow the loop above, which makes sure of the commander charts whose prices it reads.
  Own_FreeCommanders();
  // Opened on its own the scene comes before any text table was loaded.
  if (!LanguageManager::IsLoaded(LanguageManager::Get_Nation_Name())) LanguageManager::Instance().Load_LanguagePack();
  // The coroutine is suspended here until the bundles are prepared; Build_Battle takes the layout
  // from them, so it cannot move up.
  co_await AssetBundleManager::Prepare_ForScene();
  // Runs through without suspending, so every hub field it fills is set before the next frame
  // begins.
  Build_Battle();
  co_await engine::NextFrame();  // the hub sets the battle up before its first frame
  // The commander choice opens the battle and deals the hand; the dealt hand readies wave 0, and the
  // wave starts by its button or when the countdown runs out.
  if (GameManager* hub = GameManager::Instance(); hub && hub->Get_StageChart()) {
    // Without a hub or a stage chart this wait is skipped and the scene still becomes ready.
    // Otherwise it lasts until the status is E_READY, and only then is the camera freed to move.
    co_await engine::WaitUntil([hub] { return hub->Get_StageStatus() == GameManager::eStatus::E_READY; });
    if (hub->m_moveCamera) hub->m_moveCamera->Set_CanMove(true);
  }
  // Reached on both paths, so it tells that preparation has ended, not that a stage was found.
  m_isReady = true;
}

void GameScene::Build_Battle() {
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  // The layout is stored under the scene's own name, the same one it is registered with. It goes
  // in first so that its objects can be found by name further down; if it is absent, the error is
  // logged and building goes on.
  if (auto layout = bundle.LoadGameObject(kSceneName)) layout->InstantiateAll(nullptr);
  else engine::Log::Error("the battle scene's layout is not in the asset package");
  engine::Object* root = engine::Object::Create("GameManager");
  root->AddComponent<InGameTutorialController>();
  auto* hub = root->AddComponent<GameManager>();
  // Controllers kept in a hub field are reached through it; those added without one, such as
  // ConditionManager and SkillManager, just sit on the same object.
  hub->m_waveController = root->AddComponent<WaveController>();
  hub->m_statsManager = root->AddComponent<StatsManager>();
  root->AddComponent<ConditionManager>();
  hub->m_moneyController = root->AddComponent<MoneyController>();
  hub->m_damageController = root->AddComponent<DamageController>();
  root->AddComponent<GetItemController>();
  engine::Object::Create("ProjectileFolder");
  engine::Object::Create("SkillFolder");
  hub->m_projectileManager = root->AddComponent<ProjectileManager>();
  root->AddComponent<SkillManager>();
  // With no main camera the hub gets no camera mover here, which is why Prepare tests m_moveCamera
  // before using it.
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Object* eye = camera->gameObject();
    hub->m_moveCamera = eye->AddComponent<MoveCamera>();
    // The shake sits on the same camera object and is handed to the mover, so both act on one
    // camera.
    hub->m_moveCamera->m_cameraShake = eye->AddComponent<CameraShake>();
  }
  // The castle stands at the middle of the field, where the ants appear.
  engine::Object* castleSpawn = engine::Object::Create("CastleSpawn");
  // If no AntFolder is found, the spawn point keeps the position it was created with.
  if (engine::Object* ants = engine::Object::Find("AntFolder")) castleSpawn->setPosition(ants->position());
  hub->m_castleController = root->AddComponent<CastleController>();
  hub->m_castleController->m_castleSpawnTr = castleSpawn;
  Build_BattleScreen(*hub);
  hub->m_missionController = Build_MissionScreen();
  hub->m_scrollController = Build_ScrollScreen();
  hub->m_storeController = Build_StoreScreen();
  hub->m_synergyController = Build_SynergyScreen();
  // Added before the relic screen is built, unlike the controllers around it, which their builders
  // return.
  hub->m_relicController = root->AddComponent<InGameRelicController>();
  Build_RelicScreen();
  hub->m_cardController = CardHandLayout::Build();
  hub->m_commanderController = Build_CommanderScreen();
  // Takes the commander controller by reference, so the line above must have stored it first.
  Build_CommanderSkillButtons(*hub->m_commanderController);
  Build_ReplaceScreen(*hub);
  Build_AI_InfoScreen(*hub);
  Build_OptionScreen(*hub);
  Build_TutorialScreen(*hub);
  // The returned controller is not needed here, since the builder gives it to the hub itself.
  Build_GameOverScreen(*hub);
}

void RegisterBattleScenes() {
  // The battle's behaviours are registered along with the scene, ahead of any opening of it
  // through this registration.
  RegisterBattleBehaviours();
  engine::SceneManager::Register(GameScene::kSceneName, GameScene::BuildScene);
}
