// The embedded backend's post box, notices, events, chat channels and operator tools.
#include <algorithm>
#include <set>

#include "backend/AccountRules.h"
#include "backend/ChatRules.h"
#include "backend/LocalBackend.h"
#include "backend/TextRules.h"
#include "backend/TypedValue.h"

namespace backend {

using nlohmann::json;

namespace {
// The cast drops the fraction of a second, so 12.9 s after the epoch gives 12. Expiry, event ends
// and chat blocks are all compared in these whole seconds.
long long Epoch(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}
// Takes the message from the connection's last error, so it has to be built before another call on
// the same connection, such as Rollback, can replace that error.
BackendResult DbError(const SqliteDatabase& db) {
  return BackendResult::Fail("500", "DatabaseError", "the backend store failed: " + db.LastError());
}

// Binds the account, the current epoch second and the account again. A NULL recipient addresses
// every player, which is why receipt is recorded per account in post_received and not on the post
// itself. The comparison is strict: a mail whose expiration equals the current second is no longer
// shown.
const char* kVisiblePosts =
    "SELECT p.in_date, p.item_type, p.item_count, p.title, p.content, p.expiration FROM post p "
    "WHERE (p.recipient IS NULL OR p.recipient = ?) AND p.expiration > ? "
    "AND NOT EXISTS (SELECT 1 FROM post_received r WHERE r.post = p.in_date AND r.account = ?) "
    "ORDER BY p.in_date DESC";

// A whisper is a line whose channel is its recipient's box: no channel uuid starts with '@'.
std::string WhisperBox(const std::string& account) { return "@" + account; }

// Reads the columns by position, in the order kVisiblePosts selects them, so the two must change
// together. The count is passed on as text under "N", and the expiration, stored as epoch seconds,
// becomes an ISO date.
json PostJson(const SqlRow& r) {
  return {{"inDate", TypedText(r.Text(0))},
          {"item", {{"M", {{"Type", TypedText(r.Text(1))}}}}},
          {"itemCount", {{"N", r.Text(2)}}},
          {"title", TypedText(r.Text(3))},
          {"content", TypedText(r.Text(4))},
          {"expirationDate",
           TypedText(LocalBackend::IsoTime(std::chrono::system_clock::time_point(std::chrono::seconds(r.Int(5)))))}};
}
}  // namespace

// --- Post box --------------------------------------------------------------------------------------

BackendResult LocalBackend::ListPosts() {
  return Authed("ListPosts", [&](const std::string& me) -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run(kVisiblePosts, {me, int64_t(Epoch(Now())), me}, &rows)) return DbError(db_);
    json mails = json::array();
    for (const auto& r : rows) mails.push_back(PostJson(r));
    return BackendResult::Ok({{"fromAdmin", mails}});
  });
}

BackendResult LocalBackend::ClaimPost(const std::string& postInDate) {
  if (HoldsNul({postInDate})) return NulRefused();
  return Authed("ClaimPost", [&](const std::string& me) -> BackendResult {
    std::vector<SqlRow> rows;
    // Searching the visible mails, instead of inserting a receipt for whatever stamp was given,
    // makes a mail that is expired, addressed to someone else or already received end in the same
    // 404 as an unknown one.
    if (!db_.Run(kVisiblePosts, {me, int64_t(Epoch(Now())), me}, &rows)) return DbError(db_);
    for (const auto& r : rows) {
      if (r.Text(0) != postInDate) continue;
      // The insert itself decides who gets the item: an ignored duplicate changes no row, and the
      // item is handed out only when Changes() reports a new receipt.
      if (!db_.Run("INSERT OR IGNORE INTO post_received(post, account) VALUES (?, ?)", {postInDate, me}))
        return DbError(db_);
      if (db_.Changes() == 0) break;  // received by a concurrent call of this player
      return BackendResult::Ok({{"postItems", json::array({PostJson(r)})}});
    }
    return BackendResult::Fail("404", "NotFound", "no such mail waiting");
  });
}

