// The game backend's client interface. Every request is a blocking call that returns an answer; Async runs
// an operation on the client's worker thread and calls the completion there with the operation's answer.
// Nothing in the game may assume the service is in-process: a networked client implements the same calls.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "backend/BackendResult.h"

namespace backend {

/// One table of a transactional write: an update of an existing row or a put of a new one.
struct TableWrite {
  enum class Kind { Update, Insert };
  Kind kind = Kind::Update;
  std::string table;
  std::string inDate;  // the row stamp of an update; unused by an insert
  Param param = Param::object();
};

/// One table of a transactional read: the owner's row of the table addressed by its stamp.
struct TableRead {
  std::string table;
  std::string inDate;
  std::string ownerInDate;
};

/// One event of the chat connection, delivered by PollChat on the caller's thread.
struct ChatEvent {
  enum class Kind { MemberList, Join, Leave, Online, Offline, ChatLine, Notification, GlobalMessage, Exception, Whisper };
  /// The error category and detail of a line refused because its sender may not chat for now.
  static constexpr int kChatBanned = 12;

  Kind kind = Kind::ChatLine;
  bool success = true;
  bool own = false;         // the event concerns this client's own connection
  std::string channel;      // channel uuid
  std::string sender;       // nickname of the sender, or the notification's subject
  std::string message;      // of a refused line: the service's explanation
  int errorCategory = 0;    // of a failed event: what kind of failure (kChatBanned), else 0
  int errorDetail = 0;
};

class BackendService {
 public:
  using Completion = std::function<void(const BackendResult&)>;
  using Operation = std::function<BackendResult(BackendService&)>;

  virtual ~BackendService() = default;

  // --- Client life ---
  virtual BackendResult Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  /// Where the service is reached, for the player's notices: the shared server's address, or "" for
  /// one that runs in this process.
  virtual std::string Address() const { return {}; }
  /// Runs the operation on the worker thread; the completion runs there too, with its answer.
  virtual void Async(Operation operation, Completion completion) = 0;
  /// Returns once every call made so far has completed and its completion has run.
  virtual void WaitForPendingCalls() = 0;
  /// WaitForPendingCalls for at most the limit (a service whose calls stay in this process waits for
  /// them all); false when some were still on their way then.
  virtual bool WaitForPendingCallsFor(std::chrono::milliseconds limit) {
    (void)limit;
    WaitForPendingCalls();
    return true;
  }
  /// At the program's end: the calls queued and on their way get the grace to complete, then are given
  /// up, so that waiting for them ends soon; their completions still run, with failures nobody reads.
  /// Later calls fail at once.
  virtual void Shutdown(std::chrono::milliseconds grace) { (void)grace; }

  // --- Server records ---
  /// "serverStatus": "0" open, "1" and "2" closed with a notice of their own.
  virtual BackendResult GetServerStatus() = 0;
  /// "version": the latest client version and its flag, "1.1.10c1".
  virtual BackendResult GetLatestClientVersion() = 0;
  /// "utcTime": the server's current time, ISO 8601 in UTC ("2024-05-01T10:20:30.000Z").
  virtual BackendResult GetServerTime() = 0;
  /// "paymentAnswer": how the local payment provider ends purchases ("approve", "decline", "fail"). A
  /// service without the local provider has no such setting and refuses ("501").
  virtual BackendResult GetPaymentAnswer() { return BackendResult::Fail("501", "NotImplemented", "no payment setting"); }
  /// "operatorNickname": the nickname of the operator's own account, whose rows the rankings leave out.
  virtual BackendResult GetOperatorNickname() = 0;

  // --- Accounts ---
  /// Signs in with the games sign-in id token; keeps the answer's access and refresh tokens.
  virtual BackendResult AuthorizeFederation(const std::string& idToken, const std::string& federation,
                                            const std::string& etc) = 0;
  virtual BackendResult CheckAccessToken() = 0;
  virtual BackendResult RefreshAccessToken() = 0;
  virtual void SignOut() = 0;
  /// "row" with "inDate", "nickname", "federationId".
  virtual BackendResult GetAccount() = 0;
  /// Success when the nickname is free and valid; "409" when taken, "400" when invalid.
  virtual BackendResult CheckNicknameFree(const std::string& nickname) = 0;
  virtual BackendResult SetNickname(const std::string& nickname) = 0;

