// The screenshot of --screenshot: the last frame of a run, drawn once more and written as a PNG.
#pragma once

#include <string>

namespace app {

class Display;
class Presenter;
struct Options;

/// Draws the game's state again (a presented back buffer is gone) and writes it to `file`; 0, or 1 with a
/// line on stderr when it cannot be written.
int SaveLastFrame(Presenter& presenter, const Display& display, const std::string& file, long long frames);
/// For a run that drew nothing (--auto): draws the game's state offscreen at the run's resolution and
/// writes it to the run's --screenshot file.
int DrawAndSaveLastFrame(const Options& options, long long frames);

}  // namespace app
