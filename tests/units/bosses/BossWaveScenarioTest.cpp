// For every boss pair of the default charts, the first wave that brings it is played whole in the battle
// scene, on the shipped package and a fixed seed, against a line of ants on both sides (and a second line
// when the boss comes), to the wave's clear or the castle's fall: no unit's HP or place may become NaN, no
// enemy or boss may stand unchanged for long, every pair with a skill must use it, and the runs'
// transcripts, one after the other, match the committed one. HG_WRITE_TRANSCRIPTS=1 rewrites the
// committed file from this run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "battle/BattleTranscript.h"
#include "battle/GameManager.h"
#include "battle/GameSceneFixture.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardInfo.h"
#include "core/data/ChartCell.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/UI.h"
#include "units/AI_Info.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"

namespace hgtest {
namespace {

using Status = GameManager::eStatus;
constexpr float kStep = 1.0f / 30;
constexpr float kBattleSpeed = 2;
constexpr float kLimit = 400;  // seconds of frame time a wave may take
constexpr float kStuck = 30;   // seconds an enemy may stand unchanged
const char* kTranscript = HG_FIXTURES_DIR "/transcripts/boss_waves.txt";
// The line each side holds: a defender, an attacker, a supporter and a caster, at their middle star.
constexpr int kLine[] = {0, 100, 1000, 2000};
constexpr int kStar = 2;

std::string Text(const nlohmann::json& row, const std::string& column) {
  return row.contains(column) ? row[column].value("S", "") : "";
}
bool Filled(const nlohmann::json& row, const std::string& column) {
  const std::string t = Text(row, column);
  return !t.empty() && t != "null";
}

/// The main stage's chart with its first wave row listing the boss moved into a one-wave sub stage 0,
/// with every unit's stats as that wave sees them; an empty chart when no wave lists the boss.
nlohmann::json OneWaveChart(nlohmann::json chart, int boss) {
  nlohmann::json& rows = chart["rows"];
  int first = 0;
  for (int sub = 0; first < static_cast<int>(rows.size()); ++sub) {
    const int waves = std::atoi(Text(rows[sub], "WaveNum").c_str());
    if (waves <= 0) break;
    for (int r = first; r < first + waves && r < static_cast<int>(rows.size()); ++r) {
      bool lists = false;
      for (const char* column : {"Left_Boss", "Right_Boss"})
        for (const std::string& code : ChartCell::Split(Text(rows[r], column), '/'))
          lists = lists || code == std::to_string(boss);
      if (!lists) continue;
      nlohmann::json wave = rows[r];
      // A unit's stats come from the latest wave up to this one that lists them, else the first that does.
      static const std::regex kStatCell("(Enemy|Boss)_[0-9]+_Info");
      for (auto& [column, cell] : rows[first].items()) {
        if (!std::regex_match(column, kStatCell)) continue;
        int from = -1;
        for (int q = r; q >= first && from < 0; --q)
          if (Filled(rows[q], column)) from = q;
        for (int q = first; q < first + waves && from < 0; ++q)
          if (Filled(rows[q], column)) from = q;
        if (from >= 0) wave[column] = rows[from][column];
      }
      for (const char* own : {"WaveNum", "Start_Money", "Skip_Money", "Tower", "Barrier"})
        if (rows[0].contains(own)) wave[own] = rows[0][own];
      wave["WaveNum"] = {{"S", "1"}};
      rows[0] = wave;
      return chart;
    }
    first += waves;
  }
  return {};
}

class GameSceneBossWaveTest : public GameSceneFixture {
 protected:
  /// Opens the main stage's sub stage 0 to a fixed seed, keeps commander 0 and the opening hand.
  bool Open_Stage(int main) {
    engine::Random::InitState(23);
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(main, 0);
    engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
    for (int i = 0; i < 4000 && !Ready(); ++i) {
      Frames(1, kStep);
      engine::UI::Click("CommanderCanvas/CommanderSelectPanel/OkBtn");
      engine::UI::Click("CommanderCanvas/CommanderSelectPanel/ResultPanel/ConfirmBtn");
      engine::UI::Click("CardCanvas/CardInitPanel/ConfirmBtn");
    }
    hub = GameManager::Instance();
    return Ready();
  }
  bool Ready() {
    engine::Object* o = engine::Object::Find("GameScene");
    GameScene* scene = o ? o->GetComponent<GameScene>() : nullptr;
    return scene && scene->Get_IsReady() && GameManager::Instance() &&
           GameManager::Instance()->Get_StageStatus() == Status::E_READY &&
           GameManager::Instance()->m_cardController->Get_IsCardCanTouch();
  }

  struct Watch {
    float x = 0, hp = 0;
    AI_Base::eStatus status = AI_Base::eStatus::E_NONE;
    double since = 0;
  };