BackendResult LocalBackend::ClaimAllPosts() {
  return Authed("ClaimAllPosts", [&](const std::string& me) -> BackendResult {
    // The receipts are written in one transaction, so a failure halfway leaves every mail still
    // waiting, and the items are answered only once the commit has succeeded. Each early return
    // inside must roll back first, or the connection would stay in an open transaction for the
    // next call.
    if (!db_.Begin()) return DbError(db_);
    std::vector<SqlRow> rows;
    if (!db_.Run(kVisiblePosts, {me, int64_t(Epoch(Now())), me}, &rows)) {
      // The error is captured before Rollback, which is itself a call on this connection and could
      // change LastError().
      BackendResult failed = DbError(db_);
      db_.Rollback();
      return failed;
    }
    json items = json::array();
    for (const auto& r : rows) {
      if (!db_.Run("INSERT OR IGNORE INTO post_received(post, account) VALUES (?, ?)", {r.Text(0), me})) {
        BackendResult failed = DbError(db_);
        db_.Rollback();
        return failed;
      }
      items.push_back(PostJson(r));
    }
    if (!db_.Commit()) {
      BackendResult failed = DbError(db_);
      db_.Rollback();
      return failed;
    }
    // Tested after the commit, so that the transaction is closed on this path too.
    if (items.empty()) return BackendResult::Fail("404", "NotFound", "no mail waiting");
    return BackendResult::Ok({{"postItems", items}});
  });
}

// --- Notices and events (newest first; the page key is the last row's stamp) ----------------------

BackendResult LocalBackend::ListNotices(int limit, const std::string& startKey) {
  if (HoldsNul({startKey})) return NulRefused();
  return Authed("ListNotices", [&](const std::string&) -> BackendResult {
    // A limit of 0 or less means the default page of 10.
    int n = limit > 0 ? limit : 10;
    // The start key is bound twice: when empty it switches the condition off and the page starts
    // at the newest notice, otherwise only strictly older stamps match, so the last row of the
    // previous page is not repeated. One row more than the page is asked for, 11 for a page of 10;
    // if it comes back, there is more to read.
    return Page(
        "SELECT in_date, title, content, posting_date FROM notice WHERE (? = '' OR in_date < ?) "
        "ORDER BY in_date DESC LIMIT ?",
        {startKey, startKey, int64_t(n) + 1}, n, [](const SqlRow& r) {
          return json{{"inDate", TypedText(r.Text(0))},
                      {"title", TypedText(r.Text(1))},
                      {"content", TypedText(r.Text(2))},
                      {"postingDate", TypedText(r.Text(3))}};
        });
  });
}

BackendResult LocalBackend::ListEvents(int limit, const std::string& startKey) {
  if (HoldsNul({startKey})) return NulRefused();
  return Authed("ListEvents", [&](const std::string&) -> BackendResult {
    int n = limit > 0 ? limit : 10;
    // Pages like ListNotices, but leaves out events that have ended. The start is not tested, so
    // an event that is still to come is listed as well. The limit is widened to 64 bits before 1
    // is added, so even the largest int does not overflow.
    return Page(
        "SELECT in_date, title, content, start_date, end_date FROM event WHERE (? = '' OR in_date < ?) "
        "AND end_epoch > ? ORDER BY in_date DESC LIMIT ?",
        {startKey, startKey, int64_t(Epoch(Now())), int64_t(n) + 1}, n, [](const SqlRow& r) {
          return json{{"inDate", TypedText(r.Text(0))},
                      {"title", TypedText(r.Text(1))},
                      {"content", TypedText(r.Text(2))},
                      {"startDate", TypedText(r.Text(3))},
                      {"endDate", TypedText(r.Text(4))}};
        });
  });
}

// --- Chat: lines are rows of the shared file, so every client of it sees them at its next poll ------

// Channel membership of this process: the clients of one file meet through its path in the shared state.
int LocalBackend::JoinedCount(const std::string& key) {
  // Uses find and not operator[], so asking about a channel nobody has joined does not leave an
  // empty entry in the shared map.
  std::lock_guard lock(shared_->mutex);
  auto it = shared_->joined.find(key);
  return it == shared_->joined.end() ? 0 : it->second;
}

