// Tweens: move, local move, rotate, scale and fade over time with a named easing, an optional delay
// and a completion callback. They advance once per frame before the behaviours' Update, on scaled
// time unless SetUpdate(true) puts them on real time (so they run while the game is paused).
// A tween whose target object is destroyed ends without its callback.
//
//   Tween::LocalMoveY(toast, y + 33, 0.1f).SetEase(Ease::Linear).OnComplete([] { ... });
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Ease.h"
#include "engine/Vector.h"

namespace engine {

class Object;
class Graphic;
class CanvasGroup;
class SpriteRenderer;

/// Names a running tween; stays harmless once the tween has ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }

  TweenHandle& SetEase(Ease ease);
  /// An unknown name keeps the current easing and logs a warning.
  TweenHandle& SetEase(std::string_view name);
  /// Seconds before the tween starts; its start value is read when it starts.
  TweenHandle& SetDelay(float seconds);
  /// True: run on real time, whatever the time scale.
  TweenHandle& SetUpdate(bool unscaledTime);
  /// The end value is the start value plus the given value.
  TweenHandle& SetRelative(bool relative = true);
  TweenHandle& OnComplete(std::function<void()> action);

  bool IsActive() const;
  /// Stops the tween; with complete, it jumps to its end value and runs its callback first.
  void Kill(bool complete = false) const;

 private:
  uint64_t id_ = 0;
};

class Tween {
 public:
  static TweenHandle Move(Object* target, Vec3 to, float duration);
  static TweenHandle LocalMove(Object* target, Vec3 to, float duration);
  static TweenHandle LocalMoveX(Object* target, float to, float duration);
  static TweenHandle LocalMoveY(Object* target, float to, float duration);
  /// Local euler angles, each axis on its own (a relative 360 on y is one full turn).
  static TweenHandle Rotate(Object* target, Vec3 toEuler, float duration);
  static TweenHandle Scale(Object* target, Vec3 to, float duration);
  static TweenHandle Scale(Object* target, float to, float duration) { return Scale(target, Vec3{to, to, to}, duration); }
  static TweenHandle Fade(CanvasGroup* target, float toAlpha, float duration);
  static TweenHandle Fade(Graphic* target, float toAlpha, float duration);
  static TweenHandle Fade(SpriteRenderer* target, float toAlpha, float duration);
  /// Any float from one value to another; ends with its owner object.
  static TweenHandle Float(Object* owner, float from, float to, float duration, std::function<void(float)> apply);

  /// Kills every tween on an object (and its behaviours); returns how many.
  static int KillAll(Object* target, bool complete = false);
  static size_t Count();
  /// Advances every tween by this frame's time; the engine calls it each frame.
  static void Update();
};

}  // namespace engine
