#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
LogLevel g_level = LogLevel::Warning;
std::vector<std::string> g_captured;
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
  if (g_captured.size() >= kCaptureLimit) g_captured.erase(g_captured.begin(), g_captured.begin() + kCaptureLimit / 2);
  g_captured.emplace_back(text);
  if (level >= g_level && level != LogLevel::Off) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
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
