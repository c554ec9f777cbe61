// An embedded backend that records every request made on the thread that built it (the main thread):
// the frame must never wait on one, so the lobby and battle tests expect none while they run. It can also
// hold a request made off the main thread, as a server that takes it and does not answer, until released.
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

  /// The next request of that name made off the main thread waits where it is made until Release (at
  /// most 30 seconds, so that a test that forgets it still ends).
  void Hold(std::string name) {
    std::lock_guard lock(mutex_);
    hold_ = std::move(name);
  }
  /// Holds the next transaction written, so its answer arrives as late as the test wants.
  void Hold() { Hold("WriteTables"); }
  bool Held() {
    std::lock_guard lock(mutex_);
    return held_;
  }
  /// Waits until the request asked to be held is held (at most 5 seconds).
  bool WaitUntilHolding() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [this] { return held_; });
  }
  /// Transactions written, on any thread.
  int Writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }
  /// Lets the held request go on, once it has (at most 10 seconds).
  void Release() {
    std::unique_lock lock(mutex_);
    released_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return !held_; });
  }
  /// Waits until every asynchronous call asked so far has completed, or one is held (at most 10 seconds).
  void WaitUntilIdleOrHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return running_ == 0 || held_; });
  }

  void Async(Operation operation, Completion completion) override {
    {
      std::lock_guard lock(mutex_);
      ++running_;
    }
    LocalBackend::Async(std::move(operation), [this, completion = std::move(completion)](const Result& answer) {
      if (completion) completion(answer);
      std::lock_guard lock(mutex_);
      --running_;
      changed_.notify_all();
    });
  }

  Result Initialize() override { return Note("Initialize"), LocalBackend::Initialize(); }
  Result AuthorizeFederation(const std::string& idToken, const std::string& federation,
                             const std::string& etc) override {
    return Note("AuthorizeFederation"), LocalBackend::AuthorizeFederation(idToken, federation, etc);
  }
  Result GetServerStatus() override { return Note("GetServerStatus"), LocalBackend::GetServerStatus(); }
  Result GetLatestClientVersion() override {
    return Note("GetLatestClientVersion"), LocalBackend::GetLatestClientVersion();
  }
  Result GetServerTime() override { return Note("GetServerTime"), LocalBackend::GetServerTime(); }
  Result CheckAccessToken() override { return Note("CheckAccessToken"), LocalBackend::CheckAccessToken(); }
  Result RefreshAccessToken() override { return Note("RefreshAccessToken"), LocalBackend::RefreshAccessToken(); }
  Result GetAccount() override { return Note("GetAccount"), LocalBackend::GetAccount(); }
  Result CheckNicknameFree(const std::string& nickname) override {
    return Note("CheckNicknameFree"), LocalBackend::CheckNicknameFree(nickname);
  }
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
    {
      std::lock_guard lock(mutex_);
      ++writes_;
    }
    return Note("WriteTables"), LocalBackend::WriteTables(writes);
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
    std::unique_lock lock(mutex_);
    if (std::this_thread::get_id() == main_) return calls_.push_back(name);
    if (hold_ != name) return;
    hold_.clear();
    held_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
    held_ = released_ = false;
    changed_.notify_all();
  }

  std::thread::id main_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::vector<std::string> calls_;
  std::condition_variable changed_;
  std::string hold_;
  bool held_ = false, released_ = false;
  int running_ = 0;  // asynchronous calls asked and not yet completed
  int writes_ = 0;
};

}  // namespace hgtest
