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

class FrameDriver;
/// Opens the scene a run starts in: the start-up, or the one --scene asks for. The lobby and the battle
/// show the player of the data folder, so for them the start-up signs that player in and loads it first
/// (taking the package's download when one is due) and hands over without the tap; the frames that takes
/// are run here, before the run's own. False, with a line on stderr, when the start-up stops first.
bool EnterFirstScene(FrameDriver& driver, const std::string& asked);

}  // namespace app
