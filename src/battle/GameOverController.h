// The battle result, as far as the hub needs it: the hand-over at game over. The result layer fills this
// class in.
#pragma once

#include "engine/Behaviour.h"

class GameOverController : public engine::Behaviour {
 public:
  virtual void GameOver_Stage(bool /*isWin*/, bool /*isQuit*/, int /*mainStage*/, int /*subStage*/, int /*clearWave*/,
                              int /*playTime*/, int /*commander*/, int /*castle*/) {}
};
