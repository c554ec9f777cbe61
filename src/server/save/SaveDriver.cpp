// The save side of the driver: section lists to transactions, the queue, the fallback and the save logs.
#include "server/save/SaveDriver.h"

#include <algorithm>
#include <climits>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Log.h"

namespace {
// Turns a list of section names into table writes and carries them through an asynchronous or a
// blocking save. Both go through Build_Writes, which refreshes the records, gathers columns by
// table and files log copies under a key. The asynchronous path runs one save at a time, and a
// failed transaction is tried again table by table before the player is told. The blocking path
// allows several saves in flight and finishes them in the order they were asked. Neither writes
// before the player's data has been loaded.
constexpr const char* kColumnChart = "CloudData_Column";
constexpr int kLogKeys = 1000;
// Stands in for a key when no log copies are wanted, as in the table-by-table retry, whose first
// attempt has already sent them.
constexpr int kNoLog = -100;
constexpr const char* kLegacyEquipment = "Equipment";
constexpr const char* kCurrentEquipment = "Equipment_2";
constexpr int kSaveFailedText = 9640;
}  // namespace

SaveDriver::SaveDriver(BackendManager& owner) : m_owner(owner) {}
SaveDriver::~SaveDriver() = default;

// --- Services of the sections ----------------------------------------------------------------------

std::string SaveDriver::Get_ColumnToTable(const std::string& _sColumn) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart(kColumnChart);
  for (int row = 0; row < ChartCell::RowCount(chart); ++row)
    if (ChartCell::Text(chart, row, "Column") == _sColumn) return ChartCell::Text(chart, row, "Table");
  // An empty name means that the chart has no row for the column; Build_Writes then skips the
  // section.
  return "";
}

SaveDriver::Param& SaveDriver::Get_CloudSaveParamData_OfTable(const std::string& _sTable) {
  // try_emplace keeps what the table already holds, so sections that share a table gather in one
  // object and go out in one write.
  auto [it, made] = m_dicCloudSaveParam.try_emplace(_sTable, Param::object());
  return it->second;
}

SaveDriver::Param& SaveDriver::Get_CloudSaveParamData_OfColumn(const std::string& _sColumn) {
  return Get_CloudSaveParamData_OfTable(Get_ColumnToTable(_sColumn));
}

// The first copy under a key and log name wins; a later one with the same name is dropped. Filing
// a copy also marks the key as taken for Find_InsertLog_Dictionary_UniqueKey.
void SaveDriver::Insert_Log_Dictionary_UniqueKey(int _nKey, const std::string& _sLogName, Param _param) {
  if (_nKey == kNoLog) return;
  auto& copies = m_dicParam_Log[_nKey];
  for (const auto& [name, copy] : copies)
    if (name == _sLogName) return;
  copies.emplace_back(_sLogName, std::move(_param));
}

std::string SaveDriver::Get_TableIndate(const std::string& _sTable) const {
  for (const auto& [table, stamp] : m_dicTableIndate)
    if (table == _sTable) return stamp;
  return "";
}

void SaveDriver::Set_DataIndate(const std::string& _sTable, const std::string& _sIndate) {
  for (auto& [table, stamp] : m_dicTableIndate)
    if (table == _sTable) {
      stamp = _sIndate;
      return;
    }
  m_dicTableIndate.emplace_back(_sTable, _sIndate);
}

// --- Building one save -----------------------------------------------------------------------------

void SaveDriver::Report_Missing(const std::string& name, const char* what) {
  // Names already reported are remembered, so a section skipped at save after save is warned about
  // once.
  if (m_reported.insert(name).second) engine::Log::Warning("Save section \"{0}\" skipped: {1}", name, what);
}

void SaveDriver::Clear_SaveParams() {
  m_dicCloudSaveParam.clear();
  m_listTables.clear();
}

void SaveDriver::Use_Table(const std::string& table) {
  if (std::find(m_listTables.begin(), m_listTables.end(), table) == m_listTables.end()) m_listTables.push_back(table);
}

void SaveDriver::Cloud_Save(const SaveSection& section, int logKey) {
  // The record is made at the first save of its section and then kept, so its Refresh must replace
  // whatever an earlier save left in it.
  std::unique_ptr<Cloud_Record>& holder = m_dicHolder[section.name];
  if (!holder) holder = section.make();
  holder->Refresh();
  // The stored column value is {inner key: record}; the log copy is a set of its own, so a later refresh
  // of the record never changes what is on its way.
  Param value = Param::object();
  value[section.innerKey] = holder->ToParam();
  if (!section.logName.empty()) {
    Param copy = Param::object();
    copy[section.logName] = value;
    Insert_Log_Dictionary_UniqueKey(logKey, section.logName, std::move(copy));
  }
  Get_CloudSaveParamData_OfColumn(section.name)[section.name] = std::move(value);
}

