// The battle screen's aids, built in code: the between-wave replacement, the unit information panel with
// the coming wave's preview and the front-line buttons, and the option panel with the speed button.
#pragma once

class GameManager;
namespace engine {
class Object;
}

/// The canvas of the aids' buttons, made on first use: under the hand's panels and every window, so an
/// open window is never covered by a button of the field.
engine::Object* Aid_ButtonCanvas();

/// Each builds its screen, puts its controller on the hub's object and hands it to the hub.
void Build_ReplaceScreen(GameManager& hub);
void Build_AI_InfoScreen(GameManager& hub);
void Build_OptionScreen(GameManager& hub);
