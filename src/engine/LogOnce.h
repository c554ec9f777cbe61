// A log line written once per run: the same line again stays quiet until Engine::Reset, so a fault of
// the data that is read every frame shows once instead of flooding the log.
#pragma once

#include <string>
#include <string_view>

#include "engine/Format.h"
#include "engine/Log.h"

namespace engine {

class LogOnce {
 public:
  template <class... A> static void Warning(std::string_view p, const A&... a) { Emit(LogLevel::Warning, p, a...); }
  template <class... A> static void Error(std::string_view p, const A&... a) { Emit(LogLevel::Error, p, a...); }

  /// True the first time this text is seen since the start or the last Engine::Reset.
  static bool First(const std::string& text);
  /// Forgets the texts seen; Engine::Reset calls it.
  static void Clear();

 private:
  template <class... A>
  static void Emit(LogLevel level, std::string_view p, const A&... a) {
    std::string text;
    if constexpr (sizeof...(A) == 0) text = std::string(p);
    else text = Format(p, a...);
    if (First(text)) Log::Write(level, text);
  }
};

}  // namespace engine
