/*
 * Holds the battle's shared state and runs its beginning and end. Start finds the scene markers
 * and, in stage mode, loads the stage chart and initialises the controllers that are present.
 * GameOver stops the units, the income and the card input, then passes the result to the game-over
 * controller. Controllers are optional throughout, so each is tested before use.
 */
#include "battle/GameManager.h"

#include <cmath>

#include "battle/AI_InfoController.h"
#include "battle/GameOverController.h"
#include "battle/InGameOptionController.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/SynergyController.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Time.h"
#include "platform/Analytics.h"
#include "units/AI_Info.h"
#include "units/CastleController.h"
#include "units/StatsManager.h"

namespace {

// Indexed by side (0 left, 1 right), then class. The scene objects are looked up by these exact
// strings, so keep the spelling in step with the scene.
constexpr const char* kBoundaryNames[2][3] = {
    {"Left_Defender_Boundary", "Left_Attacker_Boundary", "Left_Suport_Boundary"},
    {"Right_Defender_Boundary", "Right_Attacker_Boundary", "Right_Suport_Boundary"},
};
constexpr const char* kEnemySpawnNames[2] = {"EnemySpawn_Left", "EnemySpawn_Right"};

}  // namespace

void GameManager::Awake() {
  // The back key with no panel open opens the options; looked up at the press, since the hub may be gone.
  UtilManager::Instance().Set_FinalEscape([] {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->m_InGameOptionController) hub->m_InGameOptionController->OnClick_Open_Option();
  });
}

// The markers are looked up in every mode; the chart, the controllers and the waves are set up
// only for a stage.
void GameManager::Start() {
  m_eGameMode = SceneMoveDataManager::Get_GameMode();
  Find_SceneMarkers();
  if (m_eGameMode != eGameMode::E_STAGE) return;
  Set_Up_Stage();
}

void GameManager::Set_CameraAndUnitInfo(bool on) {
  if (m_moveCamera) m_moveCamera->Set_CanMove(on);
  if (m_aiInfoController) m_aiInfoController->Set_IsCanShowUnitInfo(on);
}

// Counts from the hub's first frame whatever the stage status, so time spent before the first wave
// is included.
void GameManager::Update() { m_fPlayTime += engine::Time::deltaTime(); }

void GameManager::Find_SceneMarkers() {
  m_antFolder = engine::Object::Find("AntFolder");
  m_enemyFolder = engine::Object::Find("EnemyFolder");
  for (int side = 0; side < 2; ++side) {
    for (int cls = 0; cls < 3; ++cls) m_boundary[side][cls] = engine::Object::Find(kBoundaryNames[side][cls]);
    m_enemySpawn[side] = engine::Object::Find(kEnemySpawnNames[side]);
  }
}

// The stage numbers and the chart come before the controllers' Init calls, because getters such as
// Get_Stage_StartRedJelly read their row through them.
void GameManager::Set_Up_Stage() {
  if (auto* tutorial = InGameTutorialController::Instance()) tutorial->Check_Tutorial();
  m_nCurr_MainStage = SceneMoveDataManager::Get_MainStage();
  m_nCurr_SubStage = SceneMoveDataManager::Get_SubStage();
  const std::string chartName = "Stage_" + std::to_string(m_nCurr_MainStage) + "_Info";
  m_jd_Stage = ChartManager::Instance().GetChart(chartName);
  // A missing chart is only logged; the rest of the setup still runs, with a null chart pointer.
  if (!m_jd_Stage) engine::Log::Warning("the stage chart {0} is not cached: the battle has no waves", chartName);
  Create_StageScenery();
  if (m_commanderController) m_commanderController->Init();
  if (m_scrollController) m_scrollController->Init();
  // Waves count from zero, so a WaveNum of 30 makes 29 the last wave.
  if (m_waveController) m_waveController->Set_Last_Wave(ChartCell::Int(m_jd_Stage, m_nCurr_SubStage, "WaveNum") - 1);
  if (m_statsManager) m_statsManager->Init();
  if (m_synergyController) m_synergyController->Init();
  if (m_relicController) m_relicController->Init();
  if (m_moneyController) m_moneyController->Init();
  if (m_castleController) m_castleController->Init();
  if (m_storeController) m_storeController->Init();
  Set_Wave_Enemy();
  Set_Wave_Boss();
  if (SoundManager::HasInstance()) SoundManager::Instance().Stop_BGM();
  Send_StageStartEvent();
}

