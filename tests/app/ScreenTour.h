// The screen tour: a fresh player walks through the game's screens by tapping through the window's
// input path, and each screen, drawn offscreen, is checked as a player meets it: no art drawn as its
// labelled stand-in, every control of the topmost panel takes a tap at its centre and nothing outside
// the panel takes one over it, every scroll view shows its first row, and in Korean every drawn text
// comes from the text table or the charts (or is a number or the player's own name).
#pragma once

#include <string>
#include <vector>

namespace hgtest {

/// One fault the tour saw: the screen, the check and what failed there.
struct TourFinding {
  std::string screen, check, detail;
};

/// Plays a fresh player's tour in a data folder of its own, in "ko" or "en". With `shotFolder` set, each
/// screen's frame is written there as a PNG named after the screen.
std::vector<TourFinding> RunScreenTour(const std::string& language, const std::string& dataFolder,
                                       const std::string& shotFolder);

}  // namespace hgtest
