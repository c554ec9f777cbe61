// Ending the program from game code: the frame loop stops after the current frame.
#pragma once

namespace platform {

class Quit {
 public:
  static void Request();
};

}  // namespace platform
