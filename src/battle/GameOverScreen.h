// The result screen, built in code over the battle: the dimming panel, the victory and defeat
// animations, the result panel (stage, play time, account and commander experience, reward entries,
// earned gold, the buttons, the new-stage panel and the statistics popup) and the battle's wait panel.
// The layout is ours; the controller gets every element. Paths under "GameOverCanvas/ResultPanel/":
// "Victory", "Defeat", "Button_Retry", "Button_NextStage", "Button_Home", "Button_MoreInformation",
// "MoreInformation/Button_Close", "NewStagePanel/Button_NewStage_Confirm".
#pragma once

class GameManager;
class GameOverController;
namespace engine {
class Object;
}

/// Makes the controller on the screen's canvas.
using GameOverControllerMaker = GameOverController* (*)(engine::Object* canvas);

/// Builds the screen (hidden until the battle ends) and its controller, a plain GameOverController unless
/// a maker is given; the hub gets the controller and, when it has none, the wait panel.
GameOverController* Build_GameOverScreen(GameManager& hub, GameOverControllerMaker make = nullptr);
