#include "battle/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleBehaviours.h"
#include "battle/GameManager.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardHandLayout.h"
#include "battle_systems/CommanderDeck.h"
#include "core/data/ChartManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/Resources.h"
#include "units/AI_Info.h"
#include "units/CastleController.h"
#include "units/StatsManager.h"

namespace {

constexpr float kPlaceholderSpeed = 1.0f;  // world units a second at battle speed 1
constexpr float kCastleHalfWidth = 1.5f;

// Fills a chart the cache lacks from the default charts, as the start-up scene would have downloaded it.
void Ensure_Chart(const std::string& name) {
  if (ChartManager::Instance().GetChart(name)) return;
  auto text = platform::Resources::ReadText("charts/" + name);
  if (!text) return;
  nlohmann::json chart = engine::ParseJson(*text).value;
  if (chart.is_object()) ChartManager::Instance().SetChart(name, std::move(chart));
}

}  // namespace

void GameScene::BuildScene() { engine::Object::Create("GameScene")->AddComponent<GameScene>(); }

void GameScene::Start() {
  if (SceneMoveDataManager::Get_GameMode() == GameManager::eGameMode::E_NONE) {
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(0, 0);
  }
  StartCoroutine(Prepare());
}

engine::Routine GameScene::Prepare() {
  const int mainStage = SceneMoveDataManager::Get_MainStage();
  const int commander = CommanderDeck::First_OwnedCommander();
  for (const std::string& name : {std::string("AssetBundle"), std::string("Stage_Info"),
                                  "Stage_" + std::to_string(mainStage) + "_Info", std::string("Ant_Info"),
                                  std::string("CardStar_Coefficient"), "Commander_" + std::to_string(commander),
                                  std::string("Enemy_Info"), std::string("Boss_Info"), std::string("Castle_Info")})
    Ensure_Chart(name);
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  std::string size;
  if (!bundle.Check_AssetBundles(size) && !bundle.Get_HasChartError()) {
    bool done = false;
    bundle.DownloadAssetBundle(AssetBundleManager::eUrlType::E_FIRST,
                               [&done](bool, AssetBundleManager::eUrlType) { done = true; });
    while (!done) co_await engine::NextFrame();
  }
  bundle.Load();
  Build_Battle();
  co_await engine::NextFrame();  // the hub sets the battle up before its first frame
  // The commander choice and the ready countdown do not exist yet: the first owned commander's cards make
  // the deck, and the scene starts wave 0 itself once the opening hand is laid out.
  if (GameManager* hub = GameManager::Instance(); hub && hub->Get_StageChart()) {
    CommanderDeck::Fill(*hub->m_cardController, commander);
    hub->m_cardController->Init();
    co_await engine::WaitUntil([hub] { return hub->Get_StageStatus() == GameManager::eStatus::E_READY; });
    hub->Set_StageStatus(GameManager::eStatus::E_BATTLE);
    hub->Start_Spawn_Enemy();
  }
  m_isReady = true;
}

void GameScene::Update() {
  if (m_isReady) Walk_Placeholders();
}

void GameScene::Walk_Placeholders() {
  GameManager* hub = GameManager::Instance();
  if (!hub || hub->Get_StageStatus() == GameManager::eStatus::E_GAMEOVER) return;
  const float step = kPlaceholderSpeed * TimeManager::Get_TimeScale() * engine::Time::deltaTime();
  for (auto* registry : {&hub->Get_Dictionary_EnemyAI(), &hub->Get_Dictionary_BossAI()})
    for (auto& [code, units] : *registry)
      for (AI_Info* unit : units) {
        if (!unit->Get_IsLive()) continue;
        engine::Object* o = unit->gameObject();
        engine::Vec3 at = o->position();
        const float way = at.x > 0 ? -1.0f : 1.0f;
        if (std::abs(at.x) <= kCastleHalfWidth) continue;
        at.x += way * std::min(step, std::abs(at.x) - kCastleHalfWidth);
        o->setPosition(at);
      }
}

void GameScene::Build_Battle() {
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  if (auto layout = bundle.LoadGameObject(kSceneName)) layout->InstantiateAll(nullptr);
  else engine::Log::Error("the battle scene's layout is not in the asset package");
  engine::Object* root = engine::Object::Create("GameManager");
  auto* hub = root->AddComponent<GameManager>();
  hub->m_waveController = root->AddComponent<WaveController>();
  hub->m_statsManager = root->AddComponent<StatsManager>();
  // The castle stands at the middle of the field, where the ants appear.
  engine::Object* castleSpawn = engine::Object::Create("CastleSpawn");
  if (engine::Object* ants = engine::Object::Find("AntFolder")) castleSpawn->setPosition(ants->position());
  hub->m_castleController = root->AddComponent<CastleController>();
  hub->m_castleController->m_castleSpawnTr = castleSpawn;
  hub->m_cardController = CardHandLayout::Build();
}

void RegisterBattleScenes() {
  RegisterBattleBehaviours();
  engine::SceneManager::Register(GameScene::kSceneName, GameScene::BuildScene);
}
