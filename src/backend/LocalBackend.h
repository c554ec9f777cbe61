// The embedded game backend: BackendService on an SQLite file "backend.db" in the data folder (WAL,
// prepared statements). One worker thread owns the connection; blocking calls wait for it, asynchronous
// calls run and complete on it. Several clients may share one file; chat membership is per process, in a
// state every client of the process holds a share of, so that it outlives the last client (even one kept
// in a static and destroyed at exit).
#pragma once

#include <atomic>
#include <climits>
#include <optional>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "backend/AccountRules.h"
#include "backend/BackendAdmin.h"
#include "backend/BackendService.h"
#include "backend/ChatRules.h"
#include "backend/FaultInjector.h"
#include "backend/StorageRules.h"
#include "backend/Worker.h"
#include "platform/SqliteCheckpointer.h"
#include "platform/SqliteDatabase.h"

namespace backend {
using platform::SqliteDatabase;
using platform::SqlRow;
using platform::SqlValue;

struct LocalBackendOptions {
  std::string dataFolder;                   // backend.db lives here (created when missing)
  std::string chartFolder;                  // charts imported from NAME.json files; "" imports none
  long long maxRowsPerTable = kMaxRowsPerTable;  // rows a player may keep in one table
  std::string federation = "local-games";   // the only federation kind this backend accepts
  int accessTokenSeconds = 3600;
  int refreshTokenSeconds = 30 * 24 * 3600;
  std::set<std::string> publicTables = {"content"};
  std::string deviceToken;                  // this device's push token; "" makes one per client
};

class LocalBackend : public BackendService, public BackendAdmin {
 public:
  explicit LocalBackend(LocalBackendOptions options);
  ~LocalBackend() override;

  FaultInjector& Faults() { return faults_; }
  /// Seconds added to this client's server clock (token expiry, "utcTime", dates), for tests.
  void SetTimeOffset(std::chrono::seconds offset) { offset_.store(offset.count()); }
  /// Stops the clock at the moment (the offset no longer counts), so that a test's server shows exactly
  /// the time it says whatever the machine's load; nullopt lets the clock run again.
  void SetFixedTime(std::optional<std::chrono::system_clock::time_point> moment);
  std::chrono::system_clock::time_point Now() const;
  /// Path of the database file.
  std::string DatabasePath() const;

  // BackendService
  BackendResult Initialize() override;
  void WaitForPendingCalls() override;
  bool IsInitialized() const override { return initialized_.load(std::memory_order_acquire); }
  void Async(Operation operation, Completion completion) override;
  BackendResult GetServerStatus() override;
  BackendResult GetLatestClientVersion() override;
  BackendResult GetPaymentAnswer() override;
  BackendResult GetOperatorNickname() override;
  BackendResult GetServerTime() override;
  BackendResult AuthorizeFederation(const std::string& idToken, const std::string& federation,
                                    const std::string& etc) override;
  BackendResult CheckAccessToken() override;
  BackendResult RefreshAccessToken() override;
  void SignOut() override;
  BackendResult GetAccount() override;
  BackendResult CheckNicknameFree(const std::string& nickname) override;
  BackendResult SetNickname(const std::string& nickname) override;
  BackendResult GetChartList() override;
  BackendResult GetChartFile(const std::string& fileId) override;
  BackendResult ReadOwnRows(const std::string& table, int limit) override;
  BackendResult ReadRowsOf(const std::string& table, const std::string& ownerInDate, int limit) override;
  BackendResult Insert(const std::string& table, const Param& param) override;
  BackendResult Update(const std::string& table, const std::string& inDate, const Param& param) override;
  BackendResult WriteTables(const std::vector<TableWrite>& writes) override;
  BackendResult ReadTables(const std::vector<TableRead>& reads) override;
  BackendResult ReadPublicRows(const std::string& table, int limit, const std::string& startKey) override;
  BackendResult InsertLog(const std::string& type, const Param& param) override;
  std::string DevicePushToken() override;
  BackendResult RegisterPushToken(const std::string& token) override;
  BackendResult RemovePushToken() override;
  BackendResult ListPosts() override;
  BackendResult ClaimPost(const std::string& postInDate) override;
  BackendResult ClaimAllPosts() override;
  BackendResult ListNotices(int limit, const std::string& startKey) override;
  BackendResult ListEvents(int limit, const std::string& startKey) override;
  BackendResult GetChannelList() override;
  BackendResult JoinChannel(const std::string& host, unsigned short port, const std::string& uuid) override;
  BackendResult LeaveChannel() override;
  BackendResult ChatToChannel(const std::string& message) override;
  std::vector<ChatEvent> PollChat() override;
  BackendResult SetChatFilter(bool on) override;
  BackendResult SetChatBlockMessage(const std::string& message) override;
  BackendResult WhisperToPlayer(const std::string& nickname, const std::string& message) override;

