// The game's one way to the backend service: the player id, blocking and asynchronous requests, and the
// fixed-step poll that hands every asynchronous answer to the main thread in a fixed order.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendResult.h"
#include "core/services/ServerLink.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

namespace backend {
class BackendService;
}
class SaveDriver;

/// What the start-up sequence does with the answers of its steps; the poll calls it on the main thread.
class IBackendStartupHandler {
 public:
  virtual ~IBackendStartupHandler() = default;
  /// The client's initialisation answer.
  virtual void Handle_ConnectToServer(const backend::BackendResult& answer) = 0;
  virtual void Handle_SignUp(const backend::BackendResult& answer) = 0;
  virtual void Handle_Nickname(const backend::BackendResult& answer) = 0;
  virtual void Handle_GetChart(const backend::BackendResult& answer) = 0;
};

/// What the save and load driver does with the answers of the first-time insert and the load reads.
class IBackendLoadHandler {
 public:
  virtual ~IBackendLoadHandler() = default;
  virtual void Handle_FirstTimeUserDataInsert(const backend::BackendResult& answer) = 0;
  virtual void Handle_LoadTable(const backend::BackendResult& answer) = 0;
  virtual void Handle_LoadData(const backend::BackendResult& answer) = 0;
};

/// An answer on its way from the backend's worker to a window, held by a shared pointer that the request
/// keeps too: a window destroyed with its scene while its request runs neither waits for it nor is written
/// into; the answer is simply never taken. Windows with more to carry (text read on the worker) derive.
struct BackendAnswer {
  backend::BackendResult bro;
  std::atomic<bool> isDone{false};
  /// True once, when the answer has arrived (acquires what the worker wrote).
  bool Take() { return isDone.exchange(false, std::memory_order_acq_rel); }
  bool Arrived() const { return isDone.load(std::memory_order_acquire); }
};

class BackendManager : public engine::Behaviour, public engine::Service<BackendManager>, public ServerLink {
 public:
  using ServerLink::TimePoint;
  using ServerLink::void_void;
  using Operation = std::function<backend::BackendResult(backend::BackendService&)>;
  using Answer = std::function<void(const backend::BackendResult&)>;

  /// The real time, in seconds, that the start-up's requests may wait for their answers in all.
  static constexpr double kStartupBudgetSeconds = 5.0;

  /// The client every request goes through; the program installs it before start-up, tests install theirs.
  static void Set_Service(std::shared_ptr<backend::BackendService> service);
  static backend::BackendService* Get_Service();
  /// Completions write into this object: it waits until none is still on its way.
  ~BackendManager() override;
  BackendManager();

  // --- Player identity (set during sign-in) ---
  std::string m_sUserIndate;  // the player id: "inDate" of the account row
  std::string m_sCurrOSId;    // the games sign-in user id

  // --- Start-up steps: one shared result slot, each step's flag raised after the slot is written ---
  backend::BackendResult m_bro;
  std::atomic<bool> m_isSuccess_Nickname{false};
  std::atomic<bool> m_isSuccess_GetChart{false};

  // --- Save and load hand-over ---
  backend::BackendResult m_broSaveNLoad;
  backend::BackendResult m_broSaveNLoad_Async;
  std::atomic<bool> m_isFirstTimeUserDataInsert{false};
  std::atomic<bool> m_isSuccess_DataSave{false};
  std::atomic<bool> m_isSuccess_DataSave_Async{false};
  backend::BackendResult m_broSaveFallback;  // the table-by-table writes' end: table -> failed answer
  std::atomic<bool> m_isSuccess_DataSave_Fallback{false};
  backend::BackendResult m_broServerTime;
  std::atomic<bool> m_isSuccess_ServerTime{false};
  backend::BackendResult m_broVersion;
  std::atomic<bool> m_isSuccess_Version{false};
  std::atomic<bool> m_isSuccessLoadTable{false};
  std::atomic<bool> m_isSuccessLoadData{false};

  void Set_StartupHandler(IBackendStartupHandler* handler) { m_startupHandler = handler; }
  void Set_LoadHandler(IBackendLoadHandler* handler) { m_loadHandler = handler; }

