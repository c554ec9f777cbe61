// The window's textures kept in step with the game's asset package: sprites are read from the package,
// looked up again when it opens or closes, and the textures of a scene that is gone are freed once the
// game has let go of that scene's assets.
#pragma once

namespace app {

class PackageTextures {
 public:
  /// Makes the package the source of every texture cache, unless a source is set already (tests bring
  /// their own).
  static void UseAsSource();

  /// Once a frame, after the game's step and before the frame is drawn.
  void Follow();

 private:
  bool open_ = false;
  int releases_ = 0;
};

}  // namespace app
