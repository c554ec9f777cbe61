// An embedded backend that records every request made on the thread that built it (the main thread):
// the frame must never wait on one, so the lobby and battle tests expect none while they run.
#pragma once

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
    if (std::this_thread::get_id() != main_) return;
    std::lock_guard lock(mutex_);
    calls_.push_back(name);
  }

  std::thread::id main_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::vector<std::string> calls_;
};

}  // namespace hgtest
