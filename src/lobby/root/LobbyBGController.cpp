/*
 * Hands each background ant its starting direction and the two x limits of its walk once, at
 * start.
 */
#include "lobby/root/LobbyBGController.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "lobby/root/Lobby_Ant.h"

void LobbyBGController::Start() {
  // A marker that is not set counts as x 0, so with neither set the ants get a range from 0 to 0;
  // the limits are read only here.
  const float left = m_fLimitLeftTr ? m_fLimitLeftTr->position().x : 0.0f;
  const float right = m_fLimitRightTr ? m_fLimitRightTr->position().x : 0.0f;
  for (size_t i = 0; i < m_ArrLobbyAnt.size(); ++i) {
    const auto way = i % 2 == 0 ? GameManager::eDirection::E_RIGHT : GameManager::eDirection::E_LEFT;
    m_ArrLobbyAnt[i]->Init(way, left, right);
  }
}

bool LobbyBGController::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_fLimitLeftTr") return engine::prop::ReadRef(value, m_fLimitLeftTr);
  if (name == "m_fLimitRightTr") return engine::prop::ReadRef(value, m_fLimitRightTr);
  if (name == "m_ArrLobbyAnt") return engine::prop::ReadRefs(value, m_ArrLobbyAnt);
  return Behaviour::SetProperty(name, value);
}
