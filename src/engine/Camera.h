// An orthographic camera: it looks down the z axis from its object's position and shows
// orthographicSize world units above and below its centre. Screen points are pixels, origin bottom left.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {

class Camera : public Behaviour {
 public:
  /// Half the visible height in world units.
  float orthographicSize = 5;
  /// Width over height; 0 follows the screen.
  float aspectOverride = 0;
  Color backgroundColor = Color::Black();
  int depth = 0;

  float aspect() const;
  /// The camera tagged "MainCamera" (the newest enabled one), else the first enabled camera, else nullptr.
  static Camera* main();

  /// Pixel point to world point; the z of the result is the camera's z plus the given z.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// World units per pixel at the current screen height.
  float UnitsPerPixel() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
