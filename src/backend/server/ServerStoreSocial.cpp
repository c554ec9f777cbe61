// The shared server's post box, notices, events, chat channels and operator calls.
#include <algorithm>
#include <set>
#include <utility>

#include "backend/AccountRules.h"
#include "backend/ChatRules.h"
#include "backend/TypedValue.h"
#include "backend/UtcTime.h"
#include "backend/remote/WireFormat.h"
#include "backend/server/ServerStore.h"
#include "engine/DateTimeText.h"

namespace backend::server {

using nlohmann::json;

namespace {
// Takes a failed result. Where several statements ran before the check, the caller passes the one
// whose error explains the failure.
BackendResult DbError(const PgResult& r) {
  return BackendResult::Fail("500", "DatabaseError", "the backend store failed: " + r.error);
}
// Seconds are converted to the clock's own tick, so where that is a nanosecond an epoch above
// about 9.2 billion overflows. Stored values that may be that large have to be capped before they
// come here, as AdminListAccounts does.
std::string IsoAt(long long epoch) {
  return FormatUtcTime(std::chrono::system_clock::time_point(std::chrono::seconds(epoch)));
}
// The cast drops the fraction of a second: 1000.9 seconds after the epoch gives 1000.
long long EpochOf(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// The posts account $1 can still claim at time $2, shared by the list and both claims so that they
// agree on what is waiting. A post without a recipient is for everyone; receipts are kept per
// account, so one player's claim leaves it waiting for the others. A post whose expiration equals
// $2 is already gone. PostJson reads these columns by position, so the two change together.
const char* kVisiblePosts =
    "SELECT p.in_date, p.item_type, p.item_count, p.title, p.content, p.expiration FROM post p "
    "WHERE (p.recipient IS NULL OR p.recipient = $1) AND p.expiration > $2 "
    "AND NOT EXISTS (SELECT 1 FROM post_received r WHERE r.post = p.in_date AND r.account = $1) "
    "ORDER BY p.in_date DESC";

// The transaction lock that stores chat lines one at a time across every process.
constexpr long long kChatOrderLock = 0x6867'6368'6174;

// Counted in bytes, not characters: an id of 128 bytes is accepted and one of 129 refused. It
// bounds what a client can make the server store for a request.
constexpr size_t kMaxRequestIdBytes = 128;

BackendResult NoAccount() { return BackendResult::Fail("404", "NotFound", "no account"); }

// The lines account $1 receives: those of its channel and of every channel (no channel, no recipient),
// and whispers to it (a recipient, no channel).
const char* const kVisibleLines =
    "(recipient IS NULL AND (channel IS NULL OR channel = (SELECT channel FROM channel_member WHERE account = $1))) "
    "OR recipient = $1";

// Rows of (said, message), newest first, as the lines a sender said; a line stored without its time
// counts as long ago.
std::vector<SaidLine> OldestFirst(const PgResult& said) {
  std::vector<SaidLine> lines;
  // The index is unsigned, so it is tested before it is lowered: three rows are read as 2, 1, 0,
  // and an empty result runs no step.
  for (size_t i = said.rows.size(); i-- > 0;) lines.push_back({said.Int(i, 0), said.Text(i, 1)});
  return lines;
}

// Needs a row of kVisiblePosts, with its columns in that order. The item count goes out as text
// under N, and the expiration is turned from epoch seconds into UTC text.
json PostJson(const PgResult& r, size_t i) {
  return {{"inDate", TypedText(r.Text(i, 0))},
          {"item", {{"M", {{"Type", TypedText(r.Text(i, 1))}}}}},
          {"itemCount", {{"N", r.Text(i, 2)}}},
          {"title", TypedText(r.Text(i, 3))},
          {"content", TypedText(r.Text(i, 4))},
          {"expirationDate", TypedText(IsoAt(r.Int(i, 5)))}};
}
}  // namespace

// --- Post box --------------------------------------------------------------------------------------

BackendResult ServerStore::ListPosts(const std::string& me) {
  // An empty post box is a success with an empty array here, while a claim that finds nothing
  // answers 404.
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run(kVisiblePosts, {me, Num(Epoch())});
    if (!r.ok) return DbError(r);
    json mails = json::array();
    for (size_t i = 0; i < r.rows.size(); ++i) mails.push_back(PostJson(r, i));
    return BackendResult::Ok({{"fromAdmin", mails}});
  });
}

