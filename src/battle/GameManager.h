// The battle hub: the root of the battle scene. It reads the chosen stage, sets the battle up in a fixed
// order, keeps the battle status every battle part consults, counts the battle's statistics, owns the
// wave enemy lists, the spawning routines, the unit registry and the per-side enemy counters, and ends
// the battle by stopping every unit and handing the result over.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "engine/Vector.h"

class AI_Info;
class CardController;
class CastleController;
class CommanderController;
class DamageController;
class GameOverController;
class InGameMissionController;
class InGameOptionController;
class AI_InfoController;
class InGameRelicController;
class InGameStoreController;
class MoneyController;
class MoveCamera;
class ProjectileManager;
class ReplaceController;
class ScrollController;
class StatsManager;
class SynergyController;
class WaveController;
struct CardInfo;
namespace engine {
class Object;
}

class GameManager : public engine::Behaviour, public engine::SceneSingleton<GameManager> {
 public:
  enum class eStatus { E_SELECT_COMMANDER = 0, E_CHANGE_CARD = 1, E_READY = 2, E_BATTLE = 3, E_GAMEOVER = 4 };
  enum class eGameMode { E_NONE = 0, E_STAGE = 1 };
  enum class eDirection { E_LEFT = -1, E_NONE = 0, E_RIGHT = 1 };
  enum class eAIType { E_ANT = 0, E_ENEMY = 1, E_BOSS = 2 };
  enum class eEnemyType { E_NORMAL = 0, E_GIANT = 1, E_BOSS = 2, E_TOTAL = 3 };

  struct stWaveMonsterInfo {
    int nMonsterCode = 0;
    float fMonsterSpawnTime = 0;  // seconds after the previous spawn of the same list
  };
  using WaveInfo = std::map<eDirection, std::vector<stWaveMonsterInfo>>;
  using Registry = std::map<int, std::vector<AI_Info*>>;
  /// Creates a unit from the named template under the parent; nullptr when it cannot.
  using UnitFactory = std::function<AI_Info*(const std::string& templateName, engine::Object* parent)>;

  static constexpr int kAntSortOrderStep = 50;

  // Controllers of the scene; the hub never creates them, and skips a call whose controller is absent.
  MoveCamera* m_moveCamera = nullptr;
  MoneyController* m_moneyController = nullptr;
  CardController* m_cardController = nullptr;
  CommanderController* m_commanderController = nullptr;
  ScrollController* m_scrollController = nullptr;
  DamageController* m_damageController = nullptr;
  WaveController* m_waveController = nullptr;
  CastleController* m_castleController = nullptr;
  InGameOptionController* m_InGameOptionController = nullptr;
  AI_InfoController* m_aiInfoController = nullptr;
  GameOverController* m_gameOverController = nullptr;
  ReplaceController* m_replaceController = nullptr;
  StatsManager* m_statsManager = nullptr;
  SynergyController* m_synergyController = nullptr;
  InGameRelicController* m_relicController = nullptr;
  InGameStoreController* m_storeController = nullptr;
  InGameMissionController* m_missionController = nullptr;
  ProjectileManager* m_projectileManager = nullptr;
  engine::Object* m_waitPanel = nullptr;

  // ---------------- Status and stage ----------------
  eStatus Get_StageStatus() const { return m_eStageStatus; }
  void Set_StageStatus(eStatus status) { m_eStageStatus = status; }
  eGameMode Get_GameMode() const { return m_eGameMode; }
  void Set_GameMode(eGameMode mode) { m_eGameMode = mode; }
  int Get_MainStage() const { return m_nCurr_MainStage; }
  void Set_MainStage(int stage) { m_nCurr_MainStage = stage; }
  int Get_SubStage() const { return m_nCurr_SubStage; }
  void Set_SubStage(int stage) { m_nCurr_SubStage = stage; }
  const nlohmann::json* Get_StageChart() const { return m_jd_Stage; }
  int Get_Stage_StartRedJelly() const;
  std::string Get_StageName() const;
  float Get_PlayTime() const { return m_fPlayTime; }
  MoveCamera* Get_MoveCamera() const { return m_moveCamera; }
  /// Camera drag and tap-to-inspect together, as every panel over the field holds them back and lets go.
  void Set_CameraAndUnitInfo(bool on);
  CastleController* Get_CastleController() const { return m_castleController; }

  // ---------------- Statistics ----------------
  int Get_Accumulate_AntDieCount() const { return m_nAccumulate_DieAnt; }
  int Get_Accumulate_EnemyDieCount_Total() const { return m_nAccumulate_DieEnemy_Total; }
  const std::vector<int>& Get_Accumulate_EnemyDieCount_Array() const { return m_nArrAccumulate_DieEnemy; }
  int Get_Accumulate_EnemyDieCount_Type(eEnemyType type) const;
  const std::map<int, std::array<int, 4>>& Get_Accumulate_UseAnt_Dictionary() const { return m_dicAccumulate_UseAnt; }
  const std::map<int, int>& Get_Accumulate_UseScroll_Dictionary() const { return m_dicAccumulate_UseScroll; }
  void Add_Accumulate_UseScroll(int scrollCode) { ++m_dicAccumulate_UseScroll[scrollCode]; }

