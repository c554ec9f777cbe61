// The card that spins in the purchase show: it flies to the centre, then turns about its vertical axis,
// each turn 0.1 s quicker than the last, until the turns run out and the show's reveal starts.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class LobbyCard_Purchase_AnimPanel;

class LobbyCard_Purchase_AnimObject : public engine::Behaviour {
 public:
  static constexpr float kFirstTurnSeconds = 0.5f;
  static constexpr float kTurnStepSeconds = 0.1f;
  static constexpr float kMoveSeconds = 0.5f;

  /// Shows the card at the start position and flies it to the screen's centre.
  void Init(float startPos_x, float startPos_y);
  void Complete_Move();
  void Complete_Rot();
  void Release();

  LobbyCard_Purchase_AnimPanel* m_panel = nullptr;
  /// Seconds the next full turn takes.
  float m_fRotSpeed = kFirstTurnSeconds;

 private:
  void Turn();
  int m_nTurns = 0;
};
