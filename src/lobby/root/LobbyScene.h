// The lobby scene "Lobby": it makes sure the charts and the asset package are at hand (the start-up has
// loaded them; a lobby opened on its own reads the default ones), then builds the lobby from the
// package's "Lobby" template, with the scene's toasts and dialog.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {
class Object;
}

class LobbyScene : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Lobby";
  static constexpr const char* kCanvasName = "LobbyCanvas";

  static void BuildScene();
  bool Get_IsReady() const { return m_isReady; }

 protected:
  void Start() override;

 private:
  engine::Routine Prepare();
  void Build_Lobby();
  static void Build_ShopPanels(engine::Object& canvas);
  /// The attendance, events, mail, quest, notice and chat windows, each with its lobby button.
  static void Build_ButtonWindows(engine::Object& canvas);
  /// A window of the template, right under the canvas child named `under`, whose button joins the
  /// lobby's buttons.
  static void Build_ButtonWindow(engine::Object& canvas, const char* templateName, const char* buttonName,
                                 const char* under);
  bool m_isReady = false;
};

/// Registers the lobby's behaviours and its scene, in place of the empty shell.
void RegisterLobbyScenes();