// Files a new player's values where Cloud_Save would file the current ones, without a log copy. A
// failure text is returned before the table data is touched; an empty text means success. The
// table is not registered here, so Use_Table must still be called for Writes to include it.
std::string SaveDriver::Cloud_Save_FirstTimeUser(const SaveSection& section) {
  std::unique_ptr<Cloud_Record>& holder = m_dicHolder[section.name];
  if (!holder) holder = section.make();
  holder->FirstTimeUser();
  std::string failure = holder->FirstTimeFailure();
  if (!failure.empty()) return failure;
  Param value = Param::object();
  value[section.innerKey] = holder->ToParam();
  Get_CloudSaveParamData_OfColumn(section.name)[section.name] = std::move(value);
  return "";
}

// Makes one write per registered table, in the order of first use, with the stamp last noted for
// it or an empty one when none is known.
std::vector<backend::TableWrite> SaveDriver::Writes(backend::TableWrite::Kind kind) {
  std::vector<backend::TableWrite> writes;
  for (const std::string& table : m_listTables)
    writes.push_back({kind, table, Get_TableIndate(table), m_dicCloudSaveParam[table]});
  return writes;
}

std::vector<backend::TableWrite> SaveDriver::Build_Writes(const std::vector<std::string>& list, int logKey) {
  // The previous save's data is dropped first, or its columns would be written again along with
  // the new ones.
  Clear_SaveParams();
  m_listColumnName = list;
  for (const std::string& name : list) {
    if (name.empty()) continue;
    const SaveSection* section = SaveSections::Find(name);
    const std::string table = Get_ColumnToTable(name);
    // A name that cannot be placed is reported and passed over; the remaining sections of the list
    // are still saved.
    if (!section || table.empty()) {
      Report_Missing(name, section ? "CloudData_Column names no table for it" : "no save section has that name");
      continue;
    }
    Cloud_Save(*section, logKey);
    Use_Table(table);
  }
  return Writes(backend::TableWrite::Kind::Update);
}

bool SaveDriver::Ready(const std::string& list) const {
  // A save before the load would put the records of a player not yet filled in over the stored
  // data.
  if (m_isLoaded) return true;
  engine::Log::Warning("Save of \"{0}\" refused: the player's data has not been loaded", list);
  return false;
}

// --- Log keys and save logs ------------------------------------------------------------------------

int SaveDriver::Find_InsertLog_Dictionary_UniqueKey() const {
  for (int key = 0; key < kLogKeys; ++key)
    if (!m_dicParam_Log.count(key)) return key;
  return INT_MAX;
}

int SaveDriver::Find_DataSave_LogKey() const {
  const int first = Find_InsertLog_Dictionary_UniqueKey();
  // With keys 0 and 1 taken, the first free key is 2 and the blocking save gets 5. With none free
  // it gets INT_MAX - 1, apart from the INT_MAX an asynchronous save is given.
  return first < kLogKeys ? first + 3 : INT_MAX - 1;
}

void SaveDriver::Async_Insert_Log_Dictinoary(int _nKey) {
  auto it = m_dicParam_Log.find(_nKey);
  if (it == m_dicParam_Log.end()) return;
  // The copies are moved out and the key erased before sending starts, so the key can be used
  // again at once.
  auto copies = std::move(it->second);
  m_dicParam_Log.erase(it);
  for (auto& [name, param] : copies) {
    param["Client Version"] = UtilManager::Instance().Get_Version();
    m_owner.Async_Insert_Log(name, std::move(param));
  }
}

// --- The asynchronous save -------------------------------------------------------------------------

engine::Routine SaveDriver::Co_Queue_DataSave_Async(std::string list, void_void action, bool include) {
  while (m_isInserting_DataSave_Async) co_await engine::NextFrame();
  // Nothing suspends between the last look at the flag and this call, so one waiting routine takes
  // the turn, and while its save is under way the others stay in their loop.
  Async_Start_DataSave(list, std::move(action), include);
}