// A missing key starts at 0 through operator[], and an entry that falls to 0 is erased: two joins
// and two leaves go 1, 2, 1, gone. The reference n is dead after the erase and must not be used
// below it.
void LocalBackend::AddMember(const std::string& key, int delta) {
  std::lock_guard lock(shared_->mutex);
  int& n = shared_->joined[key];
  n += delta;
  if (n <= 0) shared_->joined.erase(key);
}

// The queue has its own mutex because it is touched off the worker too: PollChat drains it and
// JoinChannel adds its last event after the worker's part has returned.
void LocalBackend::PushChatEvent(ChatEvent event) {
  std::lock_guard lock(chatMutex_);
  chatEvents_.push_back(std::move(event));
}

BackendResult LocalBackend::GetChannelList() {
  return Authed("GetChannelList", [&](const std::string&) -> BackendResult {
    std::vector<SqlRow> rows;
    // The user limit comes from the database, but the joined count from the process's shared
    // state, so clients of other processes on the same file are not counted.
    if (!db_.Run("SELECT uuid, alias, max_users FROM channel ORDER BY uuid", {}, &rows)) return DbError(db_);
    json list = json::array();
    for (const auto& r : rows)
      list.push_back({{"alias", r.Text(1)},
                      {"serverHostName", "localhost"},
                      {"serverPort", "0"},
                      {"uuid", r.Text(0)},
                      {"joinedUserCount", JoinedCount(DatabasePath() + "#" + r.Text(0))},
                      {"maxUserCount", r.Int(2)}});
    return BackendResult::Ok({{"rows", list}});
  });
}

// The host and port are ignored; the uuid alone picks the channel. A successful join queues a Join
// event from inside the call and then a MemberList event.
BackendResult LocalBackend::JoinChannel(const std::string&, unsigned short, const std::string& uuid) {
  if (HoldsNul({uuid})) return NulRefused();
  BackendResult result = Authed("JoinChannel", [&](const std::string& me) -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT max_users FROM channel WHERE uuid = ?", {uuid}, &rows)) return DbError(db_);
    if (rows.empty()) return BackendResult::Fail("404", "NotFound", "no such channel");
    std::string key = DatabasePath() + "#" + uuid;
    // Joining the channel one is already in skips the limit and both membership changes. With a
    // limit of 2 and two clients in, either of them may join again and the count stays 2.
    if (channel_ != uuid && JoinedCount(key) >= rows[0].Int(0))
      return BackendResult::Fail("429", "ChannelFull", "the channel is full");
    // Moving to another channel gives up the old place before the new one is taken, so a client
    // counts in one channel at a time. Both steps compare with the old channel_, so they must come
    // before it is overwritten.
    if (!channel_.empty() && channel_ != uuid) AddMember(DatabasePath() + "#" + channel_, -1);
    if (channel_ != uuid) AddMember(key, +1);
    channel_ = uuid;
    // Reading starts after the newest line in the whole table: if its id is 57, the next poll asks
    // for ids above 57 and older lines are not delivered. COALESCE gives 0 for an empty table.
    std::vector<SqlRow> last;
    db_.Run("SELECT COALESCE(MAX(id), 0) FROM chat_line", {}, &last);
    lastLine_ = last.empty() ? 0 : last[0].Int(0);
    PushChatEvent({ChatEvent::Kind::Join, true, true, uuid, Nickname(me), ""});
    return BackendResult::Ok({{"channel", uuid}});
  });
  // Queued for a failed join as well, carrying the failure's message, so a client that only
  // watches its chat events still learns the outcome.
  PushChatEvent({ChatEvent::Kind::MemberList, result.isSuccess, true, uuid, "", result.message});
  return result;
}

BackendResult LocalBackend::LeaveChannel() {
  // Goes through Call and not Authed, so a client can leave without a live access token. With no
  // channel joined it succeeds and queues no event.
  return Call("LeaveChannel", [&]() -> BackendResult {
    if (channel_.empty()) return BackendResult::Ok();
    // The count and the event both need the channel's uuid, so channel_ is cleared last.
    AddMember(DatabasePath() + "#" + channel_, -1);
    PushChatEvent({ChatEvent::Kind::Leave, true, true, channel_, "", ""});
    channel_.clear();
    return BackendResult::Ok();
  });
}

