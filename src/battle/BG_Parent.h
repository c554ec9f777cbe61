// The scenery's parallax: BG_Parent passes every camera move to its layers in order; each BG_Child layer
// moves by the camera's move times its own speed, within its own limits of local x.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

class BG_Child : public engine::Behaviour {
 public:
  void Move(engine::Vec3 move);
  void MoveLimit();
  void Move_FixedPos(float x);
  /// Slides home to local x 0 over 0.3 s.
  void Set_OriginPos();

  // Scene values.
  float Speed = 0;  // fraction of the camera's move
  float Limit_LeftX = 0;
  float Limit_RightX = 0;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

class BG_Parent : public engine::Behaviour {
 public:
  void Move(engine::Vec3 move);
  void Move_FixedPos(float x);
  void Set_OriginPos();

  /// The layers, set with the scene; the layers found among the children when the scenery starts otherwise.
  std::vector<BG_Child*> m_bgChild;

 protected:
  void Start() override;
};
