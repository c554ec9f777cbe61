// Registers the program's scenes, names the first one and those a player may start in.
#pragma once

#include <string>
#include <vector>

namespace app {

void RegisterScenes();
const std::string& StartSceneName();
/// The registered scenes a player may start in with --scene; internal ones (Loading, which only passes
/// on to the scene it was asked for) are left out.
std::vector<std::string> OpenableScenes();

}  // namespace app