// The nesting matters: the transaction is outermost, so the receipt and the remembered answer are
// committed together. A player whose answer was lost can send the same request id again and get
// the same item back instead of a 404.
BackendResult ServerStore::ClaimPost(const std::string& me, const std::string& postInDate,
                                     const std::string& requestId) {
  return WithDb([&](PgConnection& db) {
    return Atomically(db, [&] { return Remembered(db, me, requestId, [&] { return ClaimPostIn(db, me, postInDate); }); });
  });
}

BackendResult ServerStore::ClaimAllPosts(const std::string& me, const std::string& requestId) {
  return WithDb([&](PgConnection& db) {
    return Atomically(db, [&] { return Remembered(db, me, requestId, [&] { return ClaimAllPostsIn(db, me); }); });
  });
}

BackendResult ServerStore::ClaimPostIn(PgConnection& db, const std::string& me, const std::string& postInDate) {
  // The post is looked up through the visible list, not by its stamp alone, so an expired post,
  // another player's post or one already received ends in the same 404.
  PgResult r = db.Run(kVisiblePosts, {me, Num(Epoch())});
  if (!r.ok) return DbError(r);
  for (size_t i = 0; i < r.rows.size(); ++i) {
    if (r.Text(i, 0) != postInDate) continue;
    // A second device of the player claiming at once finds the receipt there and gets nothing.
    PgResult got = db.Run("INSERT INTO post_received(post, account) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                          {postInDate, me});
    if (!got.ok) return DbError(got);
    // No row inserted means the receipt was there already, written after the list above was read.
    // Leaving the loop gives the 404, so the item is handed out once.
    if (got.affected == 0) break;
    return BackendResult::Ok({{"postItems", json::array({PostJson(r, i)})}});
  }
  return BackendResult::Fail("404", "NotFound", "no such mail waiting");
}

// Writes one receipt per visible post and returns the posts whose receipt this call inserted. With
// three posts visible and one claimed meanwhile by another device, two come back. The receipts
// depend on the caller's transaction: a store failure at the third post returns an error although
// two receipts were already written in it.
BackendResult ServerStore::ClaimAllPostsIn(PgConnection& db, const std::string& me) {
  PgResult r = db.Run(kVisiblePosts, {me, Num(Epoch())});
  if (!r.ok) return DbError(r);
  json items = json::array();
  for (size_t i = 0; i < r.rows.size(); ++i) {
    PgResult got = db.Run("INSERT INTO post_received(post, account) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                          {r.Text(i, 0), me});
    if (!got.ok) return DbError(got);
    if (got.affected > 0) items.push_back(PostJson(r, i));
  }
  // Nothing claimed is a failure, so Remembered does not keep it, and the same request id can
  // still claim mail that arrives later.
  if (items.empty()) return BackendResult::Fail("404", "NotFound", "no mail waiting");
  return BackendResult::Ok({{"postItems", items}});
}

// Only a success is kept: a failed call changed nothing, so running it again answers as truly as the
// first run did.
BackendResult ServerStore::Remembered(PgConnection& db, const std::string& me, const std::string& requestId,
                                      const std::function<BackendResult()>& body) {
  // Without a request id there is nothing to recognise a repeat by, so the body runs on each call.
  // A caller must already be inside a transaction, because the lock below lasts until that
  // transaction ends.
  if (requestId.empty()) return body();
  if (requestId.size() > kMaxRequestIdBytes) return BackendResult::Fail("400", "BadParameter", "the request id is too long");
  const long long now = Epoch();
  // Copies of one request that arrive together take turns, so the second finds the first's answer.
  PgResult turn = db.Run("SELECT pg_advisory_xact_lock(hashtextextended($1, 7274))", {me + "/" + requestId});
  // Old answers are cleared for this account alone, as part of its own calls. With a memory of 600
  // seconds and now at 10000, answers stored before 9400 go and one stored at 9400 stays. Past
  // that time a repeated id runs the body again.
  PgResult old = db.Run("DELETE FROM request_answer WHERE account = $1 AND at < $2",
                        {me, Num(now - options_.requestMemorySeconds)});
  PgResult kept = db.Run("SELECT answer FROM request_answer WHERE account = $1 AND request_id = $2", {me, requestId});
  // The results are checked in the order the statements ran. After one fails, PostgreSQL refuses
  // the rest of the transaction, so the first failure carries the real cause and the later ones
  // just say that the transaction is aborted.
  if (!turn.ok || !old.ok || !kept.ok) return DbError(!turn.ok ? turn : !old.ok ? old : kept);
  if (!kept.rows.empty()) return wire::ResultFromText(kept.Text(0, 0), 200);
  BackendResult result = body();
  if (!result.isSuccess) return result;
  PgResult keep = db.Run("INSERT INTO request_answer(account, request_id, answer, at) VALUES ($1, $2, $3, $4)",
                         {me, requestId, wire::ResultToJson(result).dump(), Num(now)});
  // If the answer cannot be stored the call fails as a whole, even though the body succeeded;
  // otherwise a repeat would find no answer and run the body a second time.
  return keep.ok ? result : DbError(keep);
}

// --- Notices and events (newest first; the page key is the last row's stamp) ----------------------

BackendResult ServerStore::ListNotices(int limit, const std::string& startKey) {
  // A limit of zero or less means 10. The query then asks for 11 rows while Page is told 10: the
  // extra row can show that another page follows.
  int n = limit > 0 ? limit : 10;
  return WithDb([&](PgConnection& db) {
    // An empty start key gives the first page. The comparison is strict, so a page that starts
    // from the last row's stamp does not show that row again.
    return Page(db,
                "SELECT in_date, title, content, posting_date FROM notice WHERE ($1 = '' OR in_date < $1) "
                "ORDER BY in_date DESC LIMIT $2",
                {startKey, Num(n + 1)}, n, [](const PgResult& r, size_t i) {
                  return json{{"inDate", TypedText(r.Text(i, 0))},
                              {"title", TypedText(r.Text(i, 1))},
                              {"content", TypedText(r.Text(i, 2))},
                              {"postingDate", TypedText(r.Text(i, 3))}};
                });
  });
}

BackendResult ServerStore::ListEvents(int limit, const std::string& startKey) {
  int n = limit > 0 ? limit : 10;
  return WithDb([&](PgConnection& db) {
    // An event is dropped once its end has been reached, but one that has not started yet is
    // listed too, with its start date for the client to judge. The end is compared as epoch
    // seconds, not as the stored date text.
    return Page(db,
                "SELECT in_date, title, content, start_date, end_date FROM event WHERE ($1 = '' OR in_date < $1) "
                "AND end_epoch > $2 ORDER BY in_date DESC LIMIT $3",
                {startKey, Num(Epoch()), Num(n + 1)}, n, [](const PgResult& r, size_t i) {
                  return json{{"inDate", TypedText(r.Text(i, 0))},
                              {"title", TypedText(r.Text(i, 1))},
                              {"content", TypedText(r.Text(i, 2))},
                              {"startDate", TypedText(r.Text(i, 3))},
                              {"endDate", TypedText(r.Text(i, 4))}};
                });
  });
}

// --- Chat: members and lines are rows, so every process sees them; NOTIFY wakes the waiting polls ---

// A waiting poll renews nothing until it ends, so a lease lasts at least a poll's wait and some.
int ServerStore::ChatLeaseSeconds() const {
  // With a poll wait of 25000 ms the lease is at least 25 + 5 = 30 seconds: a configured 20
  // becomes 30, a configured 60 stays 60.
  return std::max(options_.chatLeaseSeconds, options_.longPollMs / 1000 + 5);
}

BackendResult ServerStore::GetChannelList() {
  return WithDb([&](PgConnection& db) -> BackendResult {
    // Members are counted by lease, not by row, because the row of a player who vanished stays
    // until someone joins that channel. The test is the exact opposite of the one JoinChannel
    // deletes by, so both agree on who is present.
    PgResult r = db.Run(
        "SELECT c.uuid, c.alias, c.max_users, "
        "(SELECT count(*) FROM channel_member m WHERE m.channel = c.uuid AND m.lease_until > $1) "
        "FROM channel c ORDER BY c.uuid",
        {Num(Epoch())});
    if (!r.ok) return DbError(r);
    json list = json::array();
    // The host and port are the same fixed values for each channel: chat runs through this store,
    // and a channel is chosen by its uuid.
    for (size_t i = 0; i < r.rows.size(); ++i)
      list.push_back({{"alias", r.Text(i, 1)},
                      {"serverHostName", "localhost"},
                      {"serverPort", "0"},
                      {"uuid", r.Text(i, 0)},
                      {"joinedUserCount", r.Int(i, 3)},
                      {"maxUserCount", r.Int(i, 2)}});
    return BackendResult::Ok({{"rows", list}});
  });
}

BackendResult ServerStore::JoinChannel(const std::string& me, const std::string& uuid) {
  return WithDb([&](PgConnection& db) {
    return Atomically(db, [&]() -> BackendResult {
      // The channel's row lock lines up joins to one channel, so its count never passes the maximum.
      PgResult c = db.Run("SELECT max_users FROM channel WHERE uuid = $1 FOR UPDATE", {uuid});
      if (!c.ok) return DbError(c);
      if (c.rows.empty()) return BackendResult::Fail("404", "NotFound", "no such channel");
      // Members whose polls stopped give their places up.
      const long long now = Epoch();
      PgResult gone = db.Run("DELETE FROM channel_member WHERE channel = $1 AND lease_until <= $2", {uuid, Num(now)});
      if (!gone.ok) return DbError(gone);
      // The player's own row is left out of the count, so joining again works in a full channel:
      // with 50 of 50 places taken, one of them by this player, the count is 49 and the join
      // passes.
      PgResult n = db.Run("SELECT count(*) FROM channel_member WHERE channel = $1 AND account <> $2", {uuid, me});
      if (!n.ok) return DbError(n);
      if (n.Int(0, 0) >= c.Int(0, 0)) return BackendResult::Fail("429", "ChannelFull", "the channel is full");
      // The conflict is on the account, so a player is in one channel at a time; joining a second
      // one moves the row and thereby leaves the first.
      PgResult put = db.Run(
          "INSERT INTO channel_member(account, channel, lease_until) VALUES ($1, $2, $3) "
          "ON CONFLICT (account) DO UPDATE SET channel = excluded.channel, lease_until = excluded.lease_until",
          {me, uuid, Num(now + ChatLeaseSeconds())});
      // The newest id over the whole table, or 0 when it is empty. A client that polls from it
      // receives what is said after the join and not the history.
      PgResult last = db.Run("SELECT COALESCE(MAX(id), 0) FROM chat_line");
      if (!put.ok || !last.ok) return DbError(put.ok ? last : put);
      PgResult name = db.Run("SELECT COALESCE(nickname, '') FROM account WHERE in_date = $1", {me});
      return BackendResult::Ok({{"channel", uuid}, {"lastLine", last.Int(0, 0)}, {"nickname", name.Text(0, 0)}});
    });
  });
}

BackendResult ServerStore::LeaveChannel(const std::string& me) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    // Leaving without being in a channel deletes nothing and is a success as well.
    PgResult r = db.Run("DELETE FROM channel_member WHERE account = $1", {me});
    return r.ok ? BackendResult::Ok() : DbError(r);
  });
}

