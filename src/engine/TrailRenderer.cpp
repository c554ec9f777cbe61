/*
 * Records where a moving object has been and works out how the trail looks at each age. LateUpdate
 * drops expired places and then lays a new one, keeping points_ in time order; Age turns a place
 * into 0 to 1, which ColorAt and WidthAt blend between start and end values.
 */
#include "engine/TrailRenderer.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Time.h"

namespace engine {

float TrailRenderer::Age(const Point& p) const {
  // A lifetime of 0 or less counts every place as gone and avoids dividing by zero.
  if (time <= 0) return 1;
  // With time at 0.2, a place laid 0.05 seconds ago has age 0.25. Scaled time is used, so a paused
  // game holds the trail.
  return std::clamp(static_cast<float>((Time::time() - p.time) / time), 0.0f, 1.0f);
}

Color TrailRenderer::ColorAt(float age) const {
  auto mix = [age](float a, float b) { return a + (b - a) * age; };
  return {mix(startColor.r, endColor.r), mix(startColor.g, endColor.g), mix(startColor.b, endColor.b),
          mix(startColor.a, endColor.a)};
}

float TrailRenderer::WidthAt(float age) const { return startWidth + (endWidth - startWidth) * age; }

void TrailRenderer::LateUpdate() {
  const double now = Time::time();
  // Places are stored oldest first, so the first one still alive ends the expired run.
  auto alive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time < time; });
  points_.erase(points_.begin(), alive);
  if (!emitting) return;
  const Vec3 here = gameObject()->position();
  // An empty trail takes a place at once, even if the object stands still.
  if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

bool TrailRenderer::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "time") return prop::Read(value, time);
  if (name == "startWidth") return prop::Read(value, startWidth);
  if (name == "endWidth") return prop::Read(value, endWidth);
  if (name == "startColor") return prop::Read(value, startColor);
  if (name == "endColor") return prop::Read(value, endColor);
  if (name == "minVertexDistance") return prop::Read(value, minVertexDistance);
  if (name == "emitting") return prop::Read(value, emitting);
  if (name == "sortingLayerName") return prop::Read(value, sortingLayerName);
  if (name == "sortingOrder") return prop::Read(value, sortingOrder);
  return false;
}

}  // namespace engine
