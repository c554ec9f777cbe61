// A save as the game makes it: one transaction updating ten tables with sections of typical sizes.
// Goal: p99 under 5 ms on the embedded backend; the p99 is reported as a counter (milliseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "backend/LocalBackend.h"
#include "platform/GamesSignIn.h"

namespace {

nlohmann::json Section(int entries) {
  nlohmann::json record = nlohmann::json::object();
  for (int i = 0; i < entries; ++i)
    record["Entry_" + std::to_string(i)] = {{"UUID", 1000 + i}, {"Code", i * 7}, {"Level", i % 30},
                                            {"Stats", "1.5/20/0.25/"}, {"Flags", {true, false, i % 2 == 0}}};
  return record;
}

void BM_BackendTransactionalSave(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "hg_backend_bench";
  std::filesystem::remove_all(folder);
  backend::LocalBackendOptions o;
  o.dataFolder = folder.string();
  o.signInKey = "bench-key-0123456789abcdef0123456789";
  backend::LocalBackend service(o);
  service.Initialize();
  long long now = std::chrono::duration_cast<std::chrono::seconds>(service.Now().time_since_epoch()).count();
  service.AuthorizeFederation(platform::GamesSignIn::MakeIdToken({"bench", "bench", now}, o.signInKey), "local-games", "");

  // Ten tables, from small sections (money, save time) to large collections (cards, equipment).
  const int sizes[10] = {2, 4, 8, 16, 40, 60, 80, 100, 120, 150};
  std::vector<backend::TableWrite> writes;
  for (int t = 0; t < 10; ++t) {
    std::string table = "table_" + std::to_string(t);
    backend::Param param = {{"Section_" + std::to_string(t), Section(sizes[t])}};
    std::string row = service.Insert(table, param).returnValue.value("inDate", "");
    writes.push_back({backend::TableWrite::Kind::Update, table, row, param});
  }

  std::vector<double> ms;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    backend::BackendResult r = service.WriteTables(writes);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!r.isSuccess) state.SkipWithError(r.message.c_str());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99))];
    state.counters["p50_ms"] = ms[ms.size() / 2];
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BackendTransactionalSave)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
