// Easing curves of tweens by name: t in 0..1 maps to progress (back and elastic overshoot 0..1).
#pragma once

#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// The easing of a tween that names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);
/// Reads "linear", "OutQuad", "outQuad" or "easeInOutBack" (case and an "ease" prefix do not matter).
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
