// A trail behind a moving object: the places it passed over the last `time` seconds, drawn as a strip
// from the object back to the oldest place, narrowing and fading as the places age.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {

class TrailRenderer : public Behaviour {
 public:
  /// A place the object passed, and the engine time (seconds) when it was there.
  struct Point {
    Vec3 position;
    double time = 0;
  };

  /// Seconds a place stays on the trail.
  float time = 0.2f;
  /// World units across the strip at the object and at its oldest end.
  float startWidth = 0.1f;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor = {1, 1, 1, 0};
  /// World units the object moves before another place is laid.
  float minVertexDistance = 0.05f;
  /// While false no place is laid; those laid still age away.
  bool emitting = true;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  /// The places laid, oldest first; the strip ends at the object's own position.
  const std::vector<Point>& points() const { return points_; }
  /// Forgets every place: an object reused from a pool must not draw a streak from where it was.
  void Clear() { points_.clear(); }
  /// How far through its life a place is: 0 just laid, 1 gone.
  float Age(const Point& p) const;
  /// The strip's colour and width at an age (0 at the object).
  Color ColorAt(float age) const;
  float WidthAt(float age) const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void LateUpdate() override;

 private:
  std::vector<Point> points_;
};

}  // namespace engine
