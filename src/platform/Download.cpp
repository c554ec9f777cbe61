#include "platform/Download.h"

#include <curl/curl.h>

#include <cstdio>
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

}  // namespace

std::shared_ptr<Download> Download::Start(const std::string& url, const std::string& destPath) {
  GlobalInit();
  std::shared_ptr<Download> d(new Download(url, destPath));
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

bool Download::WaitFor(std::chrono::milliseconds limit) const {
  std::unique_lock<std::mutex> lock(doneMutex_);
  return doneChanged_.wait_for(lock, limit, [this] { return isDone(); });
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
  if (total > 0) d->total_.store(static_cast<uint64_t>(total), std::memory_order_relaxed);
  if (now > 0) d->now_.store(static_cast<uint64_t>(now), std::memory_order_relaxed);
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
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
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
    bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (code != CURLE_OK) {
      error_ = curlError[0] ? curlError : curl_easy_strerror(code);
    } else if (!closed) {
      error_ = "cannot finish writing " + temp;
    } else {
      fs::rename(temp, dest_, ec);
      if (ec) error_ = "cannot move the download into place: " + ec.message();
      else ok_ = true;
    }
  } else {
    error_ = "cannot start a transfer";
  }
  if (file) std::fclose(file);
  if (!ok_) fs::remove(temp, ec);
  {
    std::lock_guard<std::mutex> lock(doneMutex_);
    done_.store(true, std::memory_order_release);
  }
  doneChanged_.notify_all();
}

}  // namespace platform
