// The built-in player of a headless run (--auto). It plays as a person would, by tapping what the screen
// shows through the window's input path: through the start-up (the download accepted, the tap to
// start), the battle the start-up may hand over, then twice round the lobby: the stage the battle window
// offers, its battle, the result and home again. It prints each step and each outcome.
#pragma once

#include "app/Options.h"

namespace app {

/// 0 once back in the lobby after the second battle started from it; 1 with the notice's text when the
/// start-up stops at one, or when the frames run out first.
int RunAutoPlay(const Options& options);

}  // namespace app