  // --- Small services ---
  /// The server's current time (blocking); the current UTC time of this machine when there is no answer.
  TimePoint Get_ServerTime() override;
  /// The server's "utcTime" alone: nullopt when there is no client or no readable answer.
  static std::optional<TimePoint> Ask_ServerTime();
  /// The server time on the worker; asks made while one is on its way share its answer.
  void Async_Get_ServerTime(TimeHandler handler) override;
  /// The "utcTime" of a server-time answer; nullopt for a failed or unreadable one.
  static std::optional<TimePoint> Read_ServerTime(const backend::BackendResult& answer);
  std::string Get_UserIndate() const override { return m_sUserIndate; }
  platform::AnalyticsEvent& Get_AnalyticsEvent() override;
  /// The section's record refreshed from the player, as a save would write it; null for an unknown section.
  nlohmann::json Get_SaveRecord(const std::string& _sColumnName) override;
  /// Writes a server log record of the type, with "Client Version" added; the answer is not examined.
  void Async_Insert_Log(const std::string& _sLogType, backend::Param _param = backend::Param::object()) override;
  /// The server status of the answer (0 go on, 1 and 2 have notices), or 3 when the request failed.
  static int Read_ServerStatus(const backend::BackendResult& answer);
  /// The start-up's server status check; the status reaches the handler at a fixed step.
  void Check_ServerStatus(std::function<void(int)> handler);
  /// What the server says of this client's version; an unreachable server is never an old version.
  enum class eVersionCheck { E_PASSED, E_OLD_VERSION, E_NO_ANSWER };
  /// The start-up version check; its outcome goes to the version handler at a fixed step.
  void Check_Version();
  void Set_VersionHandler(std::function<void(eVersionCheck)> handler) { m_onCheckVersion = std::move(handler); }
  static eVersionCheck Read_VersionAnswer(const backend::BackendResult& answer);
  /// The version check on the worker (the stage panel asks it before a battle); the answer reaches the
  /// handler at a fixed step. False, and the handler is dropped, while another check is on its way.
  bool Async_Check_ClientVersion(std::function<void(eVersionCheck)> handler);
  /// The version rule on the text of "version": "<version>c<flag>"; flag "0" demands an exact match.
  static bool Version_Passes(const std::string& serverVersion, const std::string& clientVersion);
  /// Applies the stored push-message setting to the service.
  void Check_CloudMessage();
  void Set_CloudMessage(bool _is);
  bool Get_CloudMessage() const;
  /// Repairs the access token: a liveness check and, when it fails, a refresh (on the calling thread).
  static void Repair_AccessToken(backend::BackendService& service);

  // --- Start-up requests (answers reach the start-up handler through the poll) ---
  /// Initialises the client as the start-up's first request (its budget starts whole); the start-up
  /// handler gets the answer at a fixed step.
  void ConnectToServer();
  /// Federated sign-in with the platform's id token, as a start-up request; the start-up handler gets
  /// the answer at a fixed step.
  void AuthorizeFederation(const std::string& _sIdToken, const std::string& _sFederation, const std::string& _sEtc);
  /// The account row, handed to the handler at a fixed step: returned value "row" with "inDate" and
  /// "nickname". False, and nothing asked, while another start-up request is on its way.
  bool Get_UserInfo(Answer handler);
  /// Whether the nickname is free, handed to the handler at a fixed step: success when free, "409" when
  /// taken. False, and nothing asked, while another start-up request is on its way.
  bool Check_NicknameDuplication(const std::string& _sNickname, Answer handler);
  /// Sets the account's nickname; answer at the nickname step.
  void Async_Create_Nickname(const std::string& _sNickname);
  /// Downloads the chart list and every chart into the local store; answer at the charts step.
  void GetChartToServer();

  // --- Saves and the load (the driver in server/save does the work) ---
  void Async_Start_DataSave(const std::string& _sColumnName, void_void _successEvent = nullptr,
                            bool _isInCludeLastSaveTime = true) override;
  void Start_DataSave(const std::string& _sColumnName, void_void _successEvent = nullptr) override;
  /// The section lists as a save would build them: "SaveTime" in front when asked, "Accumulate" after
  /// "Money", "Equipment_2" after "Equipment"; empty names dropped.
  static std::vector<std::string> Build_ColumnList(const std::string& _sColumnName, bool _isIncludeSaveTime);
  /// The save and load driver: first-player test, first-time insert, load, and the saves' state.
  SaveDriver& Get_SaveDriver() { return *m_saveDriver; }

  /// Runs a start-up request on the client's worker and hands its answer to the handler at a fixed step.
  /// The start-up's requests share one budget of real time: once it is spent, the handler gets a "503"
  /// failure and the answer that comes later is dropped. One at a time: false, and nothing asked, while
  /// another is on its way.
  bool Async_Startup(Operation op, Answer handler);
  /// True while a start-up request is on its way.
  bool Get_IsStartupWaiting() const { return m_startupCall != nullptr; }

  /// Runs a request on the client's worker; the completion stores the answer, runs `beforeFlag` when given
  /// (still on the worker), then raises the flag. Without a client the flag goes up at once with a failure.
  void RunToSlot(std::function<backend::BackendResult(backend::BackendService&)> op, backend::BackendResult* slot,
                 std::atomic<bool>* flag, std::function<void()> beforeFlag = nullptr);
  /// RunToSlot into an answer that outlives its caller.
  void RunToAnswer(Operation op, std::shared_ptr<BackendAnswer> answer);

 protected:
  void FixedUpdate() override;

 private:
  /// Hands the start-up request's answer, or its "503" once the budget is spent, to its handler.
  void Poll_Startup();

  std::shared_ptr<BackendAnswer> m_startupCall;  // set while one is on its way
  Answer m_onStartupAnswer;
  double m_startupCallStart = 0;                // engine::RealClock's reading when it was asked
  double m_startupBudgetLeft = kStartupBudgetSeconds;
  std::unique_ptr<SaveDriver> m_saveDriver;
  IBackendStartupHandler* m_startupHandler = nullptr;
  IBackendLoadHandler* m_loadHandler = nullptr;
  std::function<void(eVersionCheck)> m_onCheckVersion;
  std::function<void(eVersionCheck)> m_onAsyncVersion;  // set while a check is on its way
  std::vector<TimeHandler> m_onServerTime;               // not empty while a time is asked
  std::vector<std::pair<std::string, std::string>> m_downloadedCharts;  // name, JSON text; written by the worker
};
