// The game's scenes, registered with the engine by name before the first scene loads.
#pragma once

namespace game {

/// Registers every scene of the game ("Loading", and the others as they are built).
void RegisterGameScenes();

}  // namespace game
