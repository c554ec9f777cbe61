// The start-up played without a window and without a player: each step printed, the download accepted,
// the tap-to-start tapped; the run ends once the next scene is loaded, or at the panel that stops it.
#pragma once

#include "app/Options.h"

namespace app {

/// 0 once "Lobby" or "Game" is loaded; 1 with the panel's text when the start-up stops at one, or when
/// the frames run out first.
int RunAutoStart(const Options& options);

}  // namespace app