void SaveDriver::Async_Start_DataSave(const std::string& _sColumnName, void_void _successEvent,
                                      bool _isInCludeLastSaveTime) {
  // The running save's column list, event and log key live in single members, so a second request
  // must not overwrite them. Its own values wait in the routine's parameters.
  if (m_isInserting_DataSave_Async) {
    engine::RoutineScheduler::Start(
        &m_owner, Co_Queue_DataSave_Async(_sColumnName, std::move(_successEvent), _isInCludeLastSaveTime));
    return;
  }
  if (!Ready(_sColumnName)) {
    // A refused asynchronous save still runs its event so that the caller's flow goes on; a
    // refused blocking save returns without running one.
    if (_successEvent) _successEvent();
    return;
  }
  m_isIncludeLastSaveTime = _isInCludeLastSaveTime;
  m_sSaveColumn = _sColumnName;
  m_saveSuccessEvent = std::move(_successEvent);
  m_nAsync_DataSave_LogKey = Find_InsertLog_Dictionary_UniqueKey();
  std::vector<backend::TableWrite> writes =
      Build_Writes(BackendManager::Build_ColumnList(_sColumnName, _isInCludeLastSaveTime), m_nAsync_DataSave_LogKey);
  if (writes.empty()) return End_DataSave_Async(true);  // nothing to save: the caller goes on at once
  // Raised only after the empty case has returned. Until End_DataSave_Async lowers it, further
  // asynchronous saves queue.
  m_isInserting_DataSave_Async = true;
  m_owner.RunToSlot([writes = std::move(writes)](backend::BackendService& s) { return s.WriteTables(writes); },
                    &m_owner.m_broSaveNLoad_Async, &m_owner.m_isSuccess_DataSave_Async);
}

void SaveDriver::Handle_DataSave_Async(const backend::BackendResult& answer) {
  Async_Insert_Log_Dictinoary(m_nAsync_DataSave_LogKey);
  if (answer.isSuccess) return End_DataSave_Async(true);
  // Kept because the retry decides on the token repair from it, and the error log and the player's
  // report quote it.
  m_asyncSaveFailure = answer;
  Start_DataSave_StepByStep(m_sSaveColumn, m_isIncludeLastSaveTime);
}

void SaveDriver::Start_DataSave_StepByStep(const std::string& _sColumn, bool _isIncludeLastSaveTime) {
  // The records are refreshed again, so the retry writes the player's state as it is now, not as
  // it was at the failed attempt.
  std::vector<backend::TableWrite> writes =
      Build_Writes(BackendManager::Build_ColumnList(_sColumn, _isIncludeLastSaveTime), kNoLog);
  // The older equipment section is written as a placeholder once the list lives in the current one, so
  // the current one goes first, and the older one keeps its stored list when that write failed.
  const std::string current = Get_ColumnToTable(kCurrentEquipment), legacy = Get_ColumnToTable(kLegacyEquipment);
  std::stable_partition(writes.begin(), writes.end(), [&](const auto& write) { return write.table == current; });
  // 401 is the HTTP status for missing or refused credentials, so the token is repaired once
  // before the first table is tried.
  const bool repairToken = m_asyncSaveFailure.statusCode == "401";
  m_owner.RunToSlot(
      [writes = std::move(writes), current, legacy, repairToken](backend::BackendService& s) {
        if (repairToken) BackendManager::Repair_AccessToken(s);
        // The answer is Ok whatever the single tables did; their failures travel in its return
        // value as a map from table to reason.
        return backend::BackendResult::Ok(nlohmann::json(Write_StepByStep(s, writes, current, legacy)));
      },
      &m_owner.m_broSaveFallback, &m_owner.m_isSuccess_DataSave_Fallback);
}

// Updates each table on its own and returns the failed ones with their reasons; an empty map means
// that none failed. Once an answer says ServerUnreachable, the tables after it are marked failed
// with the same text and no further call, so a dead connection is not tried again for each of
// them.
std::map<std::string, std::string> SaveDriver::Write_StepByStep(backend::BackendService& service,
                                                                std::vector<backend::TableWrite> writes,
                                                                const std::string& current, const std::string& legacy) {
  bool currentFailed = false;
  std::map<std::string, std::string> failed;
  std::string unreachable;  // the answer that said the server cannot be reached
  for (backend::TableWrite& write : writes) {
    // Only the older equipment column is cut; other columns of its table are still written, and a
    // write left with no columns is skipped.
    if (currentFailed && write.table == legacy) write.param.erase(kLegacyEquipment);
    if (write.param.empty()) continue;
    std::string failure = unreachable;
    if (failure.empty()) {
      backend::BackendResult answer = service.Update(write.table, write.inDate, write.param);
      if (answer.isSuccess) continue;
      failure = answer.ToString();
      if (answer.errorCode == "ServerUnreachable") unreachable = failure;
    }
    failed[write.table] = failure;
    currentFailed = currentFailed || write.table == current;
  }
  return failed;
}

