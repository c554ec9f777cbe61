// The save and load driver: turns a '/'-joined list of sections into one transaction over the tables that
// hold them (chart "CloudData_Column"), queues asynchronous saves behind the one in flight, falls back to
// table-by-table writes after a failed answer, sends the per-section server logs, inserts a new player's
// rows, and loads every section back into the player state in the chart's order. Main thread only; the
// backend's answers reach it through the wrapper's fixed-step poll.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendService.h"
#include "engine/Routine.h"
#include "server/BackendManager.h"
#include "server/save/SaveSections.h"

/// Where the first-time insert and the load end: the start-up sequence goes on from here.
class IDataLoadListener {
 public:
  virtual ~IDataLoadListener() = default;
  virtual void Complete_FirstUserDataInsert(const backend::BackendResult& answer) = 0;
  /// A failed answer when a table read, the transactional read or a section's reader failed.
  virtual void Complete_DataLoad(const backend::BackendResult& answer) = 0;
};

class SaveDriver : public IBackendLoadHandler {
 public:
  using void_void = ServerLink::void_void;
  using Param = backend::Param;

  /// What the read of the table "base" says about the signed-in player. Only a read that succeeds with no
  /// row makes a new player: a failed read must never lead to a second set of new-player rows.
  enum class eFirstTimeUser { E_NEW_PLAYER, E_KNOWN_PLAYER, E_READ_FAILED };

  explicit SaveDriver(BackendManager& owner);
  ~SaveDriver() override;

  // --- Requests ---
  /// Saves the sections in one transaction; the completion runs once the answer has been handled, whether
  /// the save succeeded or not. A save asked while another is in flight waits for it.
  void Async_Start_DataSave(const std::string& _sColumnName, void_void _successEvent, bool _isInCludeLastSaveTime);
  /// Saves the sections (with "SaveTime" in front) in one transaction, built now and written on the
  /// backend's worker; the completion runs at the fixed step that hands over its answer, only when the
  /// write succeeded. A failed write is reported as a save that failed for good.
  void Start_DataSave(const std::string& _sColumnName, void_void _successEvent);
  /// Reads the player's rows of the table "base" as a start-up request; what they say reaches the handler
  /// at a fixed step, and the answer stays in m_broFirstTimeUser.
  void Check_FirstTimeUser(std::function<void(eFirstTimeUser)> handler);
  /// What the read of "base" says; a read without a list of rows becomes a failed one.
  eFirstTimeUser Read_FirstTimeUser(const backend::BackendResult& answer);
  /// Inserts a new player's rows, one per table, holding exactly the sections the chart lists.
  void Start_DataSave_FirstTimeUser();
  /// Reads the player's row of every table and puts every section into the player state.
  void Start_DataLoad();
  void Set_DataLoadListener(IDataLoadListener* listener) { m_listener = listener; }
  /// True once a load has ended well. Saves are refused before, so that nothing built from a player state
  /// that was not loaded is ever written over the stored data.
  bool Get_IsLoaded() const { return m_isLoaded; }

  // --- The poll's save steps ---
  void Handle_DataSave(const backend::BackendResult& answer);
  void Handle_DataSave_Async(const backend::BackendResult& answer);
  // IBackendLoadHandler: the poll's first-time insert and load steps.
  void Handle_FirstTimeUserDataInsert(const backend::BackendResult& answer) override;
  void Handle_LoadTable(const backend::BackendResult& answer) override;
  void Handle_LoadData(const backend::BackendResult& answer) override;

  // --- Services of the save sections ---
  /// The parameter set of the section's table in the save being built.
  Param& Get_CloudSaveParamData_OfColumn(const std::string& _sColumn);
  /// The table's parameter set in the save being built, made empty on first use.
  Param& Get_CloudSaveParamData_OfTable(const std::string& _sTable);
  /// The "Table" of the first "CloudData_Column" row whose "Column" is the name; "" when none.
  static std::string Get_ColumnToTable(const std::string& _sColumn);
  /// Keeps a section's log copy under the save's key and the log name; nothing for the key -100, and of
  /// two copies of one name under one key the first stays.
  void Insert_Log_Dictionary_UniqueKey(int _nKey, const std::string& _sLogName, Param _param);
  /// The player's row stamp in the table; "" when none is known.
  std::string Get_TableIndate(const std::string& _sTable) const;
  void Set_DataIndate(const std::string& _sTable, const std::string& _sIndate);
  /// A section whose table holds no row of the player's: the row, holding the param, is made once every
  /// section has been read, and the load ends when it is (its stamp kept for later saves) or fails.
  void Add_MissingRow(const std::string& _sSection, const std::string& _sTable, Param _param);

