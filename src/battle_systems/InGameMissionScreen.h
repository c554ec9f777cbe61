// The mission slots of the battle screen, built in code at the left edge of the field: each slot shows
// a mission's name, its progress, its red jelly range and jelly pieces, and a clear mark. Slots stay
// hidden until they receive their first mission.
#pragma once

class InGameMissionController;

/// The number of mission slots of the battle screen.
inline constexpr int kMissionSlotCount = 3;

/// Builds the slots on their own canvas and the controller that fills them.
InGameMissionController* Build_MissionScreen();
