// An embedded backend that records every request made on the thread that built it (the main thread):
// the frame must never wait on one, so the lobby and battle tests expect none while they run. Writes can
// be held on the worker until the test lets them go, so an answer can be made to arrive late.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/LocalBackend.h"

namespace hgtest {

class MainThreadCalls : public backend::LocalBackend {
 public:
  using LocalBackend::LocalBackend;
  using Result = backend::BackendResult;

  /// The names of the requests made on the main thread since the last Clear.
  std::vector<std::string> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
  }

  Result GetServerStatus() override { return Note("GetServerStatus"), LocalBackend::GetServerStatus(); }
  Result GetLatestClientVersion() override {
    return Note("GetLatestClientVersion"), LocalBackend::GetLatestClientVersion();
  }
  Result GetServerTime() override { return Note("GetServerTime"), LocalBackend::GetServerTime(); }
  Result CheckAccessToken() override { return Note("CheckAccessToken"), LocalBackend::CheckAccessToken(); }
  Result RefreshAccessToken() override { return Note("RefreshAccessToken"), LocalBackend::RefreshAccessToken(); }
  Result GetAccount() override { return Note("GetAccount"), LocalBackend::GetAccount(); }
  Result ReadOwnRows(const std::string& table, int limit) override {
    return Note("ReadOwnRows"), LocalBackend::ReadOwnRows(table, limit);
  }
  Result ReadRowsOf(const std::string& table, const std::string& owner, int limit) override {
    return Note("ReadRowsOf"), LocalBackend::ReadRowsOf(table, owner, limit);
  }
  Result Insert(const std::string& table, const backend::Param& param) override {
    return Note("Insert"), LocalBackend::Insert(table, param);
  }
  Result Update(const std::string& table, const std::string& inDate, const backend::Param& param) override {
    return Note("Update"), LocalBackend::Update(table, inDate, param);
  }
  Result WriteTables(const std::vector<backend::TableWrite>& writes) override {
    Note("WriteTables");
    Gate();
    return LocalBackend::WriteTables(writes);
  }
  /// Transactions written, on any thread.
  int Writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }

  /// From now on a transaction waits before it is written, until Release (or for a bounded time).
  void Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }
  /// Waits, bounded, until a transaction is held at the gate.
  bool WaitUntilHolding() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [this] { return holding_ > 0; });
  }
  Result ReadTables(const std::vector<backend::TableRead>& reads) override {
    return Note("ReadTables"), LocalBackend::ReadTables(reads);
  }
  Result InsertLog(const std::string& type, const backend::Param& param) override {
    return Note("InsertLog"), LocalBackend::InsertLog(type, param);
  }
  Result ListPosts() override { return Note("ListPosts"), LocalBackend::ListPosts(); }
  Result ClaimPost(const std::string& post) override { return Note("ClaimPost"), LocalBackend::ClaimPost(post); }
  Result ClaimAllPosts() override { return Note("ClaimAllPosts"), LocalBackend::ClaimAllPosts(); }

 private:
  void Note(const char* name) {
    if (std::this_thread::get_id() != main_) return;
    std::lock_guard lock(mutex_);
    calls_.push_back(name);
  }

  void Gate() {
    std::unique_lock lock(mutex_);
    ++writes_;
    if (!held_) return;
    ++holding_;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(5), [this] { return !held_; });
    --holding_;
  }

  std::thread::id main_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> calls_;
  int writes_ = 0;
  int holding_ = 0;
  bool held_ = false;
};

}  // namespace hgtest
