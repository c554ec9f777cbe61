// The battle camera, as far as the hub needs it. The camera layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class MoveCamera : public engine::Behaviour {
 public:
  /// Sends the camera home and zooms out.
  virtual void Move_OriginPos() {}
  /// The player may pan the camera by dragging while this holds.
  bool m_isCanMove = true;
};
