// libpq behind a small total interface.
#include "backend/server/PgConnection.h"

#include <poll.h>

#include <charconv>

#include <libpq-fe.h>

namespace backend::server {

namespace {
// Takes over the libpq result: the rows are copied out and the result is cleared here, so callers
// hold plain data. A null result leaves ok false with the connection's own message.
PgResult Collect(PGresult* res, pg_conn* conn) {
  PgResult out;
  if (!res) {
    out.error = conn ? PQerrorMessage(conn) : "no connection";
    return out;
  }
  ExecStatusType status = PQresultStatus(res);
  out.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
  if (!out.ok) {
    out.error = PQresultErrorMessage(res);
    // The field is null when libpq itself made the error, as on a lost connection, so sqlState
    // stays empty then.
    const char* state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
    out.sqlState = state ? state : "";
  } else {
    int rows = PQntuples(res), columns = PQnfields(res);
    out.rows.resize(rows);
    for (int r = 0; r < rows; ++r) {
      out.rows[r].reserve(columns);
      for (int c = 0; c < columns; ++c)
        out.rows[r].push_back(PQgetisnull(res, r, c) ? PgParam() : PgParam(PQgetvalue(res, r, c)));
    }
    // The count is empty text for statements such as BEGIN, and affected then stays 0.
    const char* tuples = PQcmdTuples(res);
    if (tuples && *tuples) std::from_chars(tuples, tuples + std::char_traits<char>::length(tuples), out.affected);
  }
  PQclear(res);
  return out;
}
}  // namespace

// SQL NULL and a place outside the result both read as empty text; IsNull treats the two alike as
// well.
std::string PgResult::Text(size_t row, size_t column) const {
  if (row >= rows.size() || column >= rows[row].size() || !rows[row][column]) return "";
  return *rows[row][column];
}

// Text that does not start with a number gives 0, as do NULL and a missing cell.
long long PgResult::Int(size_t row, size_t column) const {
  std::string text = Text(row, column);
  long long v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

bool PgResult::IsNull(size_t row, size_t column) const {
  return row >= rows.size() || column >= rows[row].size() || !rows[row][column];
}

PgConnection::~PgConnection() {
  if (conn_) PQfinish(conn_);
}

bool PgConnection::Open(const std::string& conninfo, std::string& error) {
  // Kept so that EnsureOpen can try again when there is no connection object to reset.
  conninfo_ = conninfo;
  if (conn_) PQfinish(conn_);
  conn_ = PQconnectdb(conninfo.c_str());
  if (PQstatus(conn_) != CONNECTION_OK) {
    error = PQerrorMessage(conn_);
    return false;
  }
  // Notices (a table that exists already) are not the log's business.
  PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
  return true;
}

bool PgConnection::IsOpen() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

bool PgConnection::EnsureOpen() {
  // A connection whose server went away still reads as open until it is read from. Reading what waits
  // finds out without a round trip: the first read takes the notice a stopping server sends, the
  // second meets the end of the stream; on a live idle connection both find nothing.
  if (IsOpen() && PQconsumeInput(conn_) && PQconsumeInput(conn_) && IsOpen()) return true;
  if (!conn_) {
    std::string error;
    return !conninfo_.empty() && Open(conninfo_, error);
  }
  // A reset opens a new session with the same parameters: an open transaction, advisory locks and
  // LISTEN registrations do not survive it.
  PQreset(conn_);
  return IsOpen();
}

// Also true after a statement failed inside a transaction, which stays open until it is rolled
// back.
bool PgConnection::InTransaction() const {
  return conn_ && PQtransactionStatus(conn_) != PQTRANS_IDLE && PQtransactionStatus(conn_) != PQTRANS_UNKNOWN;
}

PgResult PgConnection::Run(const std::string& sql, const std::vector<PgParam>& params) {
  if (!conn_) return PgResult{false, "no connection", "08003", {}, 0};
  std::vector<const char*> values;
  // The pointers borrow the strings in params, which outlive the blocking call below; a null
  // pointer sends SQL NULL.
  values.reserve(params.size());
  for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
  return Collect(PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                              nullptr, 0),
                 conn_);
}

PgResult PgConnection::RunScript(const std::string& sql) {
  if (!conn_) return PgResult{false, "no connection", "08003", {}, 0};
  // PQexec stops at the first statement that fails and returns only the last result.
  return Collect(PQexec(conn_, sql.c_str()), conn_);
}

std::optional<std::vector<std::string>> PgConnection::WaitNotifications(int timeoutMs) {
  if (!IsOpen()) return std::nullopt;
  std::vector<std::string> out;
  auto drain = [&] {
    while (PGnotify* n = PQnotifies(conn_)) {
      out.push_back(n->extra ? n->extra : "");
      PQfreemem(n);
    }
  };
  // Notifications may have arrived during earlier calls, so they are collected before polling;
  // otherwise poll could sleep although a payload is already here.
  if (!PQconsumeInput(conn_)) return std::nullopt;
  drain();
  if (!out.empty()) return out;
  pollfd fd{PQsocket(conn_), POLLIN, 0};
  if (fd.fd < 0) return std::nullopt;
  int ready = ::poll(&fd, 1, timeoutMs);
  // An interrupted wait counts as a time-out, not as a broken connection.
  if (ready < 0) return out;
  if (ready > 0) {
    // The socket may turn readable for something other than a notification, so an empty list can
    // come back before the time is up.
    if (!PQconsumeInput(conn_)) return std::nullopt;
    drain();
  }
  return out;
}

}  // namespace backend::server