  // Operator tools (the admin command); they need no sign-in.
  static constexpr int kMaxMailDays = backend::kMaxMailDays;
  /// A mail to one player (by nickname) or, with an empty nickname, to every player, for 1 to kMaxMailDays.
  BackendResult AdminPostMail(const std::string& nickname, const std::string& itemType, long long itemCount,
                              const std::string& title, const std::string& content, int expireDays) override;
  BackendResult AdminPostNotice(const std::string& title, const std::string& content) override;
  /// Dates as "YYYY-MM-DDTHH:MM:SSZ"; an empty start is now.
  BackendResult AdminPostEvent(const std::string& title, const std::string& content, const std::string& startDate,
                               const std::string& endDate) override;
  /// Every account, oldest first: "rows" of {"inDate", "nickname" (null when none yet), "blocked" (bool),
  /// "blockUntil" (ISO date, "" for a block for good or none)}.
  BackendResult AdminListAccounts() override;
  /// Blocks the account for the seconds given (0 or less: for good; a block is clamped to end by the year
  /// 2200); the period text is shown to the player.
  BackendResult AdminBlockAccount(const std::string& nickname, const std::string& reason, const std::string& period,
                                  long long seconds) override;
  BackendResult AdminUnblockAccount(const std::string& nickname) override;
  /// Every stored row of the player with the nickname, read only: "rows" of {"table", "row"}, the row as a
  /// table read answers it (stored columns by name, "inDate", "owner_inDate"), by table and then oldest first.
  BackendResult AdminReadPlayerRows(const std::string& nickname) override;
  BackendResult AdminSetSetting(const std::string& key, const std::string& value) override;
  /// A line to every channel from the operator, seen as a notification.
  BackendResult AdminNotify(const std::string& subject, const std::string& message) override;

  /// Checks a nickname's form: 1 to 20 characters of well-formed UTF-8, none hidden or turning the text's
  /// direction, no look-alike mix of scripts, no outer spaces. Names are unique by their normalised key.
  static bool IsValidNickname(const std::string& nickname);
  /// ISO 8601 UTC with milliseconds, the form of every date this backend writes.
  static std::string IsoTime(std::chrono::system_clock::time_point t);
  static std::optional<std::chrono::system_clock::time_point> ParseIsoTime(const std::string& text);
  /// The statement that reads a page of a public table (bound: table, start key, rows); a test checks
  /// its plan walks the index in order.
  static const char* PublicPageQuery();

 private:
  BackendResult Call(const char* kind, const std::function<BackendResult()>& body);
  /// A call that needs a live access token; the body gets the caller's account stamp.
  BackendResult Authed(const char* kind, const std::function<BackendResult(const std::string&)>& body);

  bool OpenOnWorker(std::string& error);
  /// True when backend.db is there and SQLite finds it damaged, with SQLite's reason.
  bool IsDamaged(std::string& reason) const;
  void ImportCharts();
  std::string NewStamp();
  std::string Nickname(const std::string& account);
  BackendResult StartSession(const std::string& account);
  BackendResult CheckBlocked(const std::string& account);
  BackendResult CheckSignInKey(const std::string& account, const std::string& publicKey);
  bool Readable(const std::string& table, const std::string& owner, const std::string& me) const;
  BackendResult UpdateRow(const std::string& me, const std::string& table, const std::string& inDate,
                          const Param& param);
  BackendResult InsertRow(const std::string& me, const std::string& table, const Param& param);
  bool WriteColumns(const std::string& inDate, const Param& param);
  /// Runs the write in its own transaction: committed when it succeeds, rolled back otherwise.
  BackendResult Atomically(const std::function<BackendResult()>& write);
  nlohmann::json RowJson(const SqlRow& row);  // columns: in_date, owner
  BackendResult Page(const char* sql, const std::vector<SqlValue>& args, int limit,
                     const std::function<nlohmann::json(const SqlRow&)>& toRow);
  void PushChatEvent(ChatEvent event);
  /// Queues the chat lines written since the last ones this client took, as events.
  BackendResult CollectChatLines();
  /// Whether this client's line is refused as a repeat (and so starts or continues a block); the
  /// refused sender is told by a failed chat line.
  bool RefuseRepeat(const std::string& me, const std::string& message);
  /// Writes a player's line: to the channel, or to one account as a whisper.
  BackendResult WriteChatLine(const std::string& me, const char* kind, const std::string& to, const std::string& message);

  /// Clients of this process joined to the channel (key: database path + "#" + channel uuid).
  int JoinedCount(const std::string& key);
  void AddMember(const std::string& key, int delta);

  // What the clients of one process share: the chat membership and the stamp clock.
  struct ProcessShared {
    std::mutex mutex;
    std::map<std::string, int> joined;  // database path + channel uuid -> clients joined
    long long lastStamp = 0;            // microseconds of the newest row stamp made
  };
  static std::shared_ptr<ProcessShared> SharedState();

  LocalBackendOptions options_;
  std::shared_ptr<ProcessShared> shared_;  // held until the destructor's last call has run
  FaultInjector faults_;
  std::atomic<long long> offset_{0};
  std::atomic<long long> fixedMicros_{kClockRuns};  // the stopped clock, or kClockRuns
  static constexpr long long kClockRuns = LLONG_MIN;
  std::atomic<bool> initialized_{false};
  std::string deviceToken_;

  // The log's checkpoints, off the worker (see OpenOnWorker); declared before db_ so that it outlives
  // the connection whose commits tell it.
  std::unique_ptr<platform::SqliteCheckpointer> checkpointer_;

  // Owned by the worker thread.
  SqliteDatabase db_;
  std::string access_, refresh_, account_;
  std::string channel_;
  StoredColumns columns_;  // the tables and columns players may write, from the charts; empty takes any
  long long lastLine_ = 0;
  bool chatFilter_ = false;
  std::string chatBlockMessage_ = kDefaultChatBlockMessage;
  std::vector<SaidLine> recentLines_;  // this client's last lines
  long long chatBlockedUntil_ = 0;                              // epoch seconds
  int faultSteps_ = -1;  // steps allowed before an injected mid-call failure, -1 none
  static constexpr int kCopyAllFrames = 8192;
  int nextCopyAll_ = kCopyAllFrames;  // log frames at which the worker next copies the whole log

  std::mutex chatMutex_;
  std::deque<ChatEvent> chatEvents_;

  Worker worker_;  // last: joined first, while the rest still lives
};

}  // namespace backend
