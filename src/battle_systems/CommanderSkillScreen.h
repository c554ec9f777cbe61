// The commander's two skill buttons on the battle screen, built in code: icon, type icon, cost, uses
// left, the reload shade with its seconds and the timed-effect ring. The layout is ours.
#pragma once

class CommanderController;

/// Builds both buttons, hidden, and hands them to the controller, which sets them up and shows them when
/// the commander is chosen.
void Build_CommanderSkillButtons(CommanderController& commander);
