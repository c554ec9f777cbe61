#include "platform/Download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

/// Makes a rename in this folder survive a power loss: the folder's entry is on the disk once this returns.
bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

std::shared_ptr<Download> Download::Start(const std::string& url, const std::string& destPath, Verifier verify) {
  GlobalInit();
  std::shared_ptr<Download> d(new Download(url, destPath, std::move(verify)));
  d->worker_ = std::thread([raw = d.get()] { raw->Run(); });
  return d;
}

Download::~Download() {
  cancel_.store(true);
  if (worker_.joinable()) worker_.join();
}

bool Download::Wait() {
  if (worker_.joinable()) worker_.join();
  return succeeded();
}

bool Download::WaitFor(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(waitMutex_);
  return changed_.wait_for(lock, timeout, [this] { return isDone(); });
}

bool Download::WaitForBytes(uint64_t bytes, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(waitMutex_);
  auto arrived = [this, bytes] { return downloadedBytes() >= bytes; };
  changed_.wait_for(lock, timeout, [&] { return isDone() || arrived(); });
  return arrived();
}

void Download::Notify() {
  // Taking the lock orders this change before a waiter's next look at the counts.
  { std::lock_guard lock(waitMutex_); }
  changed_.notify_all();
}

float Download::progress() const {
  if (isDone()) return 1.0f;
  uint64_t total = totalBytes();
  if (total == 0) return 0.0f;
  float p = static_cast<float>(downloadedBytes()) / static_cast<float>(total);
  return p > 1.0f ? 1.0f : p;
}

int Download::OnProgress(void* self, long long total, long long now, long long, long long) {
  auto* d = static_cast<Download*>(self);
  bool changed = false;
  if (total > 0 && static_cast<uint64_t>(total) != d->totalBytes()) {
    d->total_.store(static_cast<uint64_t>(total), std::memory_order_relaxed);
    changed = true;
  }
  if (now > 0 && static_cast<uint64_t>(now) != d->downloadedBytes()) {
    // Released after the total, so a reader that sees these bytes sees the total too.
    d->now_.store(static_cast<uint64_t>(now), std::memory_order_release);
    changed = true;
  }
  if (changed) d->Notify();
  return d->cancel_.load() ? 1 : 0;
}

void Download::Run() {
  namespace fs = std::filesystem;
  std::string temp = dest_ + ".part";
  std::error_code ec;
  fs::path parent = fs::path(dest_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    error_ = "cannot write " + temp;
  } else if (CURL* curl = curl_easy_init()) {
    char curlError[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect may not step down to plain http or over to a file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // A stalled transfer (under 1 byte a second for 30 seconds) ends as a failure instead of hanging.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
    curl_off_t got = 0;
    if (curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &got) == CURLE_OK && got > 0)
      now_.store(static_cast<uint64_t>(got), std::memory_order_relaxed);
    curl_easy_cleanup(curl);
    // The bytes reach the disk before the file can take the destination's name.
    bool flushed = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (code != CURLE_OK) {
      error_ = curlError[0] ? curlError : curl_easy_strerror(code);
    } else if (!flushed || !closed) {
      error_ = "cannot finish writing " + temp;
    } else {
      ok_ = Finish(temp);
    }
  } else {
    error_ = "cannot start a transfer";
  }
  if (file) std::fclose(file);
  if (!ok_) fs::remove(temp, ec);
  done_.store(true, std::memory_order_release);
  Notify();
}

bool Download::Finish(const std::string& temp) {
  namespace fs = std::filesystem;
  if (verify_) {
    std::string why;
    if (!verify_(temp, why)) {
      error_ = "the download was refused: " + (why.empty() ? std::string("it failed its check") : why);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, dest_, ec);
  if (ec) {
    error_ = "cannot move the download into place: " + ec.message();
    return false;
  }
  // The new name reaches the disk too; a failure here leaves a complete file that may not survive a power loss.
  if (!SyncFolder(fs::path(dest_).parent_path())) {
    error_ = std::string("cannot flush the folder of ") + dest_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace platform