// Needs the main stage number already set. Missing scenery is logged and the battle goes on
// without it.
void GameManager::Create_StageScenery() {
  const std::string name = "Stage_" + std::to_string(m_nCurr_MainStage);
  auto scenery = AssetBundleManager::Instance().LoadGameObject(name);
  if (!scenery) {
    engine::Log::Warning("the stage scenery {0} is not in the asset package", name);
    return;
  }
  scenery->Instantiate(nullptr);
}

void GameManager::Send_StageStartEvent() {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().Stage(link.Get_UserIndate(), std::to_string(m_nCurr_MainStage),
                                  std::to_string(m_nCurr_SubStage), Get_StageName(), 0, platform::StageStatus::Start, 0,
                                  platform::AutoCombat::None);
}

int GameManager::Get_Stage_StartRedJelly() const { return ChartCell::Int(m_jd_Stage, m_nCurr_SubStage, "Start_Money"); }

// The row is the main stage alone, so all its sub stages share one name; the column follows the
// current language.
std::string GameManager::Get_StageName() const {
  const nlohmann::json* stages = ChartManager::Instance().GetChart("Stage_Info");
  return ChartCell::Text(stages, m_nCurr_MainStage, "Name_" + LanguageManager::Get_Nation_Name());
}

int GameManager::Get_Accumulate_EnemyDieCount_Type(eEnemyType type) const {
  const auto index = static_cast<size_t>(type);
  // The cast turns a negative value into a huge index, so this single test covers both ends of the
  // range; anything outside it counts as 0.
  return index < m_nArrAccumulate_DieEnemy.size() ? m_nArrAccumulate_DieEnemy[index] : 0;
}

// Turns the back key's handling off while the panel is up. Pair it with Close_WaitPanel; calls are
// not counted, so one close ends several opens.
void GameManager::Open_WaitPanel() {
  UtilManager::Instance().Set_IsEscape(false);
  if (m_waitPanel) m_waitPanel->SetActive(true);
}

void GameManager::Close_WaitPanel() {
  UtilManager::Instance().Set_IsEscape(true);
  if (m_waitPanel) m_waitPanel->SetActive(false);
}

void GameManager::GameOver(bool isWin, bool isQuit) {
  // While the commander or the cards are still being chosen there is no battle to score, so this
  // goes straight to the lobby and reports no result.
  if (m_eStageStatus == eStatus::E_SELECT_COMMANDER || m_eStageStatus == eStatus::E_CHANGE_CARD) {
    SceneLoadManager::Instance().Load_Scene("Lobby");
    return;
  }
  // Only the first call takes effect. The status is set before anything is stopped, so a call made
  // from within the steps below returns here.
  if (m_eStageStatus == eStatus::E_GAMEOVER) return;
  m_eStageStatus = eStatus::E_GAMEOVER;
  Stop_Units(m_dicAntAI);
  Stop_Units(m_dicEnemyAI);
  Stop_Units(m_dicBossAI);
  StopAllCoroutines();
  if (m_moneyController) m_moneyController->End_PerSecIncome();
  if (m_moveCamera) m_moveCamera->Move_OriginPos();
  if (m_cardController) m_cardController->m_isCardCanTouch = false;
  // By now the battle has been stopped, so without this controller only the result is lost.
  if (!m_gameOverController) return;
  const int clearWave = m_waveController ? m_waveController->Get_Curr_Wave() : 0;
  const int commander = m_commanderController ? m_commanderController->m_nSelectCommander : 0;
  const int castle = m_castleController ? m_castleController->Get_CastleCode() : 0;
  // The play time is passed in whole seconds, rounded down: 83.9 becomes 83.
  m_gameOverController->GameOver_Stage(isWin, isQuit, m_nCurr_MainStage, m_nCurr_SubStage, clearWave,
                                       static_cast<int>(std::floor(m_fPlayTime)), commander, castle);
}

// Registries can also hold units that are not live, and those are passed over. Entries must not be
// null.
void GameManager::Stop_Units(Registry& registry) {
  for (auto& [code, units] : registry)
    for (AI_Info* unit : units)
      if (unit->Get_IsLive()) unit->Stop();
}

// A marker that was not found gives a default vector, so callers need no null test but cannot tell
// it from a real position of that value.
engine::Vec3 GameManager::MarkerPos(const engine::Object* marker) const {
  return marker ? marker->position() : engine::Vec3{};
}
