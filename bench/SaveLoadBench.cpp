// The save and load driver on the embedded backend with the game's charts, for a mid-game player: a
// blocking save of every section the driver knows, with values that change between saves (goal: p99
// under 5 ms), and a full load from the first table read to the last reader (goal: under 20 ms). The
// percentiles are reported as counters in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/DataFolder.h"
#include "platform/GamesSignIn.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "server/BackendManager.h"
#include "server/save/SaveDriver.h"
#include "server/save/SaveFormat.h"
#include "shop/BoxFactory.h"

namespace {

// Times the save driver and the load driver against a real backend file. Bench owns the temporary
// folder, the backend service and the listener, and drives asynchronous work by pumping: wait for
// the backend's calls, then step the engine one frame. Both benchmarks follow the same order:
// StartRun, NewPlayer to store and load a first state, then MakeMidGamePlayer to enlarge the
// shared Player. Each takes its own clock samples around the driver call and hands them to Report.
constexpr const char* kSections =
    "Base/Money/Attendance/Castle/Battle/Commander/Inventory/Ant/Synergy/Quest/Store/Box/Rune/Relic/Equipment";
constexpr const char* kKey = "bench-key-0123456789abcdef0123456789";

// Counts completions so that the pumping loops can see one arrive. A single failed result leaves
// ok false until StartRun puts a new Listener in place.
struct Listener : IDataLoadListener {
  int inserts = 0, loads = 0;
  bool ok = true;
  void Complete_FirstUserDataInsert(const backend::BackendResult& r) override { ++inserts, ok = ok && r.isSuccess; }
  void Complete_DataLoad(const backend::BackendResult& r) override { ++loads, ok = ok && r.isSuccess; }
};

/// A signed-in player on a fresh backend file, with the game's charts in the cache.
class Bench {
 public:
  // Clears what an earlier run left in the folder before the backend opens its data there. The
  // player is signed in before BackendManager gets the service, and the returned inDate is kept
  // because StartRun has to set it again for each run.
  Bench() : folder_(std::filesystem::temp_directory_path() / "hg_save_load_bench") {
    std::filesystem::remove_all(folder_);
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Error);
    platform::Prefs::UseMemory();
    platform::DataFolder::SetOverride((folder_ / "device").string());
    backend::LocalBackendOptions o;
    o.dataFolder = (folder_ / "backend").string();
    service_ = std::make_shared<backend::LocalBackend>(o);
    service_->Initialize();
    // The token's time comes from the service's own clock, in whole seconds.
    long long now = std::chrono::duration_cast<std::chrono::seconds>(service_->Now().time_since_epoch()).count();
    backend::BackendResult r = service_->AuthorizeFederation(
        platform::GamesSignIn::MakeIdToken({"bench", "bench", now}, kKey), "local-games", "");
    player_ = r.returnValue.value("inDate", "");
    BackendManager::Set_Service(service_);
  }
  ~Bench() {
    // The manager's reference and then this one are dropped before the folder is deleted, so the
    // backend is not left working on removed files.
    BackendManager::Set_Service(nullptr);
    service_.reset();
    engine::Engine::Reset();
    platform::DataFolder::SetOverride("");
    std::filesystem::remove_all(folder_);
  }

  /// A new run: charts, the wrapper, and the listener.
  void StartRun() {
    // A chart whose text cannot be read is parsed as empty text instead of stopping the run.
    for (const char* name : {"CloudData_Column", "Stage_Info", "Castle_Info", "Commander_0", "Commander_1",
                             "Commander_2", "Account_Level", "Commander_Level", "Ant_Info", "Synergy_Info",
                             "Quest_Info", "Achievement_Info", "Store_Normal", "Store_Package", "Store_Subscribe",
                             "Relic_Info", "Card_Gacha", "Equipment_Gacha", "Relic_Gacha", "Rune_Gacha", "Box_Info"})
      ChartManager::Instance().SetChart(name, SaveFormat::ParseText(platform::Resources::ReadText(
                                                  std::string("charts/") + name).value_or("")));
    listener_ = Listener();
    BackendManager::Instance().m_sUserIndate = player_;
    // The driver is given the address of a member, so this Bench must outlive the driver's use of
    // it. Assigning a new Listener above keeps that address and only resets the counts.
    Driver().Set_DataLoadListener(&listener_);
    Step();
  }
  SaveDriver& Driver() { return BackendManager::Instance().Get_SaveDriver(); }
  // The wait comes first, so that calls already finished can be handled in the frame that follows.
  void Pump() {
    service_->WaitForPendingCalls();
    Step();
  }
  // Compares with the count from before the call, so it also works when the listener has seen
  // earlier loads. Gives up after 100 pumps and returns false, as it does when any result since
  // StartRun failed, the first insert included.
  bool Load() {
    int before = listener_.loads;
    Driver().Start_DataLoad();
    for (int i = 0; i < 100 && listener_.loads == before; ++i) Pump();
    return listener_.ok && listener_.loads > before;
  }
  // Meant for once per StartRun: the loop waits for the first insert, and a listener that already
  // counted one would end it at once. The load afterwards reads the inserted rows back.
  bool NewPlayer() {
    Driver().Start_DataSave_FirstTimeUser();
    for (int i = 0; i < 100 && listener_.inserts == 0; ++i) Pump();
    return listener_.ok && Load();
  }

