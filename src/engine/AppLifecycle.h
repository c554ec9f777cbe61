// The application's own events as the device sends them: going to the background and coming back, and
// the end of the program. Services that must write something down before the device stops the program
// listen here; the program's runner sends them.
#pragma once

#include "engine/Event.h"

namespace engine {

class AppLifecycle {
 public:
  /// Invoked with true when the application goes to the background and with false when it comes back.
  static Event<bool>& OnPause();
  /// Invoked once when the program is about to end, while every object still lives.
  static Event<>& OnQuit();
};

}  // namespace engine
