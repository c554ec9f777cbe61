#include "battle/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleBehaviours.h"
#include "battle/BattleScreen.h"
#include "battle/CameraShake.h"
#include "battle/DamageController.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/GameManager.h"
#include "battle/UnitSkeletons.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardHandLayout.h"
#include "battle_systems/CommanderScreen.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Camera.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneManager.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "platform/Resources.h"
#include "units/AI_Info.h"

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

// Opened on its own the player may own no commander yet: it owns those every new player gets.
void Own_FreeCommanders() {
  Player& player = Player::Instance();
  if (!player.Get_Dic_PossessionCommander().empty()) return;
  for (int code = 0; code <= ItemCodeManager::Get_MaxCommanderCode(); ++code) {
    if (ChartCell::Text(ChartManager::Instance().GetChart("Commander_" + std::to_string(code)), 0, "Price") != "0")
      continue;
    Commander free;
    free.Init(code, 0, 0, 0, std::nullopt, {});
    player.Add_Commander(free);
  }
}

// The figure plays the looping animation unless it plays it already.
void Play_Loop(engine::Object& unit, const char* animation) {
  auto* figure = unit.GetComponent<engine::SkeletonAnimation>();
  if (figure && figure->valid() && figure->currentAnimationName() != animation)
    figure->state().SetAnimation(0, animation, true);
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
  for (const std::string& name : {std::string("AssetBundle"), std::string("Stage_Info"),
                                  "Stage_" + std::to_string(mainStage) + "_Info", std::string("Ant_Info"),
                                  std::string("CardStar_Coefficient"), std::string("Enemy_Info"),
                                  std::string("Boss_Info")})
    Ensure_Chart(name);
  for (int commander = 0; commander <= ItemCodeManager::Get_MaxCommanderCode(); ++commander)
    Ensure_Chart("Commander_" + std::to_string(commander));
  Own_FreeCommanders();
  // Opened on its own the scene comes before any text table was loaded.
  if (!LanguageManager::IsLoaded(LanguageManager::Get_Nation_Name())) LanguageManager::Instance().Load_LanguagePack();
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
  // The commander choice opens the battle and deals the hand; the dealt hand readies wave 0, and the
  // wave starts by its button or when the countdown runs out.
  if (GameManager* hub = GameManager::Instance(); hub && hub->Get_StageChart()) {
    co_await engine::WaitUntil([hub] { return hub->Get_StageStatus() == GameManager::eStatus::E_READY; });
    if (hub->m_moveCamera) hub->m_moveCamera->Set_CanMove(true);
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
        const bool walking = std::abs(at.x) > kCastleHalfWidth;
        Play_Loop(*o, walking ? "Walk" : "Idle");
        if (!walking) continue;
        at.x += way * std::min(step, std::abs(at.x) - kCastleHalfWidth);
        o->setPosition(at);
      }
  // Summoned ants walk out to their side's front.
  for (auto& [code, units] : hub->Get_Dictionary_AntAI())
    for (AI_Info* unit : units) {
      if (!unit->Get_IsLive()) continue;
      engine::Object* o = unit->gameObject();
      engine::Vec3 at = o->position();
      const float gap = hub->Get_My_Area(unit->Get_Direction(), 0).x - at.x;
      at.x += std::copysign(std::min(step, std::abs(gap)), gap);
      o->setPosition(at);
    }
}

void GameScene::Build_Battle() {
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  if (auto layout = bundle.LoadGameObject(kSceneName)) layout->InstantiateAll(nullptr);
  else engine::Log::Error("the battle scene's layout is not in the asset package");
  // The castle marker until the castle layer places the castle unit: on the ants' spot.
  Register_UnitSkeleton("Castle_0");
  if (auto castle = bundle.LoadGameObject("Castle_0"))
    if (engine::Object* placed = castle->Instantiate(nullptr))
      if (engine::Object* ants = engine::Object::Find("AntFolder")) placed->setPosition(ants->position());
  engine::Object* root = engine::Object::Create("GameManager");
  auto* hub = root->AddComponent<GameManager>();
  hub->m_waveController = root->AddComponent<WaveController>();
  hub->m_moneyController = root->AddComponent<MoneyController>();
  hub->m_damageController = root->AddComponent<DamageController>();
  root->AddComponent<GetItemController>();
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Object* eye = camera->gameObject();
    hub->m_moveCamera = eye->AddComponent<MoveCamera>();
    hub->m_moveCamera->m_cameraShake = eye->AddComponent<CameraShake>();
  }
  Build_BattleScreen(*hub);
  hub->m_cardController = CardHandLayout::Build();
  hub->m_commanderController = Build_CommanderScreen();
}

void RegisterBattleScenes() {
  RegisterBattleBehaviours();
  engine::SceneManager::Register(GameScene::kSceneName, GameScene::BuildScene);
}