 private:
  static void Step() { engine::Engine::Step(engine::Time::fixedDeltaTime()); }
  std::filesystem::path folder_;
  std::shared_ptr<backend::LocalBackend> service_;
  std::string player_;
  Listener listener_;
};

/// Halfway through the game: most stages played, every commander owned and customised, a full inventory.
void MakeMidGamePlayer() {
  // Runs after a load, because the stage, quest and synergy loops only change entries that already
  // exist. The item counts are tied to BM_SaveAllSections, which looks items up by UUID modulo 80,
  // 60 and 40 and uses the returned pointers directly.
  Player& p = Player::Instance();
  p.Set_AccountExp(1500), p.Set_ProfileIcon(3), p.Set_LevelUpReward(12), p.Set_Tutorial_Level(5);
  p.Add_Gold(250000), p.Add_RainbowJelly(1800);
  p.Add_ReinforceStone(Player::eReinforceStone::E_RELIC, 40);
  for (auto& [code, stage] : p.Get_Dic_StageInfo())
    for (int sub = 0; sub < stage.Get_StageNum(); ++sub) {
      stage.Set_Best_PlayTime(sub, 300 + sub * 7), stage.Set_Best_PlayTime_Commander(sub, sub % 3);
      stage.Set_Accumulate_PlayTime(sub, 3600 + sub), stage.Set_ClearCount(sub, 4 + sub);
    }
  for (int code = 0; code <= 2; ++code) {
    Commander commander;
    Commander::CharacteristicMap choices;
    // Gives levels 5, 10, 15, 20 and 25 the choices 2, 1, 0, 2 and 1.
    for (int level = 5; level <= 25; level += 5) choices[level] = level % 3;
    commander.Init(code, 4000 + code, 6, 2, choices, {1001, 2000, -1, 1002, -1, -1, 3, -1, -1, 100});
    p.Get_Dic_PossessionCommander()[code] = commander;
  }
  for (int castle = 1; castle < 4; ++castle) p.Add_Castle(castle);
  for (int item = 0; item < 24; ++item) p.Add_Inventory(item + 1, "Item_Key_" + std::to_string(item));
  for (int uuid = 0; uuid < 80; ++uuid) {
    Equipment item;
    item.Set_UUID(uuid), item.Set_AntCode(uuid % 12), item.Add_Level(uuid % 15);
    item.Set_EquipmentMainOptionAbility(12.5f + uuid);
    item.Set_E_EquipmentSubOption({EquipmentController::eSubOption{}, EquipmentController::eSubOption{}});
    item.Set_EquipmentSubOptionAbility({1.5f, 0.25f * uuid});
    p.Add_Equipment(item);
  }
  for (int uuid = 0; uuid < 60; ++uuid) {
    Rune rune;
    rune.Set_UUID(uuid), rune.Set_E_RuneForm(static_cast<RuneController::eRuneForm>(uuid % 5));
    rune.Set_RuneMainOptionAbility(3.5f), rune.Set_RuneSubOptionAbility({2.0f, 0.5f, 1.25f});
    rune.Set_E_RuneSubOption({RuneController::eSubOption{}, RuneController::eSubOption{}, RuneController::eSubOption{}});
    p.Add_Rune(rune);
  }
  for (int page = 0; page < 5; ++page) p.Add_RunePage("Page " + std::to_string(page), {0, 1, 2, 3, 4});
  for (int uuid = 0; uuid < 40; ++uuid) {
    Relic relic;
    relic.Set_UUID(uuid), relic.Set_Ability({10.0f});
    p.Add_Relic(relic);
  }
  p.Set_Array_EquippedRelic({0, 1, 2, -1, -1, -1});
  for (int uuid = 0; uuid < 8; ++uuid) {
    // The class is chosen from the same type that Init receives next, so the two must stay in
    // step. The eight boxes take types 0 to 4, then 0 to 2.
    std::unique_ptr<Box_Base> box = BoxFactory::Create(BoxFactory::ClassNameOf(static_cast<BoxController::eType>(uuid % 5)));
    box->Init(static_cast<BoxController::eType>(uuid % 5), uuid, 2, uuid % 6, uuid % 2 == 0, TimeManager::DateTime{});
    p.Add_Box(std::move(box));
  }
  for (auto& [code, quest] : p.Get_Quest_Dictionary()) quest.Set_Progress(code * 3);
  for (auto& [code, synergy] : p.Get_Synergy_Dictionary()) synergy.Set_IsOpen(code % 2 == 0);
}