  // --- Charts ---
  /// "rows" of {"chartName", "selectedChartFileId", "old"}.
  virtual BackendResult GetChartList() = 0;
  /// The chart file's JSON as its returned value.
  virtual BackendResult GetChartFile(const std::string& fileId) = 0;

  // --- Player tables ---
  /// The signed-in player's rows of the table: "rows", each with "inDate" and the stored columns.
  virtual BackendResult ReadOwnRows(const std::string& table, int limit = 10) = 0;
  /// Rows of the table owned by the given player, as far as the caller may read them.
  virtual BackendResult ReadRowsOf(const std::string& table, const std::string& ownerInDate, int limit = 10) = 0;
  virtual BackendResult Insert(const std::string& table, const Param& param) = 0;
  /// Merges the named columns into the caller's row; other columns stay.
  virtual BackendResult Update(const std::string& table, const std::string& inDate, const Param& param) = 0;
  /// All or nothing: either every write happens or none. "putItem" answers hold the new stamps.
  virtual BackendResult WriteTables(const std::vector<TableWrite>& writes) = 0;
  /// "Responses": one row map per read that found its row, in order; a read whose row does not exist adds none.
  virtual BackendResult ReadTables(const std::vector<TableRead>& reads) = 0;
  /// A page of a public table with each row's owner nickname: "rows" and "LastEvaluatedKey" ("" at the end).
  /// A limit of 0 or less asks for the service's own page size.
  virtual BackendResult ReadPublicRows(const std::string& table, int limit = 10, const std::string& startKey = "") = 0;

  // --- Logs and push ---
  virtual BackendResult InsertLog(const std::string& type, const Param& param) = 0;
  /// The device's push token text.
  virtual std::string DevicePushToken() = 0;
  virtual BackendResult RegisterPushToken(const std::string& token) = 0;
  virtual BackendResult RemovePushToken() = 0;

  // --- Post box, notices and events ---
  /// "fromAdmin": the mails waiting for the player, newest first.
  virtual BackendResult ListPosts() = 0;
  virtual BackendResult ClaimPost(const std::string& postInDate) = 0;
  virtual BackendResult ClaimAllPosts() = 0;
  /// A page of notices: "rows" and "LastEvaluatedKey".
  virtual BackendResult ListNotices(int limit = 10, const std::string& startKey = "") = 0;
  virtual BackendResult ListEvents(int limit = 10, const std::string& startKey = "") = 0;

  // --- Chat ---
  /// "rows" of {"alias", "serverHostName", "serverPort", "uuid", "joinedUserCount", "maxUserCount"}.
  virtual BackendResult GetChannelList() = 0;
  /// Joins the public channel; whatever the answer, a MemberList event with its outcome follows at the next poll.
  virtual BackendResult JoinChannel(const std::string& host, unsigned short port, const std::string& uuid) = 0;
  virtual BackendResult LeaveChannel() = 0;
  /// Sends a line to the joined channel. A sender who repeats lines is refused for a while ("403",
  /// "ChatBanned"), and is told at the next poll by a failed ChatLine of kChatBanned with the block message.
  virtual BackendResult ChatToChannel(const std::string& message) = 0;
  /// The events since the last poll, in order.
  virtual std::vector<ChatEvent> PollChat() = 0;
  /// Switches the word filter of the lines this client receives: a listed word reads as one '*' a character.
  virtual BackendResult SetChatFilter(bool /*on*/) { return BackendResult::Fail("501", "NotImplemented", "no word filter"); }
  /// The message told to this client while it is blocked for repeating lines.
  virtual BackendResult SetChatBlockMessage(const std::string& /*message*/) {
    return BackendResult::Fail("501", "NotImplemented", "no repeat blocking");
  }
  /// A line to one player, delivered as a Whisper event at that player's next poll while joined to a
  /// channel; "404" when no player has the nickname. Repeats are blocked as in ChatToChannel.
  virtual BackendResult WhisperToPlayer(const std::string& /*nickname*/, const std::string& /*message*/) {
    return BackendResult::Fail("501", "NotImplemented", "no whispers");
  }
};

}  // namespace backend