BackendResult ServerStore::ChatToChannel(const std::string& me, const std::string& message) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult m = db.Run("SELECT channel FROM channel_member WHERE account = $1", {me});
    if (!m.ok) return DbError(m);
    if (m.rows.empty()) return BackendResult::Fail("400", "NotJoined", "no channel joined");
    // The empty parameter is stored as NULL. A line with a channel and no recipient goes to the
    // channel; WhisperToPlayer fills the two the other way round, and kVisibleLines tells them
    // apart by that.
    return WriteChatLine(db, me, "chat", m.Text(0, 0), PgParam(), message);
  });
}

BackendResult ServerStore::WhisperToPlayer(const std::string& me, const std::string& nickname,
                                           const std::string& message) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r;
    std::string to = AccountOf(db, nickname, r);
    // AccountOf gives an empty text for a failed query too, so the result is checked first;
    // otherwise a store failure would be reported as an unknown player.
    if (!r.ok) return DbError(r);
    if (to.empty()) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
    return WriteChatLine(db, me, "whisper", PgParam(), to, message);
  });
}

// The sender's account row stays locked from the decision to the stored line, so lines said through
// several processes at once are counted one after another.
BackendResult ServerStore::WriteChatLine(PgConnection& db, const std::string& me, const char* kind,
                                         const PgParam& channel, const PgParam& recipient, const std::string& message) {
  // Done before the transaction: a line refused for its content takes no lock, is not stored and
  // so does not count towards a block.
  if (auto refused = RefuseChatLine(message)) return *refused;
  BackendResult outcome = Atomically(db, [&]() -> BackendResult {
    const long long now = Epoch();
    PgResult a = db.Run("SELECT COALESCE(nickname, ''), chat_blocked_until FROM account WHERE in_date = $1 FOR UPDATE",
                        {me});
    if (!a.ok) return DbError(a);
    if (a.rows.empty()) return NoAccount();
    // No stored time means no block. The end itself is free again: blocked until 1060, a line at
    // 1059 is refused and one at 1060 is judged by the burst rule.
    bool blocked = !a.IsNull(0, 1) && now < a.Int(0, 1);
    if (!blocked) {
      // One line fewer than the burst is read, since the new message is the missing one: for a
      // burst of 5, four stored lines and this one are judged together. Newest first with a limit
      // picks the latest lines; OldestFirst then puts them in the order they were said.
      PgResult said = db.Run("SELECT said, message FROM chat_line WHERE sender_account = $1 ORDER BY id DESC LIMIT $2",
                             {me, Num(kChatBurstLines - 1)});
      if (!said.ok) return DbError(said);
      blocked = StartsChatBlock(OldestFirst(said), now, message);
      if (blocked) {
        PgResult set = db.Run("UPDATE account SET chat_blocked_until = $1 WHERE in_date = $2",
                              {Num(now + kChatBlockSeconds), me});
        if (!set.ok) return DbError(set);
      }
    }
    // Reached both by a block that was already running and by one started just above. In both
    // cases the message itself is not stored.
    if (blocked) {
      // The refusal is committed with the block; the sender is told of it after the lines it could see.
      PgResult last = db.Run(std::string("SELECT COALESCE(MAX(id), 0) FROM chat_line WHERE ") + kVisibleLines, {me});
      if (!last.ok) return DbError(last);
      // Reported as a success inside the transaction, because a failure here would not keep the
      // new block. The refused mark carries the real outcome past the commit.
      return BackendResult::Ok({{"refused", true}, {"lastLine", last.Int(0, 0)}, {"nickname", a.Text(0, 0)}});
    }
    return StoreChatLine(db,
                         "INSERT INTO chat_line(channel, kind, sender, message, at, sender_account, recipient, said) "
                         "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) RETURNING id",
                         {channel, std::string(kind), a.Text(0, 0), message, IsoNow(), me, recipient, Num(now)});
  });
  // A stored line or a store failure is passed on as it is. The marked success is turned into the
  // ban answer here, once the block is committed; the mark is removed so that the caller sees just
  // the last line id and the nickname.
  if (!outcome.isSuccess || !outcome.returnValue.value("refused", false)) return outcome;
  BackendResult banned = ChatBanned(kDefaultChatBlockMessage);
  outcome.returnValue.erase("refused");
  banned.returnValue = std::move(outcome.returnValue);
  return banned;
}