void SaveDriver::Handle_DataSave_Fallback(const backend::BackendResult& answer) {
  nlohmann::json failed = answer.isSuccess && answer.returnValue.is_object() ? answer.returnValue
                                                                             : nlohmann::json::object();
  const backend::BackendResult& first = m_asyncSaveFailure;
  Param log = {{"Error Message", first.message},
               {"Error Code", first.errorCode},
               {"Error Status Code", first.statusCode},
               {"Failed Tables", failed}};
  // Sent even when the retry saved everything, so that the failed transaction leaves a trace.
  m_owner.Async_Insert_Log("Save_Error", std::move(log));
  if (!failed.empty()) {
    std::string reason = first.ToString();
    for (const auto& [table, text] : failed.items()) reason += engine::Format("; table {0}: {1}", table, text.get<std::string>());
    Report_SaveFailure(m_sSaveColumn, "after writing table by table: " + reason);
  }
  End_DataSave_Async(failed.empty());
}

void SaveDriver::End_DataSave_Async(bool saved) {
  // The flag is lowered and the event moved out before it runs, so an event that asks for another
  // save can start it at once without its new event being cleared here.
  m_isInserting_DataSave_Async = false;
  void_void action = std::move(m_saveSuccessEvent);
  m_saveSuccessEvent = nullptr;
  // A save that failed for good ends the game at its notice: nothing goes on as if it had saved.
  if (saved && action) action();
}

void SaveDriver::Report_SaveFailure(const std::string& list, const std::string& reason) {
  engine::Log::Error("Save of \"{0}\" failed: {1}", list, reason);
  NoticeController* notices = NoticeController::Instance();
  if (!notices) return;
  // The same action is handed over for both callbacks, so neither leads back into a game that
  // failed to save.
  auto quit = [] { UtilManager::Instance().Exit_Game(); };
  notices->Open_NoticePanel(LanguageManager::Get_Text(kSaveFailedText), quit, quit);
}

// --- The blocking save -----------------------------------------------------------------------------

void SaveDriver::Start_DataSave(const std::string& _sColumnName, void_void _successEvent) {
  if (!Ready(_sColumnName)) return;
  m_nDataSave_LogKey = Find_DataSave_LogKey();
  std::vector<backend::TableWrite> writes =
      Build_Writes(BackendManager::Build_ColumnList(_sColumnName, true), m_nDataSave_LogKey);
  // Each save has its own answer, so a second one asked before the first is answered keeps its own
  // action and outcome instead of taking the shared slot of the first.
  auto answer = std::make_shared<BackendAnswer>();
  m_blockingSaves.push_back({_sColumnName, std::move(_successEvent), answer});
  // The done callback sets isDone with release order, so a thread that reads it with acquire order
  // also sees the finished answer. The captured pointer keeps that answer alive while the write
  // runs.
  m_owner.RunToSlot([writes = std::move(writes)](backend::BackendService& s) { return s.WriteTables(writes); },
                    &answer->bro, &m_owner.m_isSuccess_DataSave,
                    [answer] { answer->isDone.store(true, std::memory_order_release); });
  // The worker takes the log records after the write, and the key is free again for the next save.
  Async_Insert_Log_Dictinoary(m_nDataSave_LogKey);
}

void SaveDriver::Handle_DataSave(const backend::BackendResult&) {
  // Only the front save is looked at, so events run in the order of the requests: if the second is
  // answered first, it waits for the first, and one call may then finish both.
  while (!m_blockingSaves.empty() && m_blockingSaves.front().answer->Take()) {
    stBlockingSave save = std::move(m_blockingSaves.front());
    // Taken off the list before its event runs, since that event may start another blocking save
    // and add to the list.
    m_blockingSaves.pop_front();
    m_owner.m_broSaveNLoad = save.answer->bro;
    if (!save.answer->bro.isSuccess) Report_SaveFailure(save.list, save.answer->bro.ToString());
    else if (save.action) save.action();
  }
}
