// The load side of the driver: the first-player test, the first-time insert and the load in chart order.
#include "server/save/SaveDriver.h"

#include <algorithm>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "engine/Log.h"

namespace {

// The chart's rows drive the insert, the table reads and the section readers alike, so all three
// follow one order.
constexpr const char* kColumnChart = "CloudData_Column";
constexpr const char* kFirstPlayerTable = "base";
// Marks a table that was read and holds no row. It differs from the "" that Init_TabeIndate sets,
// which means the table has not been read yet, and Load_Section tests for it to choose the absent
// reader.
constexpr const char* kNoRow = "null";
constexpr int kRowInsertAttempts = 3;  // a missing row's insert is tried this many times

const nlohmann::json* ArrayAt(const nlohmann::json& value, const char* key) {
  if (!value.is_object()) return nullptr;
  auto it = value.find(key);
  return it != value.end() && it->is_array() ? &*it : nullptr;
}

/// The "S" text of a row's "inDate"; "" when it has none.
std::string RowStamp(const nlohmann::json& row) {
  if (!row.is_object()) return "";
  auto stamp = row.find("inDate");
  return stamp == row.end() ? "" : SectionReader::ToText(*stamp).value_or("");
}

/// The stamp of the last row the table read lists; "null" when there is none or it cannot be read.
std::string LastRowStamp(const nlohmann::json& answer) {
  const nlohmann::json* rows = ArrayAt(answer, "rows");
  if (!rows || rows->empty()) return kNoRow;
  std::string stamp = RowStamp(rows->back());
  return stamp.empty() ? kNoRow : stamp;
}

/// The response of the table whose stamp this is; any first response for a table without a row.
const nlohmann::json* ResponseOf(const nlohmann::json& responses, const std::string& stamp) {
  // With no stamp to match, the first response only serves as a place to look the section up; a
  // name it lacks then gives a null value.
  if (responses.empty()) return nullptr;
  if (stamp == kNoRow) return &responses.front();
  for (const auto& response : responses)
    if (RowStamp(response) == stamp) return &response;
  return nullptr;
}

backend::BackendResult LoadFailure(const std::string& message) {
  return backend::BackendResult::Fail("", "LoadFailed", message);
}

}  // namespace

void SaveDriver::Check_FirstTimeUser(std::function<void(eFirstTimeUser)> handler) {
  // The owner's stamp is copied into the job, so the read does not reach back into the manager
  // while it runs.
  m_owner.Async_Startup([owner = m_owner.m_sUserIndate](backend::BackendService& s) {
    return s.ReadRowsOf(kFirstPlayerTable, owner);
  }, [this, handler = std::move(handler)](const backend::BackendResult& answer) {
    const eFirstTimeUser said = Read_FirstTimeUser(answer);
    if (handler) handler(said);
  });
}

SaveDriver::eFirstTimeUser SaveDriver::Read_FirstTimeUser(const backend::BackendResult& answer) {
  m_broFirstTimeUser = answer;
  // The pointer leads into the kept copy, not into the argument. Replacing m_broFirstTimeUser
  // below is possible only because that happens when there are no rows to point at.
  const nlohmann::json* rows = m_broFirstTimeUser.isSuccess ? ArrayAt(m_broFirstTimeUser.returnValue, "rows") : nullptr;
  // A successful answer such as {} must not count as "no row": it is rewritten as a failure, so
  // the kept answer agrees with the value returned. {"rows": []} gives a new player, and a list
  // with one row a known one.
  if (!rows) {
    if (m_broFirstTimeUser.isSuccess)
      m_broFirstTimeUser = backend::BackendResult::Fail("502", "BadAnswer", "the read of base holds no list of rows");
    engine::Log::Error("The first-player test could not read the table base: {0}", m_broFirstTimeUser.message);
    return eFirstTimeUser::E_READ_FAILED;
  }
  return rows->empty() ? eFirstTimeUser::E_NEW_PLAYER : eFirstTimeUser::E_KNOWN_PLAYER;
}