// Must run inside a transaction, and the insert must return the new id as its first column, which
// is sent with the notification.
BackendResult ServerStore::StoreChatLine(PgConnection& db, const std::string& insert,
                                         const std::vector<PgParam>& values) {
  // Held to the commit: the next line's id is drawn only once this one is visible.
  PgResult order = db.Run("SELECT pg_advisory_xact_lock($1)", {Num(kChatOrderLock)});
  if (!order.ok) return DbError(order);
  PgResult r = db.Run(insert, values);
  if (!r.ok) return DbError(r);
  // The hook is taken out before it is called, so it runs for one line and not for the next. It
  // runs while the line is inserted but not yet visible to other connections.
  if (std::function<void()> hook = std::exchange(beforeChatCommit_, nullptr)) hook();
  // PostgreSQL delivers a notification at the commit, so a poll that wakes on it can already read
  // the line; after a rollback nobody is woken.
  PgResult told = db.Run("SELECT pg_notify($1, $2)", {kChatChannel, r.Text(0, 0)});
  return told.ok ? BackendResult::Ok(json::object(), "204") : DbError(told);
}

BackendResult ServerStore::ChatLines(const std::string& me, long long after) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    // Each poll renews the member's lease.
    PgResult m = db.Run("UPDATE channel_member m SET lease_until = $2 FROM account a "
                        "WHERE a.in_date = m.account AND m.account = $1 RETURNING m.channel, COALESCE(a.nickname, '')",
                        {me, Num(Epoch() + ChatLeaseSeconds())});
    if (!m.ok) return DbError(m);
    if (m.rows.empty()) return BackendResult::Fail("400", "NotJoined", "no channel joined");
    // The brackets around kVisibleLines are needed: it contains an OR, and without them whispers
    // would come back whatever their id. At most 200 lines are returned, lowest ids first, so a
    // client far behind catches up by asking again after the last id it got.
    PgResult r = db.Run(std::string("SELECT id, kind, sender, message, channel FROM chat_line WHERE id > $2 AND (") +
                            kVisibleLines + ") ORDER BY id LIMIT 200",
                        {me, Num(after)});
    if (!r.ok) return DbError(r);
    json lines = json::array();
    // Whispers and notifications have no channel of their own and are reported under the one the
    // player is in. This call does not wait: with nothing new, the array is empty.
    for (size_t i = 0; i < r.rows.size(); ++i)
      lines.push_back({{"id", r.Int(i, 0)},
                       {"kind", r.Text(i, 1)},
                       {"sender", r.Text(i, 2)},
                       {"message", r.Text(i, 3)},
                       {"channel", r.IsNull(i, 4) ? m.Text(0, 0) : r.Text(i, 4)}});
    return BackendResult::Ok({{"lines", lines}, {"own", m.Text(0, 1)}});
  });
}

