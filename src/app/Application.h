// Runs the program: options, start-up scene, and the frame loop headless or in a window.
#pragma once

namespace app {

/// The whole program; returns the process exit code (2 for a bad command line).
int RunApplication(int argc, char** argv);

}  // namespace app