void SaveDriver::Start_DataSave_FirstTimeUser() {
  // Parameter sets left from an earlier save would otherwise end up in the new player's rows.
  Clear_SaveParams();
  const nlohmann::json* chart = ChartManager::Instance().GetChart(kColumnChart);
  for (int row = 0; row < ChartCell::RowCount(chart); ++row) {
    const std::string name = ChartCell::Text(chart, row, "Column");
    const SaveSection* section = SaveSections::Find(name);
    const std::string table = Get_ColumnToTable(name);
    // A chart row without a section or table is reported and left out; the other rows are still
    // inserted.
    if (!section || table.empty()) {
      Report_Missing(name, section ? "CloudData_Column names no table for it" : "no save section has that name");
      continue;
    }
    std::string failure = Cloud_Save_FirstTimeUser(*section);
    // One section without defaults stops the whole insert before anything is sent. The handler is
    // called directly here, so the listener hears of it before this method returns.
    if (!failure.empty())
      return Handle_FirstTimeUserDataInsert(backend::BackendResult::Fail(
          "", "FirstTimeUserFailed", "the new player's section \"" + name + "\" cannot be made: " + failure));
    Use_Table(table);
  }
  // The rows are built now and moved into the job as a value. The answer goes to the shared slot,
  // and its flag lets the poll call Handle_FirstTimeUserDataInsert.
  m_owner.RunToSlot([writes = Writes(backend::TableWrite::Kind::Insert)](backend::BackendService& s) {
    return s.WriteTables(writes);
  }, &m_owner.m_broSaveNLoad, &m_owner.m_isFirstTimeUserDataInsert);
}

void SaveDriver::Handle_FirstTimeUserDataInsert(const backend::BackendResult& answer) {
  if (!answer.isSuccess) engine::Log::Error("The new player's rows were not inserted: {0}", answer.message);
  if (m_listener) m_listener->Complete_FirstUserDataInsert(answer);
}

// --- The load --------------------------------------------------------------------------------------

void SaveDriver::Init_TabeIndate() {
  // Chart rows naming the tables A, B, A give the two entries A and B: each table is read once, in
  // the order of its first row.
  m_dicTableIndate.clear();
  const nlohmann::json* chart = ChartManager::Instance().GetChart(kColumnChart);
  for (int row = 0; row < ChartCell::RowCount(chart); ++row) {
    const std::string table = ChartCell::Text(chart, row, "Table");
    if (!table.empty() &&
        std::none_of(m_dicTableIndate.begin(), m_dicTableIndate.end(), [&](const auto& t) { return t.first == table; }))
      m_dicTableIndate.emplace_back(table, "");
  }
  m_nLoadTableIndex = 0;
}

void SaveDriver::Start_DataLoad() {
  // Cleared first, so saves are refused during a repeated load as well.
  m_isLoaded = false;
  // A load that ended on a failing section can leave rows here that were noted but not made.
  m_missingRows.clear();
  Init_TabeIndate();
  // Async_GetTable takes the entry at index 0 without a check, so an empty list has to end here.
  if (m_dicTableIndate.empty()) return End_DataLoad(LoadFailure("the chart CloudData_Column names no table"));
  Async_GetTable(0);
}

void SaveDriver::Async_GetTable(int _nIndex) {
  // Kept in a member because Handle_LoadTable files the stamp under this name. That works only
  // while one table read is under way at a time.
  m_sLoadTableName = m_dicTableIndate[static_cast<size_t>(_nIndex)].first;
  m_owner.RunToSlot([table = m_sLoadTableName, owner = m_owner.m_sUserIndate](backend::BackendService& s) {
    return s.ReadRowsOf(table, owner);
  }, &m_owner.m_broSaveNLoad, &m_owner.m_isSuccessLoadTable, [this] { ++m_nLoadTableIndex; });
}

void SaveDriver::Handle_LoadTable(const backend::BackendResult& answer) {
  if (!answer.isSuccess) return End_DataLoad(answer);
  Set_DataIndate(m_sLoadTableName, LastRowStamp(answer.returnValue));
  // The index has already moved past the table just read. With three tables the answers arrive
  // with it at 1, 2 and 3; the first two start the next read, and 3 goes on to the transaction.
  if (m_nLoadTableIndex < static_cast<int>(m_dicTableIndate.size())) return Async_GetTable(m_nLoadTableIndex);
  m_nLoadTableIndex = 0;
  Transaction_DataLoad();
}

void SaveDriver::Transaction_DataLoad() {
  std::vector<backend::TableRead> reads;
  // Tables without a row go along too, with "null" as their stamp.
  for (const auto& [table, stamp] : m_dicTableIndate) reads.push_back({table, stamp, m_owner.m_sUserIndate});
  m_owner.RunToSlot([reads = std::move(reads)](backend::BackendService& s) { return s.ReadTables(reads); },
                    &m_owner.m_broSaveNLoad, &m_owner.m_isSuccessLoadData);
}