// --- Operator calls --------------------------------------------------------------------------------

std::string ServerStore::AccountOf(PgConnection& db, const std::string& nickname, PgResult& result) {
  result = db.Run("SELECT in_date FROM account WHERE nickname = $1", {nickname});
  return result.ok && !result.rows.empty() ? result.Text(0, 0) : "";
}

BackendResult ServerStore::AdminPostMail(const std::string& nickname, const std::string& itemType, long long itemCount,
                                         const std::string& title, const std::string& content, int expireDays) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    // Stays NULL for an empty nickname, which addresses the post to everyone.
    PgParam recipient;
    if (!nickname.empty()) {
      PgResult r;
      recipient = AccountOf(db, nickname, r);
      if (!r.ok) return DbError(r);
      if (recipient->empty()) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
    }
    if (itemCount <= 0 || expireDays <= 0 || expireDays > kMaxMailDays)
      return BackendResult::Fail("400", "BadParameter",
                                 "the amount must be positive and the days 1 to " + std::to_string(kMaxMailDays));
    PgResult r;
    // The values listed here start at $2, as InsertStamped supplies the row's stamp as $1. ON
    // CONFLICT DO NOTHING makes a stamp already in use show as no row inserted instead of an
    // error. The days are widened before they are multiplied, so the product is not computed in
    // int: 7 days become 604800 seconds.
    std::string stamp = InsertStamped(db,
                                      "INSERT INTO post(in_date, recipient, item_type, item_count, title, content, "
                                      "expiration) VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT DO NOTHING",
                                      {recipient, itemType, Num(itemCount), title, content,
                                       Num(Epoch() + static_cast<long long>(expireDays) * 86400)},
                                      r);
    return stamp.empty() ? DbError(r) : BackendResult::Ok({{"inDate", stamp}}, "201");
  });
}

