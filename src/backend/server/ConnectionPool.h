// The database connections of one server process: a request leases one for its whole run, so that
// a transaction never shares its connection, and gives it back when done.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/server/PgConnection.h"

namespace backend::server {

class ConnectionPool {
 public:
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<PgConnection> db) : pool_(pool), db_(std::move(db)) {}
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    /// False when no connection came free in time.
    explicit operator bool() const { return db_ != nullptr; }
    PgConnection& operator*() { return *db_; }
    PgConnection* operator->() { return db_.get(); }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<PgConnection> db_;
  };

  /// Opens the connections; false with the reason when the database cannot be reached.
  bool Open(const std::string& conninfo, int size, std::string& error);
  /// Waits at most this long for a free connection; an empty lease when none came free.
  Lease Acquire(std::chrono::milliseconds wait);

 private:
  void Give(std::unique_ptr<PgConnection> db);

  std::mutex mutex_;
  std::condition_variable free_;
  std::vector<std::unique_ptr<PgConnection>> idle_;
};

}  // namespace backend::server