// Lines are refused, not cut: the same rule for a channel line and a whisper.
BackendResult LocalBackend::WriteChatLine(const std::string& me, const char* kind, const std::string& to,
                                          const std::string& message) {
  // A line refused here returns before RefuseRepeat, so it is not remembered and does not count
  // towards a block.
  if (auto refused = RefuseChatLine(message)) return *refused;
  if (RefuseRepeat(me, message)) return ChatBanned(chatBlockMessage_);
  // The sender is stored by nickname, not by account stamp; CollectChatLines later compares that
  // text to find a client's own lines.
  if (!db_.Run("INSERT INTO chat_line(channel, kind, sender, message, at) VALUES (?, ?, ?, ?, ?)",
               {to, std::string(kind), Nickname(me), message, IsoTime(Now())}))
    return DbError(db_);
  return BackendResult::Ok(json::object(), "204");
}

// The check also records: an accepted line is added to recentLines_, so it must run once per line
// sent. A line sent during a block is refused without moving chatBlockedUntil_, so trying again
// does not lengthen the block, and a line in the very second the block ends is no longer held by
// it.
bool LocalBackend::RefuseRepeat(const std::string& me, const std::string& message) {
  const long long now = Epoch(Now());
  bool refused = now < chatBlockedUntil_;
  if (!refused) {
    refused = StartsChatBlock(recentLines_, now, message);
    if (refused) {
      chatBlockedUntil_ = now + kChatBlockSeconds;
      recentLines_.clear();  // after the block the sender starts afresh
    } else {
      recentLines_.push_back({now, message});
      // At most kChatBurstLines - 1 lines are kept, because the next line is judged together with
      // them. Were the burst 3, the third accepted line would push out the oldest and leave 2,
      // which with the new line make 3 again.
      if (recentLines_.size() >= size_t(kChatBurstLines)) recentLines_.erase(recentLines_.begin());
    }
  }
  if (refused) {
    CollectChatLines();  // the lines before the refusal reach the sender before it
    // This event goes straight into the client's own queue and no row is written to chat_line, so
    // other clients do not see the refused line.
    ChatEvent told{ChatEvent::Kind::ChatLine, false, true, channel_, Nickname(me), chatBlockMessage_};
    told.errorCategory = told.errorDetail = ChatEvent::kChatBanned;
    PushChatEvent(std::move(told));
  }
  return refused;
}

BackendResult LocalBackend::ChatToChannel(const std::string& message) {
  if (HoldsNul({message})) return NulRefused();
  return Authed("ChatToChannel", [&](const std::string& me) -> BackendResult {
    // Tested inside the body because channel_ belongs to the worker thread.
    if (channel_.empty()) return BackendResult::Fail("400", "NotJoined", "no channel joined");
    return WriteChatLine(me, "chat", channel_, message);
  });
}

// The nickname is resolved to the account, and the line goes to that account's box whatever
// channel the recipient is in. The sender needs no channel. Whispers and channel lines share one
// repeat check, so the same text sent both ways counts together.
BackendResult LocalBackend::WhisperToPlayer(const std::string& nickname, const std::string& message) {
  if (HoldsNul({nickname, message})) return NulRefused();
  return Authed("WhisperToPlayer", [&](const std::string& me) -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT in_date FROM account WHERE nickname = ?", {nickname}, &rows)) return DbError(db_);
    if (rows.empty()) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
    return WriteChatLine(me, "whisper", WhisperBox(rows[0].Text(0)), message);
  });
}

BackendResult LocalBackend::SetChatFilter(bool on) {
  // Set on the worker, which also reads it while collecting lines. The filter is applied at
  // collection, so events already queued keep the text they have.
  return Call("SetChatFilter", [&]() -> BackendResult {
    chatFilter_ = on;
    return BackendResult::Ok();
  });
}

BackendResult LocalBackend::SetChatBlockMessage(const std::string& message) {
  if (HoldsNul({message})) return NulRefused();
  return Call("SetChatBlockMessage", [&]() -> BackendResult {
    // An empty text is refused and the previous message stays. The message is used twice for a
    // refused line: in the answer of the sending call and in the failed chat event.
    if (message.empty()) return BackendResult::Fail("400", "BadParameter", "the block message is empty");
    chatBlockMessage_ = message;
    return BackendResult::Ok();
  });
}

