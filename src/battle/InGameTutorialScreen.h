// The first-battle tutorial's screen: the dimming overlay that takes every touch but those of the
// control raised in front of it, and the message panel whose tap moves the messages on.
#pragma once

class GameManager;

/// Builds the tutorial's canvas over the battle's panels and hands the tutorial the controls its steps
/// raise; call it once the battle's other screens are built.
void Build_TutorialScreen(GameManager& hub);
