// The presented run: the same frame loop as headless, with a window (or an offscreen image when there is
// no display), drawing, mouse and keyboard input, sound and the optional screenshot.
#pragma once

#include "app/Options.h"

namespace app {

/// Runs the game shown in a window, or offscreen when `offscreen` (for --screenshot with no display).
/// Returns the exit code; 1 when the display or the screenshot fails.
int RunWindow(const Options& options, bool offscreen);

}  // namespace app
