/*
 * Joins the bits of the named layers into one mask.
 */
#include "physics/LayerMask.h"

#include "engine/LogOnce.h"

namespace physics {

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = kNothing;
  for (std::string_view name : names) {
    int layer = engine::Layers::NameToLayer(name);
    if (layer < 0) engine::LogOnce::Warning("physics: no layer is named '{0}'", name);
    // For an unknown name the layer is negative and Of gives 0, so the mask stays unchanged.
    mask |= Of(layer);
  }
  return mask;
}

}  // namespace physics