// Channel lines, the operator's lines to every channel (no channel) and whispers to this account.
BackendResult LocalBackend::CollectChatLines() {
  // Without a channel nothing is read and lastLine_ stays put; the next JoinChannel moves it to
  // the end of the table.
  if (channel_.empty()) return BackendResult::Ok();
  std::vector<SqlRow> rows;
  if (!db_.Run("SELECT id, kind, sender, message, channel FROM chat_line WHERE id > ? AND "
               "(channel = ? OR channel IS NULL OR channel = ?) ORDER BY id",
               {int64_t(lastLine_), channel_, WhisperBox(account_)}, &rows))
    return DbError(db_);
  std::string myName = account_.empty() ? "" : Nickname(account_);
  for (const auto& r : rows) {
    // The rows come in rising id order, so lastLine_ ends at the highest one and no line is
    // delivered twice. Starting from 57 with rows 58 and 61, it ends at 61; 59 and 60 were for
    // others and are not looked at again.
    lastLine_ = r.Int(0);
    ChatEvent e;
    std::string kind = r.Text(1);
    // A kind that matches none of the names, "chat" among them, is shown as an ordinary chat line.
    e.kind = kind == "notification" ? ChatEvent::Kind::Notification
             : kind == "global"     ? ChatEvent::Kind::GlobalMessage
             : kind == "whisper"    ? ChatEvent::Kind::Whisper
                                    : ChatEvent::Kind::ChatLine;
    e.sender = r.Text(2);
    // Only text written by players goes through the word filter; notifications and global messages
    // are shown as they were written.
    const bool fromPlayer = e.kind == ChatEvent::Kind::ChatLine || e.kind == ChatEvent::Kind::Whisper;
    e.message = chatFilter_ && fromPlayer ? FilterChatWords(r.Text(3)) : r.Text(3);
    // An operator's line has no channel and a whisper has its recipient's box there, so both are
    // reported under the joined channel and the box key stays internal.
    e.channel = r.IsNull(4) || e.kind == ChatEvent::Kind::Whisper ? channel_ : r.Text(4);
    // Without the test for an empty name, a client that has no nickname yet would take any line
    // with an empty sender for its own.
    e.own = !myName.empty() && e.sender == myName;
    PushChatEvent(std::move(e));
  }
  return BackendResult::Ok();
}

// The result of the collection is dropped on purpose of the return type: events queued earlier are
// handed out even if reading new lines failed. The lock is taken only after Call returns, because
// collecting pushes events under the same mutex and holding it while waiting for the worker would
// deadlock.
std::vector<ChatEvent> LocalBackend::PollChat() {
  Call("PollChat", [&]() -> BackendResult { return CollectChatLines(); });
  std::lock_guard lock(chatMutex_);
  std::vector<ChatEvent> out(chatEvents_.begin(), chatEvents_.end());
  chatEvents_.clear();
  return out;
}

// --- Operator tools --------------------------------------------------------------------------------

BackendResult LocalBackend::AdminPostMail(const std::string& nickname, const std::string& itemType,
                                          long long itemCount, const std::string& title, const std::string& content,
                                          int expireDays) {
  if (HoldsNul({nickname, itemType, title, content})) return NulRefused();
  return Call("AdminPostMail", [&]() -> BackendResult {
    // Stays NULL when no nickname is given, which kVisiblePosts reads as a mail for every player.
    // An unknown nickname must therefore fail with 404 and not fall through to this value.
    SqlValue recipient = nullptr;
    if (!nickname.empty()) {
      std::vector<SqlRow> rows;
      if (!db_.Run("SELECT in_date FROM account WHERE nickname = ?", {nickname}, &rows)) return DbError(db_);
      if (rows.empty()) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
      recipient = rows[0].Text(0);
    }
    if (itemCount <= 0 || expireDays <= 0 || expireDays > kMaxMailDays)
      return BackendResult::Fail("400", "BadParameter",
                                 "the amount must be positive and the days 1 to " + std::to_string(kMaxMailDays));
    std::string stamp = NewStamp();
    // The expiration is kept as epoch seconds, the form kVisiblePosts compares: 7 days add 604800.
    // The days are widened to 64 bits before the multiplication, so the product is not bound by
    // the range of int.
    if (!db_.Run("INSERT INTO post(in_date, recipient, item_type, item_count, title, content, expiration) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {stamp, recipient, itemType, int64_t(itemCount), title, content,
                  int64_t(Epoch(Now()) + int64_t(expireDays) * 86400)}))
      return DbError(db_);
    return BackendResult::Ok({{"inDate", stamp}}, "201");
  });
}

