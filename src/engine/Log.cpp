/*
 * Funnels each line through Write, which stores it in the capture at any level and then sends it
 * to stderr, and to the file if one is open, when it reaches the threshold. One mutex guards the
 * level, the capture and the file handle while lines are written, so lines from several threads
 * don't interleave. UseFile replaces the open file and CloseFile ends it; the console works
 * without either.
 */
#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine {

namespace {
std::mutex g_mutex;
LogLevel g_level = LogLevel::Warning;
std::vector<std::string> g_captured;
std::FILE* g_file = nullptr;
constexpr size_t kCaptureLimit = 4096;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "off";
  }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(g_mutex);
  // At 4096 lines the oldest 2048 go in one erase, which bounds memory and shifts the vector only
  // once per 2048 lines.
  if (g_captured.size() >= kCaptureLimit) g_captured.erase(g_captured.begin(), g_captured.begin() + kCaptureLimit / 2);
  g_captured.emplace_back(text);
  // Off is the highest value and would pass any threshold, so it is excluded by name.
  if (level >= g_level && level != LogLevel::Off) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    if (g_file) {
      // The file's lines carry the local time, so a player's report can be matched with what they saw.
      std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
      std::tm local{};
      localtime_r(&now, &local);
      char stamp[32];
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
      std::fprintf(g_file, "%s [%s] %.*s\n", stamp, LevelName(level), static_cast<int>(text.size()), text.data());
      // Flushed per line so that a crash right after doesn't lose it.
      std::fflush(g_file);
    }
  }
}

bool Log::UseFile(const std::string& path, unsigned long long rotateBytes) {
  namespace fs = std::filesystem;
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  // A missing file sets ec and skips the move; if the move fails, the old file is simply appended
  // to.
  if (!ec && size > rotateBytes) fs::rename(path, path + ".1", ec);
  // Created readable by its owner only; an older file with wider rights is narrowed.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  g_file = ::fdopen(fd, "a");
  // Once fdopen succeeds the stream owns the descriptor; only on failure must it be closed here.
  if (!g_file) ::close(fd);
  return g_file != nullptr;
}

void Log::CloseFile() {
  std::lock_guard lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

void Log::SetLevel(LogLevel level) {
  std::lock_guard lock(g_mutex);
  g_level = level;
}

LogLevel Log::Level() {
  std::lock_guard lock(g_mutex);
  return g_level;
}

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
    if (name == LevelName(l)) {
      out = l;
      return true;
    }
  }
  return false;
}

const std::vector<std::string>& Log::Captured() { return g_captured; }

void Log::ClearCaptured() {
  std::lock_guard lock(g_mutex);
  g_captured.clear();
}

bool Log::CapturedContains(std::string_view fragment) {
  std::lock_guard lock(g_mutex);
  for (const auto& line : g_captured)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
