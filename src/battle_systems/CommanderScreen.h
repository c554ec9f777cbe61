// The commander choice screen, built in code over the battle: the tile list with its OK button, the
// result tile with the confirm button, the stage title and the commander detail panel with its unit
// card. The layout is ours; the controller gets every element.
#pragma once

class CommanderController;
namespace engine {
class Object;
}

/// Makes the controller on the screen's canvas.
using CommanderControllerMaker = CommanderController* (*)(engine::Object* canvas);

/// Builds the screen (hidden until the controller's Init) and the controller that drives it, a plain
/// CommanderController unless a maker is given.
CommanderController* Build_CommanderScreen(CommanderControllerMaker make = nullptr);