// Sorts the samples in place and picks by index: 500 saves give index 495 for p99 and 250 for p50,
// 200 loads give 198 and 100. With no samples it sets no counter.
void Report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99))];
  state.counters["p50_ms"] = ms[ms.size() / 2];
}

void BM_SaveAllSections(benchmark::State& state) {
  Bench bench;
  bench.StartRun();
  if (!bench.NewPlayer()) return state.SkipWithError("no player");
  MakeMidGamePlayer();
  Player& p = Player::Instance();
  std::vector<double> ms;
  int n = 0;
  for (auto _ : state) {
    // Values that change in every section, so no save writes what is already stored.
    ++n;
    // The remainders keep each index within what the player holds while moving to another entry
    // each time: save 100 touches commander 1, Item_Key_4, rune 40, relic 20 and equipment 20.
    p.Add_Gold(1), p.Set_AccountExp(1500 + n), p.Set_PlayTime(n), p.Set_Attendance_Current(n % 28);
    p.Set_EquippedCastleCode(n % 4), p.Get_StageInfo(n % 5)->Add_ClearCount(n % 15, 1);
    p.Get_CommanderOfCode(n % 3)->Add_Exp(1), p.Add_Inventory(1, "Item_Key_" + std::to_string(n % 24));
    p.Get_AntInfo(0)->Add_Piece(1), p.Get_Synergy_Dictionary().begin()->second.Set_IsOpen(n % 2 == 0);
    p.Get_Quest_Dictionary().begin()->second.Add_Progress(1), p.Set_PurchaseBounus(n), p.Set_BoxKey(n % 6, n);
    p.Get_RuneOfUUID(n % 60)->Add_Exp(1), p.Get_RelicOfUUID(n % 40)->Add_Exp(1);
    p.Get_EquipmentOfUUID(n % 80)->Add_Exp(1);
    // Only the save lies between the two clock reads. The benchmark's own time also includes the
    // value changes and the pump.
    auto start = std::chrono::steady_clock::now();
    BackendManager::Instance().Start_DataSave(kSections, nullptr);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // The result can be read straight away because the save blocks until it is done.
    if (!BackendManager::Instance().m_broSaveNLoad.isSuccess) return state.SkipWithError("save failed");
    bench.Pump();
  }
  Report(state, ms);
}
BENCHMARK(BM_SaveAllSections)->Unit(benchmark::kMillisecond)->Iterations(500);

void BM_LoadAllSections(benchmark::State& state) {
  Bench bench;
  bench.StartRun();
  if (!bench.NewPlayer()) return state.SkipWithError("no player");
  MakeMidGamePlayer();
  // Stored once before the loop, so every iteration loads the same data.
  BackendManager::Instance().Start_DataSave(kSections, nullptr);
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    // Resets the engine and sets up charts, user and listener again outside the timing, while the
    // backend and its stored rows stay open.
    engine::Engine::Reset();
    bench.StartRun();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    bool loaded = bench.Load();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!loaded) return state.SkipWithError("load failed");
  }
  Report(state, ms);
}
BENCHMARK(BM_LoadAllSections)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