BackendResult ServerStore::AdminPostNotice(const std::string& title, const std::string& content) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r;
    std::string stamp = InsertStamped(db,
                                      "INSERT INTO notice(in_date, title, content, posting_date) VALUES ($1, $2, $3, $4) "
                                      "ON CONFLICT DO NOTHING",
                                      {title, content, IsoNow()}, r);
    return stamp.empty() ? DbError(r) : BackendResult::Ok({{"inDate", stamp}}, "201");
  });
}

BackendResult ServerStore::AdminPostEvent(const std::string& title, const std::string& content,
                                          const std::string& startDate, const std::string& endDate) {
  // An empty start means now. The end must be later than the start, so an event of no length is
  // refused too.
  auto start = startDate.empty() ? std::optional(Now()) : engine::ParseDateTime(startDate);
  auto end = engine::ParseDateTime(endDate);
  if (!start || !end || *end <= *start)
    return BackendResult::Fail("400", "BadParameter", "the dates are not valid or end before they start");
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r;
    // Both dates are written again as UTC text, whatever form the operator typed. The end is
    // stored a second time as epoch seconds, which is what ListEvents filters by.
    std::string stamp = InsertStamped(db,
                                      "INSERT INTO event(in_date, title, content, start_date, end_date, end_epoch) "
                                      "VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT DO NOTHING",
                                      {title, content, FormatUtcTime(*start), FormatUtcTime(*end), Num(EpochOf(*end))}, r);
    return stamp.empty() ? DbError(r) : BackendResult::Ok({{"inDate", stamp}}, "201");
  });
}