BackendResult LocalBackend::AdminPostNotice(const std::string& title, const std::string& content) {
  if (HoldsNul({title, content})) return NulRefused();
  return Call("AdminPostNotice", [&]() -> BackendResult {
    // The stamp is the key that ListNotices sorts and pages by; the posting date is stored beside
    // it for display.
    std::string stamp = NewStamp();
    if (!db_.Run("INSERT INTO notice(in_date, title, content, posting_date) VALUES (?, ?, ?, ?)",
                 {stamp, title, content, IsoTime(Now())}))
      return DbError(db_);
    return BackendResult::Ok({{"inDate", stamp}}, "201");
  });
}

BackendResult LocalBackend::AdminPostEvent(const std::string& title, const std::string& content,
                                           const std::string& startDate, const std::string& endDate) {
  if (HoldsNul({title, content, startDate, endDate})) return NulRefused();
  return Call("AdminPostEvent", [&]() -> BackendResult {
    auto start = startDate.empty() ? std::optional(Now()) : ParseIsoTime(startDate);
    auto end = ParseIsoTime(endDate);
    // An end equal to the start is refused too, so a stored event lasts longer than no time at
    // all.
    if (!start || !end || *end <= *start)
      return BackendResult::Fail("400", "BadParameter", "the dates are not valid or end before they start");
    std::string stamp = NewStamp();
    // The end is stored twice: as text to show and as epoch seconds for the comparison in
    // ListEvents. Both dates are written back through IsoTime, so the stored form does not depend
    // on how they were typed.
    if (!db_.Run("INSERT INTO event(in_date, title, content, start_date, end_date, end_epoch) VALUES (?, ?, ?, ?, ?, ?)",
                 {stamp, title, content, IsoTime(*start), IsoTime(*end), int64_t(Epoch(*end))}))
      return DbError(db_);
    return BackendResult::Ok({{"inDate", stamp}}, "201");
  });
}

BackendResult LocalBackend::AdminBlockAccount(const std::string& nickname, const std::string& reason,
                                              const std::string& period, long long seconds) {
  if (HoldsNul({nickname, reason, period})) return NulRefused();
  return Call("AdminBlockAccount", [&]() -> BackendResult {
    if (reason.empty()) return BackendResult::Fail("400", "BadParameter", "a block needs a reason");
    std::optional<long long> end = BlockEnd(Epoch(Now()), seconds);
    // No end becomes NULL, which together with a reason means a block without an end in
    // AdminListAccounts.
    SqlValue until = end ? SqlValue(int64_t(*end)) : SqlValue(nullptr);
    if (!db_.Run("UPDATE account SET block_reason = ?, block_period = ?, block_until = ? WHERE nickname = ?",
                 {reason, period, until, nickname}))
      return DbError(db_);
    // Changes() must be read before the next statement replaces its count. SQLite counts the rows
    // the WHERE matched, even when the values stay the same, so blocking a blocked player again is
    // no 404.
    if (db_.Changes() == 0) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
    // A blocked player's sessions end at once.
    db_.Run("DELETE FROM session WHERE account IN (SELECT in_date FROM account WHERE nickname = ?)", {nickname});
    return BackendResult::Ok(json::object(), "204");
  });
}

