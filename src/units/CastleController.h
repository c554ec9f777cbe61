// The castle and its barriers, as far as the battle hub needs them. The castle layer fills this in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector.h"

class CastleController : public engine::Behaviour {
 public:
  virtual void Init() {}
  virtual void Clear_Wave() {}
  /// Recomputes the castle's and both barriers' stats, as after a change of what they depend on.
  virtual void Reset_Stats() {}
  /// The castle unit's code.
  virtual int Get_CastleCode() const { return 0; }
  /// Where the castle stands on the ground, and its order in layer.
  virtual engine::Vec3 Get_BottomPos() const { return gameObject() ? gameObject()->position() : engine::Vec3{}; }
  virtual int Get_OrderInLayer() const { return 0; }
};
