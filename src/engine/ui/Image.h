// A UI image: a sprite by name, tinted, optionally filled part-way (gauges and cool-down rings), sliced
// into nine parts whose corners keep their size, or tiled.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// 0 fills from the left (bottom, top for radial), 1 from the other end.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  /// The sprite's border in its pixels (left, bottom, right, top): a sliced image keeps its corners at
  /// that size and stretches the edges and the middle between them; with no border it stretches whole.
  float border[4] = {0, 0, 0, 0};

  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void setFillAmount(float amount);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
