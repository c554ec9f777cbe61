// The draw engine on the game's own charts: 100,000 card draws on the gold-offer grade table, and
// 10,000 gear items of each family on the gacha stone-or-item and grade tables. Each reports the time of
// one draw ("per_draw", seconds); the gear runs start each iteration from an empty collection, so the
// time is that of a storage filling from nothing.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "shop/GachaManager.h"

namespace {

constexpr int kCardDraws = 100000;
constexpr int kGearDraws = 10000;

void LoadChart(const std::string& name) {
  std::ifstream in(std::string(HG_DATA_SOURCE_DIR) + "/charts/" + name + ".json");
  ChartManager::Instance().SetChart(name, nlohmann::json::parse(in, nullptr, false));
}

/// A fresh engine with the draw charts cached and one card record per ant.
void SetUp() {
  engine::Engine::Reset();
  engine::Log::SetLevel(engine::LogLevel::Error);
  for (const char* name : {"Ant_Info", "Card_Reinforce", "Equipment_MainOption", "Equipment_SubOption",
                           "Rune_MainOption", "Rune_SubOption", "Relic_Info"})
    LoadChart(name);
  const nlohmann::json* ants = ChartManager::Instance().GetChart("Ant_Info");
  for (int row = 0; row < static_cast<int>(ants->at("rows").size()); ++row) {
    const int code = ItemCodeManager::Get_Ant_IndexToCode(row);
    Ant_Info info;
    info.Init(code, ItemCodeManager::Get_AntGrade(code), row % 3 == 0 ? 10 : 0, 0, -1, false);  // some at the top level
    Player::Instance().Add_AntInfo(info);
  }
  engine::Random::InitState(1);
}

void PerDraw(benchmark::State& state, int draws) {
  state.counters["per_draw"] =
      benchmark::Counter(draws, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CardDraws(benchmark::State& state) {
  SetUp();
  const std::vector<float> grades = ItemCodeManager::Get_Gacha_GradeProbability();
  for (auto _ : state) benchmark::DoNotOptimize(GachaManager::Instance().Gacha_Card(kCardDraws, grades, -1, false, 1));
  PerDraw(state, kCardDraws);
}
BENCHMARK(BM_CardDraws)->Unit(benchmark::kMillisecond);

/// family 0 equipment, 1 relics, 2 runes.
void BM_GearDraws(benchmark::State& state) {
  SetUp();
  const std::vector<float> stones = ItemCodeManager::Get_Gacha_StoneOrItem_Probability();
  const std::vector<float> grades = ItemCodeManager::Get_Gacha_GradeProbability();
  GachaManager& gacha = GachaManager::Instance();
  Player& player = Player::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    player.Get_Dic_PossessionEquipment().clear();
    player.Get_Dic_PossessionRelic().clear();
    player.Get_Dic_PossessionRune().clear();
    state.ResumeTiming();
    switch (state.range(0)) {
      case 0: benchmark::DoNotOptimize(gacha.Gacha_Equipment(kGearDraws, stones, grades, -1, false)); break;
      case 1: benchmark::DoNotOptimize(gacha.Gacha_Relic(kGearDraws, stones, grades, -1, false)); break;
      default: benchmark::DoNotOptimize(gacha.Gacha_Rune(kGearDraws, stones, grades, -1, false)); break;
    }
  }
  const char* names[] = {"equipment", "relics", "runes"};
  state.SetLabel(names[state.range(0)]);
  PerDraw(state, kGearDraws);
}
BENCHMARK(BM_GearDraws)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