bool SaveDriver::Load_Section(const std::string& name, const std::string& table, const nlohmann::json& responses,
                              std::string& failure) {
  const nlohmann::json* response = ResponseOf(responses, Get_TableIndate(table));
  if (!response) return true;  // the table's row is not in the answer: its sections are skipped
  auto stored = response->is_object() ? response->find(name) : response->end();
  // A column missing from the row becomes JSON null. The value is held in a member because the
  // reader works through a pointer to it; the object test comes first so that the end iterator is
  // never dereferenced.
  m_jd_Load = response->is_object() && stored != response->end() ? *stored : nlohmann::json();
  const SaveSection* section = SaveSections::Find(name);
  if (!section) {
    // An unknown section does not fail the load; its stored value is just not read.
    Report_Missing(name, "no save section has that name");
    return true;
  }
  // Only a table without the player's row calls for the absent reader: a row whose stored value cannot be
  // read is damaged data, which fails its reader and is never replaced.
  if (Get_TableIndate(table) == kNoRow && m_jd_Load.is_null() && section->absentReader) {
    // The reader gets no value to read, but can still fail the load through the same failure text.
    SectionReader in(nullptr, name, &failure);
    section->absentReader(in);
    return failure.empty();
  }
  SectionReader in = SectionReader::OfSection(&m_jd_Load, section->innerKey, &failure);
  section->reader(in);
  return failure.empty();
}

void SaveDriver::Handle_LoadData(const backend::BackendResult& answer) {
  if (!answer.isSuccess) return End_DataLoad(answer);
  const nlohmann::json* responses = ArrayAt(answer.returnValue, "Responses");
  if (!responses) return End_DataLoad(LoadFailure("the load answer holds no list of responses"));
  const nlohmann::json* chart = ChartManager::Instance().GetChart(kColumnChart);
  // The first failing section ends the load. Sections read before it stay in the player state, but
  // m_isLoaded remains false, so that half-loaded state cannot be saved.
  for (int row = 0; row < ChartCell::RowCount(chart); ++row) {
    const std::string name = ChartCell::Text(chart, row, "Column");
    std::string failure;
    if (!Load_Section(name, ChartCell::Text(chart, row, "Table"), *responses, failure))
      return End_DataLoad(LoadFailure("the saved section \"" + name + "\" cannot be read: " + failure));
  }
  // Reached only when every section was read, so a failed load inserts no rows.
  Make_MissingRows(answer);
}

void SaveDriver::Add_MissingRow(const std::string& _sSection, const std::string& _sTable, Param _param) {
  m_missingRows.push_back({_sSection, _sTable, std::move(_param)});
}

void SaveDriver::Make_MissingRows(const backend::BackendResult& answer) {
  // Also the end of the chain: with two missing rows, the third call finds the list empty and ends
  // the load with the transactional read's answer.
  if (m_missingRows.empty()) return End_DataLoad(answer);
  m_owner.Async_Startup([table = m_missingRows.front().table, param = m_missingRows.front().param](
                            backend::BackendService& s) {
    backend::BackendResult made;
    // The attempts follow each other without a pause; after the last one its failed answer is
    // returned.
    for (int attempt = 0; attempt < kRowInsertAttempts; ++attempt)
      if ((made = s.Insert(table, param)).isSuccess) break;
    return made;
  }, [this, answer](const backend::BackendResult& made) {
    // Copied before the erase, since the name and table are still needed below.
    const MissingRow row = m_missingRows.front();
    m_missingRows.erase(m_missingRows.begin());
    const nlohmann::json& value = made.returnValue;
    const std::string stamp = made.isSuccess && value.is_object() && value.contains("inDate") &&
                                      value["inDate"].is_string()
                                  ? value["inDate"].get<std::string>()
                                  : "";
    // A row without a known stamp counts as not made, even if the insert succeeded, and the rows
    // still waiting are dropped.
    if (stamp.empty()) {
      m_missingRows.clear();
      const backend::BackendResult failed =
          made.isSuccess ? backend::BackendResult::Fail("502", "BadAnswer", "the insert's answer has no inDate") : made;
      return End_DataLoad(LoadFailure("the saved section \"" + row.section +
                                      "\" has no row, and the row could not be made: " + failed.ToString()));
    }
    // Replaces the "null" stamp, so the table now counts as having a row.
    Set_DataIndate(row.table, stamp);
    Make_MissingRows(answer);
  });
}

void SaveDriver::End_DataLoad(const backend::BackendResult& answer) {
  // Set before the listener is called, so a save it asks for is already judged by this load's
  // outcome.
  m_isLoaded = answer.isSuccess;
  m_jd_Load = nlohmann::json();
  if (!answer.isSuccess) engine::Log::Error("The player's data was not loaded: {0}", answer.message);
  if (m_listener) m_listener->Complete_DataLoad(answer);
}