BackendResult ServerStore::AdminListAccounts() {
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("SELECT in_date, nickname, block_reason, block_until FROM account ORDER BY in_date");
    if (!r.ok) return DbError(r);
    json list = json::array();
    for (size_t i = 0; i < r.rows.size(); ++i) {
      // The cap comes before both the block test and IsoAt, so a very late stored end cannot
      // overflow the conversion to a date.
      std::optional<long long> until = r.IsNull(i, 3) ? std::nullopt
                                                      : std::optional<long long>(std::min(r.Int(i, 3), kLatestBlock));
      // A stored reason is what marks an account as blocked, together with an end that has not
      // passed. An account blocked without a stored end shows blocked as true and an empty
      // blockUntil.
      bool blocked = BlockHolds(!r.IsNull(i, 2), until, Epoch());
      list.push_back({{"inDate", r.Text(i, 0)},
                      {"nickname", r.IsNull(i, 1) ? json() : json(r.Text(i, 1))},
                      {"blocked", blocked},
                      {"blockUntil", blocked && until && *until > 0 ? IsoAt(*until) : ""}});
    }
    return BackendResult::Ok({{"rows", list}});
  });
}

BackendResult ServerStore::AdminBlockAccount(const std::string& nickname, const std::string& reason,
                                             const std::string& period, long long seconds) {
  // The reason cannot be empty because the listing recognises a block by its reason column.
  if (reason.empty()) return BackendResult::Fail("400", "BadParameter", "a block needs a reason");
  std::optional<long long> end = BlockEnd(Epoch(), seconds);
  return WithDb([&](PgConnection& db) {
    // The block and the removal of the sessions share one transaction, so a failure of the second
    // does not leave a blocked player with open sessions. When BlockEnd gives no end, NULL is
    // stored.
    return Atomically(db, [&]() -> BackendResult {
      PgResult r = db.Run("UPDATE account SET block_reason = $1, block_period = $2, block_until = $3 WHERE nickname = $4",
                          {reason, period, end ? Num(*end) : PgParam(), nickname});
      if (!r.ok) return DbError(r);
      if (r.affected == 0) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
      // A blocked player's sessions end at once.
      PgResult gone = db.Run("DELETE FROM session WHERE account IN (SELECT in_date FROM account WHERE nickname = $1)",
                             {nickname});
      return gone.ok ? BackendResult::Ok(json::object(), "204") : DbError(gone);
    });
  });
}

