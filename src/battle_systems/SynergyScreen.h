// The synergy panel of the battle screen, built in code: a button at the right edge opens a panel with
// one tab per target and a list of synergy rows (number, condition or ant icons, progress, bonus, and a
// cover while the synergy is undiscovered).
#pragma once

class SynergyController;

/// The number of ant icons an image row holds.
inline constexpr int kSynergyUnitIcons = 4;

/// Builds the panel on its own canvas and the controller that fills it.
SynergyController* Build_SynergyScreen();
