/*
 * Maps layer numbers to names and back by a linear search of one shared table, so both directions
 * agree.
 */
#include "engine/Layers.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 6> kNames{{
    {Layers::kDefault, "Default"},
    {Layers::kUI, "UI"},
    {Layers::kAnt, "ANT"},
    {Layers::kEnemy, "ENEMY"},
    {Layers::kProjectile, "PROJECTILE"},
    {Layers::kBackground, "BACKGROUND"},
}};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  for (const auto& [layer, n] : kNames)
    if (n == name) return layer;
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  for (const auto& [l, name] : kNames)
    if (l == layer) return name;
  // A number can pass IsValid and still have no name: 3 gives an empty view.
  return {};
}

}  // namespace engine
