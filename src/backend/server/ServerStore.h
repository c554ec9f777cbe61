// The shared server's game data on PostgreSQL: the same calls and answers as the embedded backend, for
// the account a request's token names. Any number of processes may run one on the same database: no
// state of a player lives in a process, and every multi-row write is one transaction.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendService.h"
#include "backend/FaultInjector.h"
#include "backend/StorageRules.h"
#include "backend/server/ConnectionPool.h"
#include "backend/server/ServerOptions.h"

namespace backend::server {

class ServerStore {
 public:
  ServerStore(const ServerOptions& options, ConnectionPool& pool);

  /// Applies the schema's migrations, imports the chart folder and reads which tables players may write.
  bool Prepare(std::string& error);
  FaultInjector& Faults() { return faults_; }
  /// Seconds added to this process's clock (token expiry, dates), for tests.
  void SetTimeOffset(std::chrono::seconds offset) { offset_.store(offset.count()); }
  /// Stops this process's clock at the moment (the offset still applies), for tests; nullopt lets it run.
  void SetFixedTime(std::optional<std::chrono::system_clock::time_point> at);
  std::chrono::system_clock::time_point Now() const;
  /// Runs once, inside the transaction of the next chat line this process stores, after the line is
  /// written and before it is committed, for tests.
  void SetBeforeChatCommit(std::function<void()> hook) { beforeChatCommit_ = std::move(hook); }
  /// Runs once, in the next load of several tables, after its first table is read, for tests.
  void SetBetweenLoadReads(std::function<void()> hook) { betweenLoadReads_ = std::move(hook); }

  // --- Before a session: settings, time, sign-in and refresh ---
  BackendResult Setting(const std::string& key);
  BackendResult ServerTime();
  /// A new session's tokens come back under "session" ("access", "refresh"), for the client to keep.
  BackendResult Authorize(const std::string& idToken, const std::string& federation);
  BackendResult Refresh(const std::string& refreshToken);
  BackendResult SignOut(const std::string& accessToken);
  /// The account of a live access token in `me`; otherwise the "401" answer.
  BackendResult Authenticate(const std::string& accessToken, std::string& me);

  // --- The signed-in account's calls ---
  BackendResult GetAccount(const std::string& me);
  BackendResult CheckNicknameFree(const std::string& nickname);
  BackendResult SetNickname(const std::string& me, const std::string& nickname);
  BackendResult GetChartList();
  BackendResult GetChartFile(const std::string& fileId);
  BackendResult ReadRowsOf(const std::string& me, const std::string& table, const std::string& owner, int limit);
  BackendResult Insert(const std::string& me, const std::string& table, const Param& param);
  BackendResult Update(const std::string& me, const std::string& table, const std::string& inDate, const Param& param);
  /// `failAfter` steps succeed before an injected failure; -1 injects none.
  BackendResult WriteTables(const std::string& me, const std::vector<TableWrite>& writes, int failAfter = -1);
  BackendResult ReadTables(const std::string& me, const std::vector<TableRead>& reads);
  BackendResult ReadPublicRows(const std::string& table, int limit, const std::string& startKey);
  BackendResult InsertLog(const std::string& me, const std::string& type, const Param& param);
  BackendResult RegisterPushToken(const std::string& me, const std::string& token);
  BackendResult RemovePushToken(const std::string& me);
  BackendResult ListPosts(const std::string& me);
  /// A claim with a request id (the client's choice) is done once: asked again with the same id, it
  /// answers what the first did, for a client whose answer was lost. "" claims without one.
  BackendResult ClaimPost(const std::string& me, const std::string& postInDate, const std::string& requestId = "");
  BackendResult ClaimAllPosts(const std::string& me, const std::string& requestId = "");
  BackendResult ListNotices(int limit, const std::string& startKey);
  BackendResult ListEvents(int limit, const std::string& startKey);
  BackendResult GetChannelList();
  /// "channel" and "lastLine": the newest line's id, after which the member's polls start.
  BackendResult JoinChannel(const std::string& me, const std::string& uuid);
  BackendResult LeaveChannel(const std::string& me);
  /// Stores the line and tells every process of the service (NOTIFY) that a line is there. A sender who
  /// repeats lines is refused for a while ("403 ChatBanned", with "lastLine": the newest line the sender
  /// could see by then, and "nickname").
  BackendResult ChatToChannel(const std::string& me, const std::string& message);
  /// A line to one player, by nickname, under the same rules.
  BackendResult WhisperToPlayer(const std::string& me, const std::string& nickname, const std::string& message);
  /// Lines after the id for the member's channel and every channel, and whispers to the member; "lines"
  /// and "own" (the member's name).
  BackendResult ChatLines(const std::string& me, long long after);

