// A stage ranking as the stage information card reads it: the operator's nickname, then every page of the
// public table at the backend's own page size, each page's rows read along the stored path to a best
// time, and the sort that keeps the top three and finds the player's own place. The table holds the
// battle sections of 10,000 players, each with five main stages of fifteen sub-stages.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "lobby/stage/StageInformationRanking.h"
#include "platform/GamesSignIn.h"

namespace {

constexpr int kPlayers = 10000;
constexpr const char* kKey = "bench-key-0123456789abcdef0123456789";

/// A saved battle section: five main stages; about a third of the players have won each sub-stage.
nlohmann::json BattleSection(int player) {
  nlohmann::json stages = nlohmann::json::object();
  for (int main = 0; main < 5; ++main) {
    std::vector<int> best(15, INT_MAX), commanders(15, 0), play(15, 0), clears(15, 0);
    for (int sub = 0; sub < 15; ++sub)
      if ((player + main + sub) % 3 == 0) {
        best[sub] = 600 + (player * 7919 + sub * 31) % 5000;
        commanders[sub] = player % 3;
        play[sub] = best[sub] * 4;
        clears[sub] = 1 + player % 9;
      }
    stages["Stage_" + std::to_string(main)] = {{"StageCode", main},          {"BestPlayTimes", best},
                                               {"BestPlayTimes_Commander", commanders},
                                               {"AccumulatePlayTimes", play}, {"ClearCounts", clears},
                                               {"IsClearRewards", {false, false, false}}};
  }
  return {{"Battle", {{"DicStage", stages}}}};
}

/// The players' accounts and public rows, made once and kept for the repetitions.
struct RankedTable {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "hg_stage_ranking_bench";
  std::unique_ptr<backend::LocalBackend> service;

  RankedTable() {
    std::filesystem::remove_all(folder);
    backend::LocalBackendOptions o;
    o.dataFolder = folder.string();
    service = std::make_unique<backend::LocalBackend>(o);
    service->Initialize();
    for (int i = 0; i < kPlayers; ++i) {
      SignIn("player-" + std::to_string(i));
      service->SetNickname("Player" + std::to_string(i));
      backend::BackendResult r = service->Insert(StageInformationRanking::kTable, {{"Battle", BattleSection(i)}});
      if (!r.isSuccess) throw std::runtime_error(r.message);
    }
    SignIn("player-0");  // the reader is one of them
  }
  ~RankedTable() {
    service.reset();
    std::filesystem::remove_all(folder);
  }
  void SignIn(const std::string& user) {
    long long now = std::chrono::duration_cast<std::chrono::seconds>(service->Now().time_since_epoch()).count();
    service->AuthorizeFederation(platform::GamesSignIn::MakeIdToken({user, user, now}, kKey), "local-games", "");
  }
};

void BM_StageRanking(benchmark::State& state) {
  static RankedTable table;
  backend::LocalBackend& service = *table.service;
  int pages = 0, ranked = 0, place = -1;
  for (auto _ : state) {
    const std::string operatorName = service.GetOperatorNickname().returnValue.value("operatorNickname", "");
    std::vector<UtilManager::stRankInfo> list;
    std::string key;
    pages = 0;
    do {
      backend::BackendResult answer =
          service.ReadPublicRows(StageInformationRanking::kTable, StageInformationRanking::kPageSize, key);
      StageInformationRanking::stPage page = StageInformationRanking::Add_Page(answer, 2, 7, operatorName, list);
      if (!page.isRead) state.SkipWithError("a page could not be read");
      key = page.sNextKey;
      ++pages;
    } while (!key.empty());
    ranked = static_cast<int>(list.size());
    place = StageInformationRanking::Sort_RankData(list, "Player0");
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["pages"] = pages;
  state.counters["ranked_rows"] = ranked;
  state.counters["own_place"] = place + 1;
  state.SetLabel(std::to_string(kPlayers) + " players, stage 3-8");
}
BENCHMARK(BM_StageRanking)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