  // --- Steps of the drivers ---
  /// The smallest key 0 to 999 the log store does not hold; the largest integer when it holds them all.
  int Find_InsertLog_Dictionary_UniqueKey() const;
  /// The blocking save's key: the first free key plus 3, kept apart from an asynchronous save's key; when
  /// every key is held (the asynchronous save then takes the largest integer) the largest integer minus 1.
  int Find_DataSave_LogKey() const;
  /// Sends the log copies kept under the key, each with "Client Version", and forgets the key.
  void Async_Insert_Log_Dictinoary(int _nKey);
  /// Builds the list's tables again and writes each on its own on the backend's worker; the end reaches
  /// Handle_DataSave_Fallback through the poll. Nothing is logged per section.
  void Start_DataSave_StepByStep(const std::string& _sColumn, bool _isIncludeLastSaveTime);
  /// The fallback's end: the "Save_Error" record, and for tables still unwritten a local error line and
  /// the notice that the game could not save; then the asynchronous save's completion.
  void Handle_DataSave_Fallback(const backend::BackendResult& answer);
  /// Writes each table on its own, in order; the older equipment table drops its section when the
  /// current one failed. Answers the tables that failed with the text of their answers; once the server
  /// cannot be reached the tables left are not tried.
  static std::map<std::string, std::string> Write_StepByStep(backend::BackendService& service,
                                                             std::vector<backend::TableWrite> writes,
                                                             const std::string& current, const std::string& legacy);

  // --- State ---
  std::map<std::string, Param> m_dicCloudSaveParam;  // table -> parameter set of the save being built
  std::vector<std::string> m_listColumnName;          // the sections of the save being built
  std::string m_sSaveColumn;                          // the last asynchronous save's list, as given
  bool m_isIncludeLastSaveTime = true;
  void_void m_saveSuccessEvent;
  int m_nAsync_DataSave_LogKey = -100;
  int m_nDataSave_LogKey = -100;  // the last blocking save's
  bool m_isInserting_DataSave_Async = false;
  backend::BackendResult m_asyncSaveFailure;  // the failed answer whose fallback is on its way
  std::map<int, std::vector<std::pair<std::string, Param>>> m_dicParam_Log;  // key -> (log name, copy), in order
  std::vector<std::pair<std::string, std::string>> m_dicTableIndate;       // table -> row stamp, in chart order
  int m_nLoadTableIndex = 0;  // advanced by the table read's completion before its flag is raised
  std::string m_sLoadTableName;
  nlohmann::json m_jd_Load;   // the stored value handed to the reader being called
  backend::BackendResult m_broFirstTimeUser;
  struct MissingRow {
    std::string section, table;
    Param param;
  };
  std::vector<MissingRow> m_missingRows;  // the rows the load is to make, in chart order

 private:
  /// Refreshes the section's record and adds it to its table's parameter set and, for a logged section, a
  /// copy to the log store.
  void Cloud_Save(const SaveSection& section, int logKey);
  /// Why the record could not give a new player's defaults; "" when it was added.
  std::string Cloud_Save_FirstTimeUser(const SaveSection& section);
  /// Clears the save being built, then writes every section of the list that has a record and a table.
  std::vector<backend::TableWrite> Build_Writes(const std::vector<std::string>& list, int logKey);
  std::vector<backend::TableWrite> Writes(backend::TableWrite::Kind kind);
  void Clear_SaveParams();
  void Use_Table(const std::string& table);
  /// Refuses a save while no load has ended well.
  bool Ready(const std::string& list) const;
  /// Frees the queue; the completion runs unless the save failed for good.
  void End_DataSave_Async(bool saved);
  engine::Routine Co_Queue_DataSave_Async(std::string list, void_void action, bool include);

  void Init_TabeIndate();
  void Async_GetTable(int _nIndex);
  void Transaction_DataLoad();
  /// Runs one chart row's reader; false, with the failure in `failure`, when the reader failed.
  bool Load_Section(const std::string& name, const std::string& table, const nlohmann::json& responses,
                    std::string& failure);
  /// Makes the first missing row, then the next; ends the load with the answer after the last.
  void Make_MissingRows(const backend::BackendResult& answer);
  void End_DataLoad(const backend::BackendResult& answer);
  /// A save that failed for good: a local error line with the reason and, in a scene with notices, the
  /// notice that ends the game (nothing it did after the last good save is kept).
  void Report_SaveFailure(const std::string& list, const std::string& reason);
  /// One log line per name for a section without a record, reader or table.
  void Report_Missing(const std::string& name, const char* what);

  BackendManager& m_owner;
  IDataLoadListener* m_listener = nullptr;
  bool m_isLoaded = false;
  std::vector<std::string> m_listTables;  // tables of the save being built, in order of first use
  std::map<std::string, std::unique_ptr<Cloud_Record>> m_dicHolder;  // one record per section, reused
  struct stBlockingSave {
    std::string list;
    void_void action;
    std::shared_ptr<BackendAnswer> answer;  // kept by the write too
  };
  std::deque<stBlockingSave> m_blockingSaves;  // in the order asked; answers are taken in that order
  std::set<std::string> m_reported;
};