  void Open_WaitPanel();
  void Close_WaitPanel();
  /// Ends the battle; before the battle has started it returns to the lobby instead. Once over, a further
  /// call is ignored, so the result is granted, logged and saved once.
  void GameOver(bool isWin, bool isQuit);

  // ---------------- Waves, spawning and the unit registry ----------------
  void Set_Wave_Enemy();
  void Set_Wave_Boss();
  /// The stage-chart row of a wave of the sub stage (the current one when fixedSubStage is negative).
  int Get_WaveToIndex(int wave, int fixedSubStage) const;
  void Start_Spawn_Enemy();
  bool Get_IsBossApperance() const;
  const WaveInfo& Get_WaveEnemyInfo() const { return m_dicWaveEnemyInfo; }
  const WaveInfo& Get_WaveBossInfo() const { return m_dicWaveBossInfo; }
  void Spawn_Enemy_OnlySkill(eDirection direction, int code, engine::Vec3 position);
  void Spawn_Ant(eDirection side, const CardInfo& card);
  void Spawn_Ant_OnlyTutorial(eDirection side, int antCode, int cost);
  void Enemy_Die_Counting(eDirection direction, eEnemyType enemyType);
  void Ant_Die_Counting(eDirection /*direction*/) { ++m_nAccumulate_DieAnt; }
  void Clear_Wave();
  int Get_Enemy_Num(eDirection side) const;
  engine::Vec3 Get_EnemySpawnPos(eDirection side) const;
  engine::Vec3 Get_AntSpawnPos() const;
  Registry& Get_Dictionary_AntAI() { return m_dicAntAI; }
  Registry& Get_Dictionary_EnemyAI() { return m_dicEnemyAI; }
  Registry& Get_Dictionary_BossAI() { return m_dicBossAI; }
  int Get_AntWaveSortOrder() const { return m_nAntWaveSortOder; }

  // Area questions of the ants; class is the ant's class 0 to 2.
  engine::Vec3 Get_My_Area(eDirection side, int classType) const;
  engine::Vec3 Get_My_Area_Random(eDirection side, int classType) const;
  eDirection Get_OriginalPosition_Direction(eDirection side, int classType, engine::Vec3 position) const;
  static eDirection Get_CurrDirection(float horizontalScale);
  engine::Vec3 Get_Idle_Boundary(eDirection side, eDirection idleDirection) const;
  bool Get_Is_OverIdleBoundary(engine::Vec3 position, eDirection side, eDirection idleDirection) const;

  /// Replaces how units are created (the asset package's templates by default).
  void Set_UnitFactory(UnitFactory factory) { m_unitFactory = std::move(factory); }
  /// The side counter a unit walking that way is counted on: 1 for E_LEFT (it enters on the right), else 0.
  static int CounterIndex(eDirection walking) { return walking == eDirection::E_LEFT ? 1 : 0; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Find_SceneMarkers();
  void Set_Up_Stage();
  void Create_StageScenery();
  void Send_StageStartEvent();
  void Build_WaveList(WaveInfo& lists, const char* leftCodes, const char* leftTimes, const char* rightCodes,
                      const char* rightTimes);
  engine::Routine Spawn_Routine(eDirection direction, bool isBoss);
  void Spawn_Counted_Enemy(bool isBoss, int code, eDirection direction, engine::Vec3 position);
  bool Has_ChartRow(bool isBoss, int code) const;
  AI_Info* Take_Unit(Registry& registry, int code, const std::string& templateName, engine::Object* parent);
  AI_Info* Create_Unit(const std::string& templateName, engine::Object* parent);
  void Lower_Counter(eDirection walking);
  void Stop_Units(Registry& registry);
  engine::Vec3 MarkerPos(const engine::Object* marker) const;

  eGameMode m_eGameMode = eGameMode::E_NONE;
  eStatus m_eStageStatus = eStatus::E_SELECT_COMMANDER;
  int m_nCurr_MainStage = 0;
  int m_nCurr_SubStage = 0;
  const nlohmann::json* m_jd_Stage = nullptr;
  float m_fPlayTime = 0;

  engine::Object* m_antFolder = nullptr;
  engine::Object* m_enemyFolder = nullptr;
  // Boundary markers per side (0 left, 1 right) in class order, then the left and right spawn points.
  std::array<std::array<engine::Object*, 3>, 2> m_boundary{};
  std::array<engine::Object*, 2> m_enemySpawn{};

  int m_nAccumulate_DieAnt = 0;
  int m_nAccumulate_DieEnemy_Total = 0;
  std::vector<int> m_nArrAccumulate_DieEnemy;  // empty until the first kill
  std::map<int, std::array<int, 4>> m_dicAccumulate_UseAnt;
  std::map<int, int> m_dicAccumulate_UseScroll;

  WaveInfo m_dicWaveEnemyInfo;
  WaveInfo m_dicWaveBossInfo;
  std::array<int, 2> m_nArrStageEnemyNum{};
  Registry m_dicAntAI;
  Registry m_dicEnemyAI;
  Registry m_dicBossAI;
  int m_nAntWaveSortOder = kAntSortOrderStep;
  UnitFactory m_unitFactory;
};
