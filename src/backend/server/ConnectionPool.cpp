// Leasing connections to the request threads.
#include "backend/server/ConnectionPool.h"

namespace backend::server {

ConnectionPool::Lease::~Lease() {
  if (!db_) return;
  // A request that stopped half-way must not leave its transaction for the next one to join.
  if (db_->InTransaction()) db_->Rollback();
  pool_.Give(std::move(db_));
}

bool ConnectionPool::Open(const std::string& conninfo, int size, std::string& error) {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < size; ++i) {
    auto db = std::make_unique<PgConnection>();
    if (!db->Open(conninfo, error)) return false;
    idle_.push_back(std::move(db));
  }
  return true;
}

ConnectionPool::Lease ConnectionPool::Acquire(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  if (!free_.wait_for(lock, wait, [this] { return !idle_.empty(); })) return Lease(*this, nullptr);
  std::unique_ptr<PgConnection> db = std::move(idle_.back());
  idle_.pop_back();
  return Lease(*this, std::move(db));
}

void ConnectionPool::Give(std::unique_ptr<PgConnection> db) {
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(db));
  }
  free_.notify_one();
}

}  // namespace backend::server
