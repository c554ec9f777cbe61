// One ant walking in the lobby's background: a figure of an owned ant that idles or walks for a few
// seconds at a time and turns round at the background's limits.
#pragma once

#include <string>

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {
class SkeletonAnimation;
}

class Lobby_Ant : public engine::Behaviour {
 public:
  enum class eStatus { E_IDLE = 0, E_MOVE = 1, E_TOTAL = 2 };

  /// Takes the facing and the walk's limits (world x), picks an owned ant and shows it; with no owned
  /// ant the figure stays hidden and idle.
  void Init(GameManager::eDirection eDirection, float fLimitLeft, float fLimitRight);
  /// Draws the next status and how long it lasts.
  void Refresh_Status();

  eStatus Get_Status() const { return m_eStatus; }
  GameManager::eDirection Get_Direction() const { return m_eDirection; }
  int Get_AntCode() const { return m_nAntCode; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_skeletonUIPos = nullptr;
  engine::SkeletonAnimation* m_skeletonAnimation = nullptr;
  eStatus m_eStatus = eStatus::E_IDLE;
  int m_nAntCode = -1;
  GameManager::eDirection m_eDirection = GameManager::eDirection::E_RIGHT;
  /// World units per second.
  float m_fMoveSpeed = 2;
  /// Seconds until the next status draw.
  float m_fStatusElapsedTime = 0;
  float m_fLimit_Left = 0;
  float m_fLimit_Right = 0;

 protected:
  void Update() override;

 private:
  /// A uniform draw among the owned ants in chart order; -1 when none is owned.
  static int Pick_OwnedAnt();
  void Create_Figure();
  void Face(GameManager::eDirection eDirection);
  engine::Routine Co_Status();
  engine::RoutineHandle m_statusRoutine;
};
