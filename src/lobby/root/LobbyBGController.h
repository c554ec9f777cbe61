// The lobby's background: ants of the player's collection walking between two markers.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class Lobby_Ant;

class LobbyBGController : public engine::Behaviour {
 public:
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  /// Markers whose world x bounds the walk.
  engine::Object* m_fLimitLeftTr = nullptr;
  engine::Object* m_fLimitRightTr = nullptr;
  std::vector<Lobby_Ant*> m_ArrLobbyAnt;

 protected:
  /// The first ant faces right, the next left, and so on.
  void Start() override;
};