  /// Every live unit's HP and place are numbers, and no enemy or boss stands unchanged for long; the
  /// first fault found, or "".
  std::string Check_Units() {
    const double now = engine::Time::time();
    for (GameManager::Registry* registry :
         {&hub->Get_Dictionary_AntAI(), &hub->Get_Dictionary_EnemyAI(), &hub->Get_Dictionary_BossAI()})
      for (auto& [code, units] : *registry)
        for (AI_Info* info : units) {
          AI_Base* unit = info->Get_AI();
          if (!unit || !info->Get_IsLive()) {
            watched_.erase(info);
            continue;
          }
          const engine::Vec3 at = unit->Get_Bottom_Pos();
          const std::string name = unit->gameObject()->name() + " (" + std::to_string(code) + ")";
          if (!std::isfinite(unit->Get_Curr_Hp()) || !std::isfinite(at.x) || !std::isfinite(at.y))
            return name + " has a value that is not a number";
          if (registry == &hub->Get_Dictionary_AntAI()) continue;
          auto [entry, added] = watched_.try_emplace(info, Watch{at.x, unit->Get_Curr_Hp(), unit->Get_Status(), now});
          Watch& w = entry->second;
          if (added || w.x != at.x || w.hp != unit->Get_Curr_Hp() || w.status != unit->Get_Status()) {
            w = {at.x, unit->Get_Curr_Hp(), unit->Get_Status(), now};
          } else if (now - w.since > kStuck) {
            return name + " is stuck";
          }
        }
    return "";
  }

  /// One wave of the boss pair; its transcript, or a line saying why it could not run.
  std::string Run(int boss) {
    const int main = boss / 6;
    const std::string chartName = "Stage_" + std::to_string(main) + "_Info";
    const nlohmann::json chart = OneWaveChart(
        engine::ParseJson(ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/" + chartName + ".json")).value, boss);
    if (chart.empty()) return "no wave lists boss " + std::to_string(boss) + "\n";
    ChartManager::Instance().SetChart(chartName, chart);
    if (!Open_Stage(main)) return "stage " + std::to_string(main) + " did not open\n";
    TimeManager::Set_TimeScale(kBattleSpeed);
    auto* transcript = hub->gameObject()->AddComponent<BattleTranscript>();
    Summon_Line();
    if (!engine::UI::Click("BattleCanvas/Ready/StartWave")) return "the wave could not start\n";
    watched_.clear();
    std::string fault;
    const int frames = static_cast<int>(kLimit / kStep);
    int i = 0;
    bool skilled = false, reinforced = false;
    for (; i < frames && fault.empty() && hub->Get_StageStatus() != Status::E_GAMEOVER; ++i) {
      Frames(1, kStep);
      fault = Check_Units();
      for (int code : {boss, boss + 1})
        for (AI_Info* info : hub->Get_Dictionary_BossAI()[code]) {
          // A second line meets the boss, so its skill has ants to act on.
          if (!reinforced) Summon_Line();
          reinforced = true;
          const std::string playing = info->Get_AI() ? info->Get_AI()->Get_AnimationName() : "";
          skilled = skilled || playing == "Skill" || playing == "Skill_1";
        }
    }
    // The pairs without a skill of their own: reflection, cleave, venom.
    if (boss != 0 && boss != 2 && boss != 24) EXPECT_TRUE(skilled) << "boss " << boss << " never used its skill";
    Frames(2, kStep);
    EXPECT_EQ(fault, "") << "boss " << boss;
    EXPECT_LT(i, frames) << "boss " << boss << ": the wave did not end";
    bool met = false;
    for (int code : {boss, boss + 1}) met = met || !hub->Get_Dictionary_BossAI()[code].empty();
    EXPECT_TRUE(met) << "boss " << boss << " never came";
    const Castle_AI* castle = hub->Get_CastleController()->Get_Castle_AI();
    const bool fell = castle && castle->Get_Curr_Hp() <= 0;
    return "== boss pair " + std::to_string(boss) + (fell ? ": the castle fell" : ": the wave was cleared") + "\n" +
           transcript->Get_Text();
  }

  void Summon_Line() {
    for (GameManager::eDirection side : {GameManager::eDirection::E_LEFT, GameManager::eDirection::E_RIGHT})
      for (int code : kLine) hub->Spawn_Ant(side, CardInfo(code, kStar, 0, 1, 0));
  }

  GameManager* hub = nullptr;
  std::map<AI_Info*, Watch> watched_;
};

TEST_F(GameSceneBossWaveTest, EveryBossPairPlaysAWholeWaveToItsEndAndTheTranscriptMatches) {
  std::string text;
  for (int boss = 0; boss < 30; boss += 2) {
    SCOPED_TRACE(boss);
    text += Run(boss);
    TimeManager::Set_TimeScale(1);
    TearDown();  // each wave in a fresh engine
    SetUp();
  }
  if (std::getenv("HG_WRITE_TRANSCRIPTS")) {
    std::ofstream(kTranscript) << text;
    GTEST_SKIP() << "wrote " << kTranscript;
  }
  EXPECT_EQ(text, ReadFile(kTranscript));
}

}  // namespace
}  // namespace hgtest
