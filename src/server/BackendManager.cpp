// The backend wrapper: requests, the fixed-step poll of asynchronous answers, server time, logs,
// the version rule, the push setting and the token repair.
#include "server/BackendManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <optional>
#include <set>

#include "backend/BackendService.h"
#include "core/data/ChartManager.h"
#include "core/services/UtilManager.h"
#include "server/AnalyticsManager.h"
#include "server/save/SaveDriver.h"
#include "engine/DateTimeText.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/RealClock.h"
#include "engine/WallClock.h"
#include "platform/Prefs.h"

namespace {
// The slot keeps the installed client alive. Get_Service only lends a raw pointer to it, so a
// caller must not hold that pointer across a Set_Service.
std::shared_ptr<backend::BackendService>& ServiceSlot() {
  static std::shared_ptr<backend::BackendService> service;
  return service;
}

// Failures of requests whose answers are otherwise ignored; written to the log on the main thread.
std::mutex g_debugMutex;
std::vector<std::string> g_debugLines;
// Request completions may run off the main thread, so they only append here under the lock;
// FixedUpdate takes the lines out and logs them.
void QueueDebugLine(std::string line) {
  std::lock_guard lock(g_debugMutex);
  g_debugLines.push_back(std::move(line));
}

constexpr const char* kCloudMessageKey = "CloudMessage";

/// The answer's JSON text; false when it cannot be written (a text that is not UTF-8).
bool DumpAnswer(const nlohmann::json& value, std::string& text) {
  try {
    text = value.dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

backend::BackendResult BadAnswer(const std::string& message) {
  return backend::BackendResult::Fail("502", "BadAnswer", message);
}

/// The text of row[column][tag]: a text, or for ids also a whole number; nullopt when it is neither.
std::optional<std::string> Cell(const nlohmann::json& row, const char* column, const char* tag, bool number = false) {
  auto cell = row.find(column);
  if (cell == row.end() || !cell->is_object()) return std::nullopt;
  auto value = cell->find(tag);
  if (value == cell->end()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  // A whole number is turned back into its digits, so {"N": 1234} and {"N": "1234"} give the same
  // id.
  if (number && value->is_number_integer()) return value->dump();
  return std::nullopt;
}
}  // namespace

void BackendManager::Set_Service(std::shared_ptr<backend::BackendService> service) { ServiceSlot() = std::move(service); }
backend::BackendService* BackendManager::Get_Service() { return ServiceSlot().get(); }

// Runs op through the service and publishes its answer in two steps, slot then flag. Both pointers
// are kept raw until the completion runs, so what they point to must outlive the request; the
// destructor waits for pending calls for this reason.
void BackendManager::RunToSlot(std::function<backend::BackendResult(backend::BackendService&)> op,
                               backend::BackendResult* slot, std::atomic<bool>* flag,
                               std::function<void()> beforeFlag) {
  backend::BackendService* service = Get_Service();
  // With no client the failure is published at once on the calling thread, through the same slot
  // and flag, so the caller's usual poll still sees an answer.
  if (!service) {
    *slot = backend::BackendResult::Fail("503", "NoService", "no backend client is installed");
    if (beforeFlag) beforeFlag();
    flag->store(true, std::memory_order_release);
    return;
  }
  // The release store pairs with the acquiring exchange in FixedUpdate: whoever sees the flag set
  // also sees the slot and whatever beforeFlag or op wrote.
  service->Async(std::move(op), [slot, flag, beforeFlag = std::move(beforeFlag)](const backend::BackendResult& answer) {
    *slot = answer;                                 // the slot first ...
    if (beforeFlag) beforeFlag();
    flag->store(true, std::memory_order_release);   // ... then the flag that publishes it
  });
}

// One start-up request runs at a time. While one is outstanding a second is refused with false,
// and its handler is dropped without being called.
bool BackendManager::Async_Startup(Operation op, Answer handler) {
  if (m_startupCall) return false;
  // Each request gets a fresh answer object, so the late answer of a timed-out request cannot be
  // taken for the answer of the next one.
  m_startupCall = std::make_shared<BackendAnswer>();
  m_onStartupAnswer = std::move(handler);
  m_startupCallStart = engine::RealClock::Seconds();
  // The request holds the answer, so a late one has somewhere to go once the poll has let it go.
  RunToAnswer(std::move(op), m_startupCall);
  return true;
}

void BackendManager::Poll_Startup() {
  // A held answer object is the sign that a request is under way; without one there is nothing to
  // poll.
  if (!m_startupCall) return;
  const double waited = engine::RealClock::Seconds() - m_startupCallStart;
  backend::BackendResult answer;
  // The answer is looked for before the clock is judged, so one that has already arrived counts
  // even when the budget has just run out.
  if (m_startupCall->Take()) {
    answer = m_startupCall->bro;
  } else if (waited >= m_startupBudgetLeft) {
    answer = backend::BackendResult::Fail(
        "503", "Timeout", engine::Format("the server gave no answer within the start-up's {0} seconds",
                                         static_cast<int>(kStartupBudgetSeconds)));
    engine::Log::Warning("start-up: {0}", answer.ToString());
  } else {
    return;
  }
  // The budget is shared by all requests of the start-up, and only time spent waiting is taken
  // off: with 10 seconds left, an answer after 4 leaves 6 for the next request. At 0 a request
  // fails on its first poll unless its answer is already there.
  m_startupBudgetLeft = std::max(0.0, m_startupBudgetLeft - waited);
  // The request is let go before its handler runs, because the handler may start the next one and
  // Async_Startup refuses while m_startupCall is set.
  m_startupCall.reset();
  Answer handler = std::move(m_onStartupAnswer);
  m_onStartupAnswer = nullptr;
  if (handler) handler(answer);
}

void BackendManager::RunToAnswer(Operation op, std::shared_ptr<BackendAnswer> answer) {
  // The raw pointer is taken first: the next line moves the shared pointer into the lambda, and
  // the order in which arguments are evaluated is not fixed.
  BackendAnswer* held = answer.get();
  // The lambda does nothing when called; its capture keeps the answer object alive until the
  // completion is done with it, even after Poll_Startup has dropped its own reference.
  RunToSlot(std::move(op), &held->bro, &held->isDone, [answer = std::move(answer)] {});
}

// --- The poll ------------------------------------------------------------------------------------

BackendManager::BackendManager() : m_saveDriver(std::make_unique<SaveDriver>(*this)) {
  // The load handler is a plain pointer to the driver that m_saveDriver owns.
  m_loadHandler = m_saveDriver.get();
  ServerLink::Install(this);
}

BackendManager::~BackendManager() {
  ServerLink::Uninstall(this);
  // Completions write to this object's slots and flags through raw pointers, so they must have
  // finished before the members are destroyed.
  if (backend::BackendService* service = Get_Service()) service->WaitForPendingCalls();
}

// Brings answers to the main thread: completions only fill slots and raise flags, and the handlers
// run here, in a fixed order within a step.
void BackendManager::FixedUpdate() {
  {
    // The lines are swapped out under the lock and logged after it is released, so a completion
    // that queues a line does not wait for the log.
    std::vector<std::string> lines;
    {
      std::lock_guard lock(g_debugMutex);
      lines.swap(g_debugLines);
    }
    for (const auto& line : lines) engine::Log::Debug(line);
  }
  // The start-up's own requests (initialisation and sign-in among them) come first, one at a time.
  Poll_Startup();
  // Each step clears its flag (acquiring what the completion wrote) before it reads the slot.
  auto take = [](std::atomic<bool>& flag) { return flag.exchange(false, std::memory_order_acq_rel); };

  // The flag is already cleared when the handler runs, so a handler may send the same request
  // again without its new flag being wiped. This slot, m_bro, is also used by the chart download.
  if (take(m_isSuccess_Nickname)) {
    if (m_startupHandler) m_startupHandler->Handle_Nickname(m_bro);
  }
  if (take(m_isSuccess_GetChart)) {
    if (m_bro.isSuccess) {
      // The downloaded charts are kept on the device, where the chart cache reads them by name.
      for (const auto& [name, text] : m_downloadedCharts) platform::Prefs::SetString(name, text);
      // Installed only after a successful download. The fetcher looks the service up on each call
      // and waits for the file on the calling thread; nullopt covers no client, a failed request
      // and an answer that is not a writable JSON object.
      ChartManager::Instance().SetChartFetcher([](const std::string& fileId) -> std::optional<std::string> {
        backend::BackendService* service = Get_Service();
        if (!service) return std::nullopt;
        backend::BackendResult answer = service->GetChartFile(fileId);
        if (!answer.isSuccess || !answer.returnValue.is_object()) return std::nullopt;
        std::string text;
        if (!DumpAnswer(answer.returnValue, text)) return std::nullopt;
        return text;
      });
    }
    // Cleared after a failure too: a download that stopped midway may have left some charts here,
    // and those must not be stored later.
    m_downloadedCharts.clear();
    if (m_startupHandler) m_startupHandler->Handle_GetChart(m_bro);
  }
  if (take(m_isFirstTimeUserDataInsert)) {
    if (m_loadHandler) m_loadHandler->Handle_FirstTimeUserDataInsert(m_broSaveNLoad);
  }
  // Save answers go straight to the driver, while load answers go to m_loadHandler. The first
  // insert, this save and both loads share m_broSaveNLoad and are told apart only by their flags,
  // so they must not overlap.
  if (take(m_isSuccess_DataSave)) m_saveDriver->Handle_DataSave(m_broSaveNLoad);
  if (take(m_isSuccess_DataSave_Async)) m_saveDriver->Handle_DataSave_Async(m_broSaveNLoad_Async);
  if (take(m_isSuccess_Version)) {
    // Moved out and emptied before the call, because a set m_onAsyncVersion means a check is under
    // way; the handler can then start another one.
    auto handler = std::move(m_onAsyncVersion);
    m_onAsyncVersion = nullptr;
    if (handler) handler(Read_VersionAnswer(m_broVersion));
  }
  if (take(m_isSuccess_ServerTime)) {
    const std::optional<TimePoint> time = Read_ServerTime(m_broServerTime);
    // The list is emptied before the handlers run, so one that asks for the time again starts a
    // new request instead of growing the list being walked.
    auto handlers = std::move(m_onServerTime);
    m_onServerTime.clear();
    for (TimeHandler& handler : handlers) handler(time);
  }
  if (take(m_isSuccess_DataSave_Fallback)) m_saveDriver->Handle_DataSave_Fallback(m_broSaveFallback);
  if (take(m_isSuccessLoadTable)) {
    if (m_loadHandler) m_loadHandler->Handle_LoadTable(m_broSaveNLoad);
  }
  if (take(m_isSuccessLoadData)) {
    if (m_loadHandler) m_loadHandler->Handle_LoadData(m_broSaveNLoad);
  }
}

// --- Small services ------------------------------------------------------------------------------

platform::AnalyticsEvent& BackendManager::Get_AnalyticsEvent() { return AnalyticsManager::Get_Event(); }

nlohmann::json BackendManager::Get_SaveRecord(const std::string& _sColumnName) {
  const SaveSection* section = SaveSections::Find(_sColumnName);
  // An unknown column name gives a JSON null, not an empty object.
  if (!section) return nullptr;
  std::unique_ptr<Cloud_Record> record = section->make();
  record->Refresh();
  return record->ToParam();
}

BackendManager::TimePoint BackendManager::Get_ServerTime() {
  // The fallback is this machine's clock on the same (UTC) time base as the server's "utcTime".
  return Ask_ServerTime().value_or(engine::WallClock::Now());
}

// Waits for the server on the calling thread; Async_Get_ServerTime is the way to ask without
// blocking. nullopt means no client or an answer that holds no readable time.
std::optional<BackendManager::TimePoint> BackendManager::Ask_ServerTime() {
  backend::BackendService* service = Get_Service();
  if (!service) return std::nullopt;
  return Read_ServerTime(service->GetServerTime());
}

std::optional<BackendManager::TimePoint> BackendManager::Read_ServerTime(const backend::BackendResult& answer) {
  const nlohmann::json& value = answer.returnValue;
  // The order matters: contains is asked of an object only, and the const operator[] requires that
  // the key exists.
  if (!answer.isSuccess || !value.is_object() || !value.contains("utcTime") || !value["utcTime"].is_string())
    return std::nullopt;
  return engine::ParseDateTime(value["utcTime"].get<std::string>());
}

void BackendManager::Async_Get_ServerTime(TimeHandler handler) {
  m_onServerTime.push_back(std::move(handler));
  // Only the first waiting handler sends a request; later ones share its answer. Three calls
  // before the poll make one request, and FixedUpdate then calls all three handlers with the same
  // time.
  if (m_onServerTime.size() > 1) return;
  RunToSlot([](backend::BackendService& s) { return s.GetServerTime(); }, &m_broServerTime, &m_isSuccess_ServerTime);
}

// The caller's own "Client Version" stays (the per-section save logs add theirs themselves).
void BackendManager::Async_Insert_Log(const std::string& _sLogType, backend::Param _param) {
  // The key access below needs an object, so anything else, a null included, is replaced by an
  // empty one.
  if (!_param.is_object()) _param = backend::Param::object();
  if (!_param.contains("Client Version")) _param["Client Version"] = UtilManager::Instance().Get_Version();
  backend::BackendService* service = Get_Service();
  if (!service) return;
  // The type and the parameters are held by the closure, since the call outlives this method. No
  // completion is given: the outcome of a log insert is ignored.
  service->Async([type = _sLogType, param = std::move(_param)](backend::BackendService& s) {
    return s.InsertLog(type, param);
  }, nullptr);
}

// Goes through the start-up's single request, so the handler is also called on a timeout, with 3.
// It must not be asked while another start-up request is under way, as that refusal is not passed
// on.
void BackendManager::Check_ServerStatus(std::function<void(int)> handler) {
  Async_Startup([](backend::BackendService& s) { return s.GetServerStatus(); },
                [handler = std::move(handler)](const backend::BackendResult& answer) {
                  if (handler) handler(Read_ServerStatus(answer));
                });
}

// Accepts the status as a whole number or as a text of digits, 2 or "2"; 3 is the result for
// whatever cannot be read.
int BackendManager::Read_ServerStatus(const backend::BackendResult& answer) {
  if (!answer.isSuccess || !answer.returnValue.is_object()) return 3;
  const nlohmann::json& status = answer.returnValue.value("serverStatus", nlohmann::json());
  // A number or text outside int's range is an unknown status, like a failed request.
  if (status.is_number_integer()) {
    // An unsigned value is compared as unsigned, because one above the signed 64-bit range would
    // turn negative if read as long long and slip past the upper bound.
    bool outside = status.is_number_unsigned() ? status.get<unsigned long long>() > INT_MAX
                                               : status.get<long long>() < INT_MIN || status.get<long long>() > INT_MAX;
    return outside ? 3 : status.get<int>();
  }
  if (!status.is_string()) return 3;
  const std::string text = status.get<std::string>();
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make a
  // good number look bad.
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  // The whole text must be the number: "2" gives 2, while "2x" stops at the x and gives 3. The int
  // bounds matter where long is wider than int.
  if (text.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 3;
  return static_cast<int>(value);
}

// The server's text is a version, the letter c and a flag. "1.2.0c1" lets every client pass, while
// "1.2.0c0" passes only a client that is exactly "1.2.0"; versions are compared as text, so a
// newer client does not pass either.
bool BackendManager::Version_Passes(const std::string& serverVersion, const std::string& clientVersion) {
  // A text without the letter 'c' carries no flag: only the same version passes.
  size_t c = serverVersion.find('c');
  std::string version = serverVersion.substr(0, c);
  std::string flag = c == std::string::npos ? "0" : serverVersion.substr(c + 1);
  size_t next = flag.find('c');
  // Only the part up to a second c is the flag: "1.2.0c0c5" has the flag "0".
  if (next != std::string::npos) flag = flag.substr(0, next);
  return flag != "0" || version == clientVersion;
}

// A failed or unreadable answer is kept apart from an old version, so the caller can tell a server
// problem from a client that must be updated.
BackendManager::eVersionCheck BackendManager::Read_VersionAnswer(const backend::BackendResult& answer) {
  if (!answer.isSuccess || !answer.returnValue.is_object() || !answer.returnValue.contains("version") ||
      !answer.returnValue["version"].is_string())
    return eVersionCheck::E_NO_ANSWER;
  return Version_Passes(answer.returnValue["version"].get<std::string>(), UtilManager::Instance().Get_Version())
             ? eVersionCheck::E_PASSED
             : eVersionCheck::E_OLD_VERSION;
}

bool BackendManager::Async_Check_ClientVersion(std::function<void(eVersionCheck)> handler) {
  // The stored handler doubles as the busy mark; FixedUpdate clears it when the answer is taken.
  // The handler must therefore not be empty.
  if (m_onAsyncVersion) return false;
  m_onAsyncVersion = std::move(handler);
  RunToSlot([](backend::BackendService& s) { return s.GetLatestClientVersion(); }, &m_broVersion,
            &m_isSuccess_Version);
  return true;
}

void BackendManager::Check_Version() {
  Async_Startup([](backend::BackendService& s) { return s.GetLatestClientVersion(); },
                [this](const backend::BackendResult& answer) {
                  // m_onCheckVersion is read when the answer arrives, so it may be set or changed
                  // after the request was sent.
                  if (m_onCheckVersion) m_onCheckVersion(Read_VersionAnswer(answer));
                });
}

// A device without a stored setting counts as "On".
bool BackendManager::Get_CloudMessage() const { return platform::Prefs::GetString(kCloudMessageKey, "On") == "On"; }

void BackendManager::Check_CloudMessage() {
  backend::BackendService* service = Get_Service();
  if (!service) return;
  // Captures nothing and only queues its line, so it can run on the completion's thread and does
  // not depend on this object.
  auto logFailure = [](const backend::BackendResult& answer) {
    if (!answer.isSuccess) QueueDebugLine("Cloud Message Error\n" + answer.message);
  };
  if (Get_CloudMessage()) {
    service->Async([](backend::BackendService& s) { return s.RegisterPushToken(s.DevicePushToken()); }, logFailure);
  } else {
    service->Async([](backend::BackendService& s) { return s.RemovePushToken(); }, logFailure);
  }
}

void BackendManager::Set_CloudMessage(bool _is) {
  // Stored before the check, which reads the setting back to choose between registering and
  // removing the token.
  platform::Prefs::SetString(kCloudMessageKey, _is ? "On" : "Off");
  Check_CloudMessage();
}

// Both calls wait for the server on the calling thread. The refresh is made only when the check
// fails, and its own result is not reported.
void BackendManager::Repair_AccessToken(backend::BackendService& service) {
  if (!service.CheckAccessToken().isSuccess) service.RefreshAccessToken();
}

// --- Start-up requests ---------------------------------------------------------------------------

// The first request of the start-up: the budget starts whole.
void BackendManager::ConnectToServer() {
  m_startupBudgetLeft = kStartupBudgetSeconds;
  Async_Startup([](backend::BackendService& s) { return s.Initialize(); },
                [this](const backend::BackendResult& answer) {
                  if (m_startupHandler) m_startupHandler->Handle_ConnectToServer(answer);
                });
}

void BackendManager::AuthorizeFederation(const std::string& _sIdToken, const std::string& _sFederation,
                                         const std::string& _sEtc) {
  // The capture is by value: the parameters are references that may be gone by the time the
  // request runs.
  Async_Startup([=](backend::BackendService& s) { return s.AuthorizeFederation(_sIdToken, _sFederation, _sEtc); },
                [this](const backend::BackendResult& answer) {
                  const nlohmann::json& value = answer.returnValue;
                  // The player id is stored before the sign-up handler runs, so the handler can
                  // already use it. An answer without a text inDate leaves the old id in place.
                  if (answer.isSuccess && value.is_object() && value.contains("inDate") && value["inDate"].is_string())
                    m_sUserIndate = value["inDate"].get<std::string>();
                  if (m_startupHandler) m_startupHandler->Handle_SignUp(answer);
                });
}

bool BackendManager::Get_UserInfo(Answer handler) {
  return Async_Startup([](backend::BackendService& s) { return s.GetAccount(); }, std::move(handler));
}

bool BackendManager::Check_NicknameDuplication(const std::string& _sNickname, Answer handler) {
  return Async_Startup([_sNickname](backend::BackendService& s) { return s.CheckNicknameFree(_sNickname); },
                       std::move(handler));
}

void BackendManager::Async_Create_Nickname(const std::string& _sNickname) {
  // The answer shares m_bro with GetChartToServer, so the two must not be under way together.
  RunToSlot([=](backend::BackendService& s) { return s.SetNickname(_sNickname); }, &m_bro, &m_isSuccess_Nickname);
}

// The chart list is an outside answer: a list that is not a map with a list of rows fails the download
// (the start-up then reports it and quits); a row that cannot be read is skipped, as the chart cache skips
// it, and of two rows of one name the first stays, in the local store as in the cache. A chart file that
// is not a JSON object fails the download.
void BackendManager::GetChartToServer() {
  RunToSlot(
      [this](backend::BackendService& s) -> backend::BackendResult {
        // Runs on the worker: the chart texts go to m_downloadedCharts before the flag publishes them.
        m_downloadedCharts.clear();
        backend::BackendResult list = s.GetChartList();
        if (!list.isSuccess) return list;
        const nlohmann::json& answer = list.returnValue;
        // An answer that is not an object has no rows to find; the condition below tests is_object
        // again first, so the placeholder iterator is not read.
        auto rows = answer.is_object() ? answer.find("rows") : answer.end();
        if (!answer.is_object() || rows == answer.end() || !rows->is_array())
          return BadAnswer("the chart list answer has no list of rows");
        std::set<std::string> names;
        for (const auto& row : *rows) {
          if (!row.is_object()) continue;
          std::optional<std::string> old = Cell(row, "old", "S");
          // Only rows with a readable "old" mark other than "y" are downloaded; a missing mark
          // skips the row too.
          if (!old || *old == "y") continue;
          std::optional<std::string> name = Cell(row, "chartName", "S");
          std::optional<std::string> id = Cell(row, "selectedChartFileId", "N", true);
          // The name is claimed last, after the other checks, so a row with an unreadable id does
          // not block a later good row of the same name.
          if (!name || name->empty() || !id || !names.insert(*name).second) continue;
          backend::BackendResult chart = s.GetChartFile(*id);
          // One failed chart ends the whole download with that chart's own answer; the texts
          // gathered so far are cleared by FixedUpdate.
          if (!chart.isSuccess) return chart;
          std::string text;
          if (!chart.returnValue.is_object() || !DumpAnswer(chart.returnValue, text)) {
            m_downloadedCharts.clear();
            return BadAnswer("chart " + *name + " (file " + *id + ") is not a JSON object");
          }
          m_downloadedCharts.emplace_back(*name, std::move(text));
        }
        // On success the slot gets the chart list, while the chart texts travel in
        // m_downloadedCharts.
        return list;
      },
      &m_bro, &m_isSuccess_GetChart);
}

// --- Saves ---------------------------------------------------------------------------------------

std::vector<std::string> BackendManager::Build_ColumnList(const std::string& _sColumnName, bool _isIncludeSaveTime) {
  // "Money/Equipment" with the save time becomes "SaveTime/Money/Equipment", and the list ends as
  // SaveTime, Money, Equipment, Accumulate, Equipment_2.
  std::string text = _isIncludeSaveTime ? engine::Format("SaveTime/{0}", _sColumnName) : _sColumnName;
  std::vector<std::string> list;
  size_t start = 0;
  while (start <= text.size()) {
    size_t slash = text.find('/', start);
    if (slash == std::string::npos) slash = text.size();
    // Empty pieces are skipped, so "Money//Equipment/" gives just the two names.
    if (slash > start) list.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
  // Compares whole names: "Equipment_2" on its own does not count as "Equipment".
  auto has = [&list](const char* name) { return std::find(list.begin(), list.end(), name) != list.end(); };
  if (has("Money")) list.push_back("Accumulate");
  if (has("Equipment")) list.push_back("Equipment_2");
  return list;
}

void BackendManager::Async_Start_DataSave(const std::string& _sColumnName, void_void _successEvent,
                                          bool _isInCludeLastSaveTime) {
  // The driver runs the save; FixedUpdate hands the save answers back to it.
  m_saveDriver->Async_Start_DataSave(_sColumnName, std::move(_successEvent), _isInCludeLastSaveTime);
}

void BackendManager::Start_DataSave(const std::string& _sColumnName, void_void _successEvent) {
  m_saveDriver->Start_DataSave(_sColumnName, std::move(_successEvent));
}
