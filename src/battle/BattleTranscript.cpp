/*
 * Each frame, Update passes the units in the hub's three registries, then the castle and its
 * barriers, to Observe. Observe compares each one with the state remembered under its name and
 * writes a line for what changed. Wave and game-over lines come after the units, so a death stands
 * above the "cleared" line of the same frame. Once "game over" is written Update does nothing
 * more, while Note can still add lines.
 */
#include "battle/BattleTranscript.h"

#include <cmath>
#include <cstdio>

#include "battle/GameManager.h"
#include "battle/WaveController.h"
#include "engine/Time.h"
#include "units/AI_Info.h"
#include "units/Barrier_AI.h"
#include "units/Castle_AI.h"
#include "units/CastleController.h"

namespace {

// Three fixed decimals, so 1.5 gives "1.500"; snprintf cuts text over 31 characters instead of
// overrunning the buffer.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string Side(GameManager::eDirection direction) {
  if (direction == GameManager::eDirection::E_LEFT) return "left";
  return direction == GameManager::eDirection::E_RIGHT ? "right" : "none";
}

}  // namespace

std::string BattleTranscript::Get_Text() const {
  std::string text;
  for (const std::string& line : m_lines) text += line + "\n";
  return text;
}

void BattleTranscript::Start() { m_start = engine::Time::time(); }

void BattleTranscript::Update() {
  GameManager* hub = GameManager::Instance();
  if (!hub || m_isOver) return;
  const struct { const char* kind; GameManager::Registry* units; } registries[] = {
      {"Ant_", &hub->Get_Dictionary_AntAI()}, {"Enemy_", &hub->Get_Dictionary_EnemyAI()},
      {"Boss_", &hub->Get_Dictionary_BossAI()}};
  for (const auto& registry : registries)
    for (const auto& [code, units] : *registry.units)
      for (size_t i = 0; i < units.size(); ++i)
        Observe(registry.kind + std::to_string(code) + "#" + std::to_string(i), units[i]->Get_AI(),
                units[i]->Get_IsLive());
  if (const CastleController* owner = hub->m_castleController; owner && owner->Get_Castle_AI()) {
    const Castle_AI* castle = owner->Get_Castle_AI();
    Observe("Castle", castle, !castle->Get_IsDie());
    for (auto side : {GameManager::eDirection::E_LEFT, GameManager::eDirection::E_RIGHT})
      if (const Barrier_AI* barrier = castle->Get_Barrier_AI(side))
        Observe("Barrier_" + Side(side), barrier, !barrier->Get_IsDie());
  }
  const int wave = hub->m_waveController ? hub->m_waveController->Get_Curr_Wave() : 0;
  // Catches up one wave at a time: if the counter goes from 2 to 4 between frames, waves 2 and 3
  // each get their line.
  for (; m_wave < wave; ++m_wave) Write("wave " + std::to_string(m_wave) + " cleared");
  if (hub->Get_StageStatus() == GameManager::eStatus::E_GAMEOVER) {
    Write("game over");
    m_isOver = true;
  }
}

void BattleTranscript::Observe(const std::string& name, const AI_Base* unit, bool live) {
  if (!unit) return;
  // A new name starts as not live, so the first live sight counts as a spawn and a unit first seen
  // dead writes nothing.
  Seen& seen = m_seen[name];
  const float hp = unit->Get_Curr_Hp();
  // Spawn is tested first, so a unit that comes back to life gets a spawn line and no HP
  // difference against its former life.
  if (live && !seen.live)
    Write("spawn " + name + " " + Side(unit->Get_Direction()) + " x=" + Number(unit->Get_Bottom_Pos().x) +
          " hp=" + Number(hp));
  else if (seen.live && hp != seen.hp)
    Write("hp " + name + " " + Number(hp) + " (" + Number(hp - seen.hp) + ")");
  // Separate from the HP test above: a live unit falling from 10 to 0 and dying in one frame
  // writes "0.000 (-10.000)" and then its death.
  if (seen.live && !live) Write("death " + name);
  seen.live = live;
  seen.hp = hp;
}

void BattleTranscript::Write(const std::string& what) {
  m_lines.push_back(Number(engine::Time::time() - m_start) + " " + what);
}