BackendResult LocalBackend::AdminListAccounts() {
  return Call("AdminListAccounts", [&]() -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT in_date, nickname, block_reason, block_until FROM account ORDER BY in_date", {}, &rows))
      return DbError(db_);
    // Read once, so every account in the list is judged at the same moment.
    long long now = Epoch(Now());
    json list = json::array();
    for (const auto& r : rows) {
      long long until = std::min(r.Int(3), int64_t(kLatestBlock));  // a date the clock can hold
      // A reason marks the block; without one the account is free whatever the other columns hold.
      // With a reason, a NULL end or one of 0 or less never runs out. At second 1000, an end of
      // 1500 still blocks and an end of 1000 does not.
      bool blocked = !r.IsNull(2) && (r.IsNull(3) || until <= 0 || until > now);
      list.push_back({{"inDate", r.Text(0)},
                      {"nickname", r.IsNull(1) ? json() : json(r.Text(1))},
                      {"blocked", blocked},
                      {"blockUntil", blocked && until > 0 ? IsoTime(std::chrono::system_clock::time_point(
                                                                std::chrono::seconds(until)))
                                                          : ""}});
    }
    return BackendResult::Ok({{"rows", list}});
  });
}

BackendResult LocalBackend::AdminReadPlayerRows(const std::string& nickname) {
  if (HoldsNul({nickname})) return NulRefused();
  return Call("AdminReadPlayerRows", [&]() -> BackendResult {
    std::vector<SqlRow> account;
    if (!db_.Run("SELECT in_date FROM account WHERE nickname = ?", {nickname}, &account)) return DbError(db_);
    if (account.empty()) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
    std::vector<SqlRow> rows;
    // RowJson expects in_date and owner as the first two columns, so the table name is added
    // behind them.
    if (!db_.Run("SELECT in_date, owner, tbl FROM row_data WHERE owner = ? ORDER BY tbl, in_date", {account[0].Text(0)},
                 &rows))
      return DbError(db_);
    json list = json::array();
    for (const auto& r : rows) list.push_back({{"table", r.Text(2)}, {"row", RowJson(r)}});
    return BackendResult::Ok({{"rows", list}});
  });
}

// Clearing the reason is what lifts the block. The sessions deleted by AdminBlockAccount are not
// brought back. An account that was not blocked also answers 204, since its row still matches.
BackendResult LocalBackend::AdminUnblockAccount(const std::string& nickname) {
  if (HoldsNul({nickname})) return NulRefused();
  return Call("AdminUnblockAccount", [&]() -> BackendResult {
    if (!db_.Run("UPDATE account SET block_reason = NULL, block_period = NULL, block_until = NULL WHERE nickname = ?",
                 {nickname}))
      return DbError(db_);
    if (db_.Changes() == 0) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
    return BackendResult::Ok(json::object(), "204");
  });
}

BackendResult LocalBackend::AdminSetSetting(const std::string& key, const std::string& value) {
  if (HoldsNul({key, value})) return NulRefused();
  return Call("AdminSetSetting", [&]() -> BackendResult {
    // Only listed keys are stored, so a mistyped one is reported and does not become a row nobody
    // asked for. A new setting has to be added here and to the message below.
    static const std::set<std::string> known = {"serverStatus", "version", "paymentAnswer", "operatorNickname"};
    if (!known.count(key))
      return BackendResult::Fail("400", "BadParameter",
                                 "settings are serverStatus, version, paymentAnswer and operatorNickname");
    // The first write of a key inserts its row and later ones replace the value, so each key keeps
    // a single row.
    if (!db_.Run("INSERT INTO setting(key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 {key, value}))
      return DbError(db_);
    return BackendResult::Ok(json::object(), "204");
  });
}

BackendResult LocalBackend::AdminNotify(const std::string& subject, const std::string& message) {
  if (HoldsNul({subject, message})) return NulRefused();
  return Call("AdminNotify", [&]() -> BackendResult {
    // The NULL channel is what CollectChatLines matches for every joined client, and the subject
    // takes the sender's place. A client that joins later starts after this line and does not
    // receive it.
    if (!db_.Run("INSERT INTO chat_line(channel, kind, sender, message, at) VALUES (NULL, 'notification', ?, ?, ?)",
                 {subject, message, IsoTime(Now())}))
      return DbError(db_);
    return BackendResult::Ok(json::object(), "204");
  });
}

}  // namespace backend
