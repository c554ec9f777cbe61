// The engine's log: levels, a console sink, an optional file sink and an in-memory capture that tests read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  /// Parses "debug", "info", "warning", "error" or "off".
  static bool ParseLevel(std::string_view name, LogLevel& out);

  /// Also writes the lines shown on the console to this file, appended, readable by its owner only. A file
  /// already larger than `rotateBytes` is first moved to "<path>.1" (replacing an older one), so the log
  /// keeps this run and the one before. False (and no file sink) when it cannot be opened.
  static bool UseFile(const std::string& path, unsigned long long rotateBytes = kRotateBytes);
  /// Ends the file sink, if any.
  static void CloseFile();
  static constexpr unsigned long long kRotateBytes = 1024 * 1024;

  /// Every line written since the last ClearCaptured (at any level), for tests.
  static const std::vector<std::string>& Captured();
  static void ClearCaptured();
  static bool CapturedContains(std::string_view fragment);

  template <class... A> static void Debug(std::string_view p, const A&... a) { Emit(LogLevel::Debug, p, a...); }
  template <class... A> static void Info(std::string_view p, const A&... a) { Emit(LogLevel::Info, p, a...); }
  template <class... A> static void Warning(std::string_view p, const A&... a) { Emit(LogLevel::Warning, p, a...); }
  template <class... A> static void Error(std::string_view p, const A&... a) { Emit(LogLevel::Error, p, a...); }

 private:
  template <class... A>
  static void Emit(LogLevel level, std::string_view p, const A&... a) {
    if constexpr (sizeof...(A) == 0) Write(level, p);
    else Write(level, Format(p, a...));
  }
};

}  // namespace engine