BackendResult ServerStore::AdminUnblockAccount(const std::string& nickname) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    // Clears the three columns together, so no old end or period is left behind for the next
    // block. A player who was not blocked still matches the update, so this is a success; the 404
    // means an unknown nickname. Sessions deleted by the block do not come back.
    PgResult r = db.Run(
        "UPDATE account SET block_reason = NULL, block_period = NULL, block_until = NULL WHERE nickname = $1", {nickname});
    if (!r.ok) return DbError(r);
    if (r.affected == 0) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
    return BackendResult::Ok(json::object(), "204");
  });
}

BackendResult ServerStore::AdminReadPlayerRows(const std::string& nickname) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult a;
    std::string account = AccountOf(db, nickname, a);
    if (!a.ok) return DbError(a);
    if (account.empty()) return BackendResult::Fail("404", "NotFound", "no player named " + nickname);
    PgResult r = db.Run("SELECT in_date, owner, tbl FROM row_data WHERE owner = $1 ORDER BY tbl, in_date", {account});
    if (!r.ok) return DbError(r);
    json rows = RowsJson(db, r);
    json list = json::array();
    // Pairs the two by index, so RowsJson has to keep one entry per row in the order of the query.
    // The table name is taken from the query result, and the row is moved because it is not used
    // again.
    for (size_t i = 0; i < rows.size(); ++i) list.push_back({{"table", r.Text(i, 2)}, {"row", std::move(rows[i])}});
    return BackendResult::Ok({{"rows", list}});
  });
}

BackendResult ServerStore::AdminSetSetting(const std::string& key, const std::string& value) {
  static const std::set<std::string> known = {"serverStatus", "version", "paymentAnswer", "operatorNickname"};
  // A misspelt key is refused instead of being stored as a setting of its own. The value is not
  // checked here.
  if (!known.count(key))
    return BackendResult::Fail("400", "BadParameter", "settings are serverStatus, version, paymentAnswer and operatorNickname");
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run(
        "INSERT INTO setting(key, value) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
        {key, value});
    return r.ok ? BackendResult::Ok(json::object(), "204") : DbError(r);
  });
}

BackendResult ServerStore::AdminNotify(const std::string& subject, const std::string& message) {
  return WithDb([&](PgConnection& db) {
    // StoreChatLine holds its lock to the end of the transaction, so this single insert needs one
    // as well. With neither channel nor recipient the line reaches the members of every channel,
    // and without a sender account it counts towards nobody's burst.
    return Atomically(db, [&]() -> BackendResult {
      return StoreChatLine(db,
                           "INSERT INTO chat_line(channel, kind, sender, message, at) "
                           "VALUES (NULL, 'notification', $1, $2, $3) RETURNING id",
                           {subject, message, IsoNow()});
    });
  });
}

}  // namespace backend::server
