// The embedded backend's hot paths: a save as the game makes it (one transaction updating ten tables
// with sections of typical sizes, values changing from one save to the next), turning those sections
// into typed text, and reading a page of a public table as it grows.
// Goals: a save's p99 under 5 ms (aim 2 ms); a page read in the same time at 1,000 and 100,000 rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "backend/LocalBackend.h"
#include "backend/TypedValue.h"
#include "platform/GamesSignIn.h"

namespace {

nlohmann::json Section(int entries) {
  nlohmann::json record = nlohmann::json::object();
  for (int i = 0; i < entries; ++i)
    record["Entry_" + std::to_string(i)] = {{"UUID", 1000 + i}, {"Code", i * 7}, {"Level", i % 30},
                                            {"Stats", "1.5/20/0.25/"}, {"Flags", {true, false, i % 2 == 0}}};
  return record;
}

// Ten tables, from small sections (money, save time) to large collections (cards, equipment).
constexpr int kSectionSizes[10] = {2, 4, 8, 16, 40, 60, 80, 100, 120, 150};

// Every entry of every section gets values of its own for save n, as a game's progress changes them:
// no stored cell is written again with the text it already has.
void ChangeValues(std::vector<backend::TableWrite>& writes, int n) {
  for (size_t t = 0; t < writes.size(); ++t)
    for (auto& [key, entry] : writes[t].param.begin()->items()) {
      int i = std::stoi(key.substr(6));
      entry["Code"] = i * 7 + n;
      entry["Level"] = (i + n) % 30;
      entry["Stats"] = std::to_string(n % 97) + ".5/20/0.25/";
    }
}

double Percentile(std::vector<double> ms, double p) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * p))];
}

// The reported time is the mean of the saves alone (changing the values is not timed); p50_ms and
// p99_ms are their percentiles in milliseconds.
void BM_BackendTransactionalSave(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "hg_backend_bench";
  std::filesystem::remove_all(folder);
  backend::LocalBackendOptions o;
  o.dataFolder = folder.string();
  auto service = std::make_unique<backend::LocalBackend>(o);
  service->Initialize();
  long long now = std::chrono::duration_cast<std::chrono::seconds>(service->Now().time_since_epoch()).count();
  service->AuthorizeFederation(platform::GamesSignIn::MakeIdToken({"bench", "bench", now}, "bench-key"), "local-games",
                               "");

  std::vector<backend::TableWrite> writes;
  for (int t = 0; t < 10; ++t) {
    std::string table = "table_" + std::to_string(t);
    backend::Param param = {{"Section_" + std::to_string(t), Section(kSectionSizes[t])}};
    std::string row = service->Insert(table, param).returnValue.value("inDate", "");
    writes.push_back({backend::TableWrite::Kind::Update, table, row, param});
  }

  std::vector<double> ms;
  int n = 0;
  for (auto _ : state) {
    ChangeValues(writes, ++n);
    auto start = std::chrono::steady_clock::now();
    backend::BackendResult r = service->WriteTables(writes);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    ms.push_back(took.count() * 1000);
    if (!r.isSuccess) state.SkipWithError(r.message.c_str());
  }
  state.counters["p50_ms"] = Percentile(ms, 0.50);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.SetLabel("10 tables, values changing every save");
  service.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BackendTransactionalSave)->Unit(benchmark::kMillisecond)->Iterations(1000)->UseManualTime();

// The typed text of the save's ten sections (about 96 KB), the CPU part of a save.
void BM_BackendTypedText(benchmark::State& state) {
  std::vector<nlohmann::json> sections;
  for (int size : kSectionSizes) sections.push_back(Section(size));
  std::string text;
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& s : sections) {
      text.clear();
      backend::AppendTypedText(s, text);
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BackendTypedText)->Unit(benchmark::kMicrosecond);

// A public table of N rows, made once per size and kept for the repetitions.
struct PublicTable {
  std::filesystem::path folder;
  std::unique_ptr<backend::LocalBackend> service;

  explicit PublicTable(int rows) {
    folder = std::filesystem::temp_directory_path() / ("hg_backend_bench_page_" + std::to_string(rows));
    std::filesystem::remove_all(folder);
    backend::LocalBackendOptions o;
    o.dataFolder = folder.string();
    service = std::make_unique<backend::LocalBackend>(o);
    service->Initialize();
    long long now = std::chrono::duration_cast<std::chrono::seconds>(service->Now().time_since_epoch()).count();
    service->AuthorizeFederation(platform::GamesSignIn::MakeIdToken({"bench", "bench", now}, "bench-key"),
                                 "local-games", "");
    // Rows of the public table among as many of a private one, written a thousand to a transaction.
    std::vector<backend::TableWrite> batch;
    for (int i = 0; i < rows; ++i) {
      batch.push_back({backend::TableWrite::Kind::Insert, "content", "",
                       {{"Title", "post " + std::to_string(i)}, {"Score", i}}});
      batch.push_back({backend::TableWrite::Kind::Insert, "private", "", {{"Note", i}}});
      if (batch.size() >= 1000 || i + 1 == rows) {
        backend::BackendResult r = service->WriteTables(batch);
        if (!r.isSuccess) throw std::runtime_error(r.message);
        batch.clear();
      }
    }
  }
  ~PublicTable() {
    service.reset();
    std::filesystem::remove_all(folder);
  }
};

// The first page (ten rows) of the public table: every row of the table comes after its start key.
void BM_BackendPublicPage(benchmark::State& state) {
  static std::map<int, std::unique_ptr<PublicTable>> tables;
  int rows = static_cast<int>(state.range(0));
  auto& table = tables[rows];
  if (!table) table = std::make_unique<PublicTable>(rows);
  for (auto _ : state) {
    backend::BackendResult r = table->service->ReadPublicRows("content", 10, "");
    if (!r.isSuccess || r.returnValue["rows"].size() != 10) state.SkipWithError("the page is not ten rows");
  }
  state.SetLabel(std::to_string(rows) + " rows in the table");
}
BENCHMARK(BM_BackendPublicPage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
