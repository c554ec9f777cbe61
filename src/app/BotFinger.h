// The bot's finger: it taps points of the screen through the input path the window's mouse takes, so
// what it presses is what a person's press would reach.
#pragma once

#include "app/InputBridge.h"
#include "engine/Vector.h"

namespace app {

class BotFinger {
 public:
  /// Starts a frame: the release of the last frame's tap reaches the game now.
  void BeginFrame();
  /// Presses the screen point (pixels, y up) in this frame and lifts the finger in the next.
  void Tap(engine::Vec2 screenPoint);
  /// Passes a key's press or release to the game as the window's keyboard would.
  void Key(const SDL_Event& keyEvent) { bridge_.Handle(keyEvent); }

  /// A person looks at the screen every few frames, and again only a moment after a tap: true in a
  /// frame in which the bot looks. A look that taps nothing calls Looked(false).
  bool Looks() const { return wait_ <= 0; }
  void Looked(bool tapped);

 private:
  static constexpr int kFramesAfterTap = 6;
  static constexpr int kFramesBetweenLooks = 3;

  InputBridge bridge_;
  int wait_ = 0;
};

}  // namespace app