  // --- Operator calls (the operator's key, no session) ---
  BackendResult AdminPostMail(const std::string& nickname, const std::string& itemType, long long itemCount,
                              const std::string& title, const std::string& content, int expireDays);
  BackendResult AdminPostNotice(const std::string& title, const std::string& content);
  BackendResult AdminPostEvent(const std::string& title, const std::string& content, const std::string& startDate,
                               const std::string& endDate);
  BackendResult AdminListAccounts();
  BackendResult AdminBlockAccount(const std::string& nickname, const std::string& reason, const std::string& period,
                                  long long seconds);
  BackendResult AdminUnblockAccount(const std::string& nickname);
  BackendResult AdminReadPlayerRows(const std::string& nickname);
  BackendResult AdminSetSetting(const std::string& key, const std::string& value);
  BackendResult AdminNotify(const std::string& subject, const std::string& message);

  /// The NOTIFY channel of new chat lines.
  static constexpr const char* kChatChannel = "hg_chat";

 private:
  long long Epoch() const;
  void ImportCharts(PgConnection& db);
  int ChatLeaseSeconds() const;
  std::string IsoNow() const;
  std::string NewStamp();
  /// Runs the statement with a fresh stamp as its first parameter, drawing another on a clash with a
  /// row another process stamped in the same microsecond; the stamp, or "" when the statement failed.
  std::string InsertStamped(PgConnection& db, const std::string& sql, std::vector<PgParam> rest, PgResult& result);
  BackendResult StartSession(PgConnection& db, const std::string& account);
  BackendResult CheckBlocked(PgConnection& db, const std::string& account);
  BackendResult CheckSignInKey(PgConnection& db, const std::string& account, const std::string& publicKey);
  BackendResult InsertRow(PgConnection& db, const std::string& me, const std::string& table, const Param& param);
  BackendResult UpdateRow(PgConnection& db, const std::string& me, const std::string& table, const std::string& inDate,
                          const Param& param);
  bool WriteColumns(PgConnection& db, const std::string& inDate, const Param& param, PgResult& result);
  /// The rows (in_date, owner first) as the embedded backend answers them, with the extra per row.
  nlohmann::json RowsJson(PgConnection& db, const PgResult& rows, size_t nicknameColumn = SIZE_MAX);
  BackendResult Page(PgConnection& db, const std::string& sql, const std::vector<PgParam>& args, int limit,
                     const std::function<nlohmann::json(const PgResult&, size_t)>& toRow);
  std::string AccountOf(PgConnection& db, const std::string& nickname, PgResult& result);
  /// A player's line to a channel or, with a recipient, a whisper; repeat blocking decides first.
  BackendResult WriteChatLine(PgConnection& db, const std::string& me, const char* kind, const PgParam& channel,
                              const PgParam& recipient, const std::string& message);
  /// Runs the body on a leased connection; a database that cannot be reached answers "503".
  BackendResult WithDb(const std::function<BackendResult(PgConnection&)>& body);
  BackendResult Atomically(PgConnection& db, const std::function<BackendResult()>& write);
  /// In the open transaction: the kept answer of the account's request id, else the body's, kept when
  /// it succeeded; an empty id runs the body alone.
  BackendResult Remembered(PgConnection& db, const std::string& me, const std::string& requestId,
                           const std::function<BackendResult()>& body);
  BackendResult ClaimPostIn(PgConnection& db, const std::string& me, const std::string& postInDate);
  BackendResult ClaimAllPostsIn(PgConnection& db, const std::string& me);
  /// Runs the reads on one snapshot of the database (a repeatable-read transaction), so rows that
  /// another session's save changes meanwhile are all seen before it or all after.
  BackendResult OneSnapshot(PgConnection& db, const std::function<BackendResult()>& reads);
  /// Stores one chat line in the open transaction and wakes every process's polls at its commit. Lines
  /// are stored one at a time across processes, so their ids commit in order and a poll asking for the
  /// lines after the last id it saw never passes over a line still being saved.
  BackendResult StoreChatLine(PgConnection& db, const std::string& insert, const std::vector<PgParam>& values);

  const ServerOptions& options_;
  ConnectionPool& pool_;
  FaultInjector faults_;
  std::atomic<long long> offset_{0};
  std::atomic<long long> fixedMicros_{0};  // 0 while the clock runs
  std::atomic<long long> lastStamp_{0};
  std::function<void()> beforeChatCommit_;
  std::function<void()> betweenLoadReads_;
  StoredColumns columns_;  // the tables and columns players may write; empty takes any
};

}  // namespace backend::server
