// Vibration: a desktop has no motor, so a request is only counted (tests read the count).
#pragma once

namespace platform {

class Vibration {
 public:
  static void Vibrate();
  /// Requests since the start or the last ResetCount.
  static int Count();
  static void ResetCount();
};

}  // namespace platform
