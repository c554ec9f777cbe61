// A gear storage list filled and sorted with 1,000 held items of one grade, for each family (goal: under
// 2 ms a refresh). The tiles come from the built package; the pool is grown once before timing, as it is
// after the first visit of a full grade.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "lobby/gear/GearBehaviours.h"
#include "lobby/gear/PossessionEquipment.h"
#include "lobby/gear/PossessionRelicPanel.h"
#include "lobby/gear/PossessionRunePanel.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"

namespace {

constexpr int kItems = 1000;

void LoadChart(const std::string& name) {
  std::ifstream in(std::string(HG_DATA_SOURCE_DIR) + "/charts/" + name + ".json");
  ChartManager::Instance().SetChart(name, nlohmann::json::parse(in, nullptr, false));
}

/// A fresh engine with the built package open and 1,000 held items of each family, levels, locks and
/// equipped flags spread so that every step of the sort has work.
void SetUp(const std::filesystem::path& folder) {
  engine::Engine::Reset();
  engine::Log::SetLevel(engine::LogLevel::Error);
  platform::Prefs::UseMemory();
  platform::DataFolder::SetOverride(folder.string());
  RegisterGearBehaviours();
  for (const char* name : {"AssetBundle", "Ant_Info", "Relic_Info", "Relic_Reinforce"}) LoadChart(name);
  std::string size;
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  bundles.Check_AssetBundles(size);
  std::filesystem::create_directories(AssetBundleManager::GetBundleDirectory());
  std::filesystem::copy_file(HG_PACKAGE_FILE, bundles.GetBundlePath(), std::filesystem::copy_options::overwrite_existing);
  bundles.Load();
  Player& p = Player::Instance();
  for (int i = 0; i < kItems; ++i) {
    const bool isLock = i % 7 == 0, isEquipped = i % 11 == 0;
    Equipment e;
    e.Set_UUID(i), e.Add_Level(i % 51), e.Set_AntCode(i % 45), e.Set_IsLock(isLock), e.Set_IsEquipped(isEquipped);
    p.Add_Equipment(e);
    Rune r;
    r.Set_UUID(i), r.Add_Level(i % 51), r.Set_IsLock(isLock), r.Set_IsEquipped(isEquipped);
    r.Set_E_RuneForm(static_cast<RuneController::eRuneForm>(i % 5));
    p.Add_Rune(r);
    Relic l;
    l.Set_UUID(i), l.Add_Level(i % 51), l.Set_Code(i % 19), l.Set_IsLock(isLock), l.Set_IsEquipped(isEquipped);
    p.Add_Relic(l);
  }
}

template <class List>
void BM_Refresh(benchmark::State& state, const char* tilePrefab) {
  const auto folder = std::filesystem::temp_directory_path() / "hg_gear_storage_bench";
  std::filesystem::remove_all(folder);
  SetUp(folder);
  engine::Object* holder = engine::Object::Create("Storage");
  holder->SetActive(false);  // set up before the list first shows
  List* list = holder->AddComponent<List>();
  list->m_sTilePrefab = tilePrefab;
  list->m_eSortOrder = static_cast<int>(state.range(0));
  holder->SetActive(true);
  list->Refresh();
  if (static_cast<int>(list->Get_Tiles().size()) != kItems) state.SkipWithError("the tiles could not be made");
  for (auto _ : state) list->Refresh();
  state.counters["per_refresh"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::Engine::Reset();
  std::filesystem::remove_all(folder);
}

void BM_EquipmentStorage(benchmark::State& state) { BM_Refresh<PossessionEquipment>(state, "UI_EquipmentObject"); }
void BM_RuneStorage(benchmark::State& state) { BM_Refresh<PossessionRunePanel>(state, "UI_RuneObject"); }
void BM_RelicStorage(benchmark::State& state) { BM_Refresh<PossessionRelicPanel>(state, "UI_RelicObject"); }

}  // namespace

// The argument is the sort order: by level, then by the family's second key.
BENCHMARK(BM_EquipmentStorage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuneStorage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelicStorage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
