// A battle scene for hub tests: the scene markers, a stage chart, recording controllers and recording
// units made by the hub's unit factory instead of the asset package.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "battle/GameOverController.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/ReplaceController.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/SynergyController.h"
#include "core/data/ChartManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "support/EngineTest.h"
#include "support/RecordingServerLink.h"
#include "units/AI_Info.h"
#include "units/CastleController.h"
#include "units/StatsManager.h"

namespace hgtest {

using Dir = GameManager::eDirection;
using Status = GameManager::eStatus;

/// What the battle's controllers were asked, in order.
using CallLog = std::vector<std::string>;

// Runs the real AI_Info set-up and keeps a record of each spawn, so a test can see where, when and
// in which order the hub placed the unit. Stop and Stand_Ignore are counted and have no other
// effect.
struct FakeUnit : AI_Info {
  struct Spawn {
    Dir direction;
    engine::Vec3 position;
    int order;
    double time;
    int population;
  };
  std::string templateName;
  std::vector<Spawn> spawns;
  int stops = 0;
  int standIgnores = 0;
  // The base runs first, then one entry is added for each call. When a pooled unit is initialised
  // again, spawns grows by one while the fixture's list of created units stays the same.
  void Init(int star, int weapon, int population, int cost, Dir direction, engine::Vec3 position, int order) override {
    AI_Info::Init(star, weapon, population, cost, direction, position, order);
    spawns.push_back({direction, position, order, engine::Time::time(), population});
  }
  void Stop() override { ++stops; }
  void Stand_Ignore() override { ++standIgnores; }
  /// The unit dies and goes back to its pool.
  void Pool() { m_isDie = true, m_isPool = true; }
  // Dead but not yet pooled, the state between a unit's death and its return; Pool() sets both
  // flags.
  void Kill() { m_isDie = true; }
};

// Notes the call and passes it on, so the real wave counting still runs, unlike in RecMoney, whose
// overrides replace the behaviour.
struct RecWave : WaveController {
  CallLog* log = nullptr;
  void Set_Last_Wave(int last) override {
    log->push_back("Wave.Set_Last_Wave " + std::to_string(last));
    WaveController::Set_Last_Wave(last);
  }
  bool Clear_Wave() override {
    log->push_back("Wave.Clear_Wave");
    return WaveController::Clear_Wave();
  }
  // Puts the battle straight at a wave without playing the earlier ones and without a log entry.
  void Set_CurrWave(int wave) { m_nCurr_Wave = wave; }
};
// None of these overrides calls the base, so their money and population rules do not run.
// Population and jelly pieces are summed as numbers; the other calls go into the log.
struct RecMoney : MoneyController {
  CallLog* log = nullptr;
  int population = 0;
  int jellyPieces = 0;
  void Init() override { log->push_back("Money.Init"); }
  void Clear_Wave() override { log->push_back("Money.Clear_Wave"); }
  void Add_Curr_Population(int n) override { population += n; }
  void Add_JellyPiece(int n) override { jellyPieces += n; }
  void End_PerSecIncome() override { log->push_back("Money.End_PerSecIncome"); }
};
struct RecCamera : MoveCamera {
  CallLog* log = nullptr;
  void Move_OriginPos() override { log->push_back("Camera.Move_OriginPos"); }
};
struct RecReplace : ReplaceController {
  CallLog* log = nullptr;
  void Enable_Replacement(bool on) override { log->push_back(on ? "Replace.Enable" : "Replace.Disable"); }
};
// Keeps the results in a list, so a test can tell one end of the battle from two. It has no log
// field, which is why MakeBattle adds it with AddComponent and not with Add.
struct RecGameOver : GameOverController {
  struct Result {
    bool isWin, isQuit;
    int main, sub, clearWave, playTime, commander, castle;
  };
  std::vector<Result> results;
  void GameOver_Stage(bool isWin, bool isQuit, int main, int sub, int clearWave, int playTime, int commander,
                      int castle) override {
    results.push_back({isWin, isQuit, main, sub, clearWave, playTime, commander, castle});
  }
};
struct RecTutorial : InGameTutorialController {
  CallLog* log = nullptr;
  bool running = false;
  int step = -1;
  void Check_Tutorial() override { log->push_back("Tutorial.Check_Tutorial"); }
  // -1 asks for any step. With running true and step 3, the answer is true for -1 and 3 and false
  // for 2; with running false it is false for all of them.
  bool Get_IsTutorial(int at) const override { return running && (at == -1 || at == step); }
  void End_Tutorial(const std::string&) override { log->push_back("Tutorial.End " + std::to_string(step)); }
};
struct RecCard : CardController {
  CallLog* log = nullptr;
  void Clear_Wave() override { log->push_back("Card.Clear_Wave"); }
};
struct RecCommander : CommanderController {
  CallLog* log = nullptr;
  bool level30 = false;
  bool level25 = false;
  void Init() override { log->push_back("Commander.Init"); }
  // Only code 0 can have a characteristic here, and only at level 30 or 25 when the matching flag
  // is set. Both flags start off, so by default the answer is false.
  bool Check_Commander_Unique_Characteristic(int code, int level) const override {
    return code == 0 && ((level30 && level == 30) || (level25 && level == 25));
  }
};
struct RecScroll : ScrollController {
  CallLog* log = nullptr;
  void Init() override { log->push_back("Scroll.Init"); }
  void Check_WaveScroll() override { log->push_back("Scroll.Check_WaveScroll"); }
  void Add_Scroll(int code) override { log->push_back("Scroll.Add_Scroll " + std::to_string(code)); }
};
struct RecStats : StatsManager {
  CallLog* log = nullptr;
  void Init() override { log->push_back("Stats.Init"); }
};
struct RecSynergy : SynergyController {
  CallLog* log = nullptr;
  void Init() override { log->push_back("Synergy.Init"); }
  void Check_Synergy(int code, eActivateType) override { log->push_back("Synergy.Spawn " + std::to_string(code)); }
};
struct RecRelic : InGameRelicController {
  CallLog* log = nullptr;
  void Init() override { log->push_back("Relic.Init"); }
  bool Check_UseRelic(int trigger, const std::string& context) override {
    // A context follows the number after a space: trigger 9 with "9" is logged as "Relic.9 9",
    // trigger 108 without one as "Relic.108".
    log->push_back("Relic." + std::to_string(trigger) + (context.empty() ? "" : " " + context));
    return false;
  }
};
struct RecStore : InGameStoreController {
  CallLog* log = nullptr;
  void Init() override { log->push_back("Store.Init"); }
  void Clear_Wave() override { log->push_back("Store.Clear_Wave"); }
  void Start_Wave() override { log->push_back("Store.Start_Wave"); }
};
struct RecMission : InGameMissionController {
  CallLog* log = nullptr;
  void Check_Mission(int code, int) override { log->push_back("Mission." + std::to_string(code)); }
  void Check_Wave_End() override { log->push_back("Mission.Check_Wave_End"); }
  void Check_Add_Mission() override { log->push_back("Mission.Check_Add_Mission"); }
};
struct RecCastle : CastleController {
  CallLog* log = nullptr;
  void Init() override { log->push_back("Castle.Init"); }
  void Clear_Wave() override { log->push_back("Castle.Clear_Wave"); }
  // A fixed code, so a test can recognise it where the hub hands the castle code on.
  int Get_CastleCode() const override { return 7; }
};

/// A wave row's four list cells; "null" for a side without a list.
struct WaveRow {
  std::string leftMonster = "null", leftTimes = "", rightMonster = "null", rightTimes = "";
  std::string leftBoss = "null", leftBossTimes = "", rightBoss = "null", rightBossTimes = "";
};

class BattleTest : public EngineTest {
 protected:
  // Chart cells are objects with the value as text under "S", numbers included.
  static nlohmann::json Cell(const std::string& text) { return {{"S", text}}; }
  /// Enemy and boss codes below this have a chart row.
  static constexpr int kUnitRows = 30;
  static nlohmann::json CodeRows(int n) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < n; ++i) rows.push_back({{"Code", Cell(std::to_string(i))}});
    return {{"rows", rows}};
  }

  /// A stage chart: rows 0.. carry each sub stage's wave count, and the wave rows follow one another.
  static nlohmann::json StageChart(const std::vector<int>& waveNums, const std::vector<WaveRow>& waves) {
    nlohmann::json rows = nlohmann::json::array();
    // The two lists may differ in length. With wave counts {2, 1} and three wave rows the chart
    // has three rows: rows 0 and 1 carry "WaveNum" and row 2 does not. Rows beyond the end of
    // waves get "null" lists.
    const size_t n = std::max(waveNums.size(), waves.size());
    for (size_t i = 0; i < n; ++i) {
      nlohmann::json row = nlohmann::json::object();
      if (i < waveNums.size()) {
        row["WaveNum"] = Cell(std::to_string(waveNums[i]));
        row["Start_Money"] = Cell("30");
      }
      const WaveRow w = i < waves.size() ? waves[i] : WaveRow{};
      row["Left_Monster"] = Cell(w.leftMonster);
      row["Left_Spawn_Time"] = Cell(w.leftTimes);
      row["Right_Monster"] = Cell(w.rightMonster);
      row["Right_Spawn_Time"] = Cell(w.rightTimes);
      row["Left_Boss"] = Cell(w.leftBoss);
      row["Left_Boss_Spawn_Time"] = Cell(w.leftBossTimes);
      row["Right_Boss"] = Cell(w.rightBoss);
      row["Right_Boss_Spawn_Time"] = Cell(w.rightBossTimes);
      rows.push_back(row);
    }
    return {{"rows", rows}};
  }

  void SetUp() override {
    EngineTest::SetUp();
    // The same seed before each test makes random choices repeat from run to run.
    engine::Random::InitState(engine::Random::kDefaultSeed);
    TimeManager::Set_TimeScale(1.0f);
  }
  void TearDown() override {
    TimeManager::Set_TimeScale(1.0f);
    EngineTest::TearDown();
  }

  /// Places the markers, caches the chart and creates the hub with every controller; the hub sets the
  /// battle up at the next frame.
  void MakeBattle(const nlohmann::json& chart) {
    // Mode and sub stage are read here, so a test that wants others sets the fields before it
    // calls MakeBattle or StartBattle.
    SceneMoveDataManager::Set_GameMode(gameMode);
    SceneMoveDataManager::Set_Stage(0, subStage);
    ChartManager::Instance().SetChart("Stage_0_Info", chart);
    // Every enemy and boss code has a row unless the test brought its own charts.
    for (const char* info : {"Enemy_Info", "Boss_Info"})
      if (!ChartManager::Instance().GetChart(info)) ChartManager::Instance().SetChart(info, CodeRows(kUnitRows));
    Marker("AntFolder", 0);
    Marker("EnemyFolder", 0);
    Marker("EnemySpawn_Left", -10);
    Marker("EnemySpawn_Right", 10);
    // Names and xs are paired by index, so both arrays have to keep the same order. The sides
    // mirror each other: defenders at -3 and 3, attackers at -2 and 2, the third line at -1 and 1.
    const char* names[] = {"Left_Defender_Boundary", "Left_Attacker_Boundary", "Left_Suport_Boundary",
                           "Right_Defender_Boundary", "Right_Attacker_Boundary", "Right_Suport_Boundary"};
    const float xs[] = {-3, -2, -1, 3, 2, 1};
    for (int i = 0; i < 6; ++i) Marker(names[i], xs[i]);
    engine::Object* root = engine::Object::Create("GameManager");
    // The tutorial goes on the object before the hub and, unlike the other controllers below, is
    // not assigned to one of the hub's fields.
    tutorial = Add<RecTutorial>(root);
    hub = root->AddComponent<GameManager>();
    hub->m_waveController = wave = Add<RecWave>(root);
    hub->m_moneyController = money = Add<RecMoney>(root);
    hub->m_moveCamera = Add<RecCamera>(root);
    hub->m_replaceController = Add<RecReplace>(root);
    hub->m_gameOverController = result = root->AddComponent<RecGameOver>();
    hub->m_cardController = card = Add<RecCard>(root);
    hub->m_commanderController = commander = Add<RecCommander>(root);
    hub->m_scrollController = Add<RecScroll>(root);
    hub->m_statsManager = Add<RecStats>(root);
    hub->m_synergyController = Add<RecSynergy>(root);
    hub->m_relicController = Add<RecRelic>(root);
    hub->m_storeController = Add<RecStore>(root);
    hub->m_missionController = Add<RecMission>(root);
    hub->m_castleController = Add<RecCastle>(root);
    // Units the hub asks for are made as FakeUnits under the requested name, so no asset package
    // is needed. The lambda captures the fixture, and created holds plain pointers to components
    // that belong to their engine objects.
    hub->Set_UnitFactory([this](const std::string& name, engine::Object* parent) {
      auto* unit = engine::Object::Create(name, parent)->AddComponent<FakeUnit>();
      unit->templateName = name;
      created.push_back(unit);
      return unit;
    });
  }

  /// The hub's set-up runs, then the battle stands in the status.
  void StartBattle(const nlohmann::json& chart, Status status = Status::E_BATTLE) {
    MakeBattle(chart);
    // A frame of zero length lets the hub set itself up without time passing. The status is set
    // after it and the log cleared last, so a test sees neither the Init calls nor what the status
    // change logged.
    Frames(1, 0);
    hub->Set_StageStatus(status);
    log.clear();
  }

  // Matches the start of the name, so "Unit_1" also finds "Unit_10". The result is in order of
  // creation.
  std::vector<FakeUnit*> Created(const std::string& prefix) const {
    std::vector<FakeUnit*> out;
    for (FakeUnit* u : created)
      if (u->templateName.rfind(prefix, 0) == 0) out.push_back(u);
    return out;
  }
  // Compares whole entries: Count("Relic.9") does not count "Relic.9 9".
  int Count(const std::string& call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }

  // The lobby's hand-over; the engine's reset clears it, so each battle sets it again.
  GameManager::eGameMode gameMode = GameManager::eGameMode::E_STAGE;
  int subStage = 0;
  CallLog log;
  RecordingServerLink link;
  GameManager* hub = nullptr;
  RecWave* wave = nullptr;
  RecMoney* money = nullptr;
  RecGameOver* result = nullptr;
  RecCard* card = nullptr;
  RecCommander* commander = nullptr;
  RecTutorial* tutorial = nullptr;
  std::vector<FakeUnit*> created;

 private:
  template <class T>
  T* Add(engine::Object* root) {
    T* t = root->AddComponent<T>();
    // The log is attached once the component exists. The recorders write through this pointer, so
    // their noting methods must not run before it is set.
    t->log = &log;
    return t;
  }
  static void Marker(const char* name, float x) { engine::Object::Create(name)->setPosition({x, -1, 0}); }
};

}  // namespace hgtest
