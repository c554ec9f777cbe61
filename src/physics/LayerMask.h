// Sets of layers as bits, one per layer number: ray casts and overlap queries take one to say which
// colliders they see.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/Layers.h"

namespace physics {

class LayerMask {
 public:
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr uint32_t kNothing = 0;

  /// The bit of one layer; nothing for a number outside the layers.
  static constexpr uint32_t Of(int layer) { return engine::Layers::IsValid(layer) ? 1u << layer : 0u; }
  /// The bits of named layers ("ANT", "ENEMY"); a name no layer has is logged and adds nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }
};

}  // namespace physics
