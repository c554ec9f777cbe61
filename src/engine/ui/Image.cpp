/*
 * Sets image fields from named properties and hands unknown names to Graphic. Most values are read
 * straight into their field, while border and fill amount are checked or clamped on the way.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <vector>

#include "engine/Property.h"

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

bool Image::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "sprite") return prop::Read(value, sprite);
  if (name == "type") return prop::Read(value, type);
  if (name == "fillMethod") return prop::Read(value, fillMethod);
  if (name == "fillOrigin") return prop::Read(value, fillOrigin);
  if (name == "fillClockwise") return prop::Read(value, fillClockwise);
  if (name == "preserveAspect") return prop::Read(value, preserveAspect);
  if (name == "border") {
    std::vector<float> b;
    // Exactly four numbers are required, as the copy below fills a four-element array; otherwise
    // the old border stays.
    if (!prop::Read(value, b) || b.size() != 4) return false;
    std::copy(b.begin(), b.end(), border);
    return true;
  }
  if (name == "fillAmount") {
    float f = 0;
    if (!prop::Read(value, f)) return false;
    // Goes through the setter to keep the 0..1 range: 1.4 is stored as 1.
    setFillAmount(f);
    return true;
  }
  return Graphic::SetProperty(name, value);
}

}  // namespace engine
