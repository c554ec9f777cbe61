// The layers objects sit on, by number and by name. An object's layer is the layer of its colliders: ray
// casts, overlap queries and triggers filter by it, and templates may name it ("layer": "ENEMY").
#pragma once

#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;
  static constexpr int kAnt = 8;
  static constexpr int kEnemy = 9;
  static constexpr int kProjectile = 10;
  static constexpr int kBackground = 11;

  /// The layer of a name ("ANT"), or -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or "" for a number no layer has.
  static std::string_view LayerToName(int layer);
  static constexpr bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
};

}  // namespace engine
