// The null driver: the same frame loop as the window, with no window, at a fixed 60 frames a second.
#pragma once

#include "app/Options.h"

namespace app {

int RunHeadless(const Options& options);

}  // namespace app
