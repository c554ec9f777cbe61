// Registers the program's scenes and names the first one.
#pragma once

#include <string>

namespace app {

void RegisterScenes();
const std::string& StartSceneName();

}  // namespace app
