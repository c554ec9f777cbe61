// The preview of an enemy or a boss in a panel: pairs of codes share the skeleton of the even code and
// tell apart by the skin "Level_{0}" of the code's parity.
#pragma once

#include "engine/Object.h"
#include "engine/Vector.h"

namespace enemy_view {

/// Makes the preview from "UI_Enemy" under the holder on the first call (kept in `figure`), then loads
/// the pair's skeleton ("Enemy_{0}" or "Boss_{0}" by `kind`) and scales it.
void Show_Figure(engine::ObjectRef& figure, engine::Object* holder, const char* kind, int nCode, engine::Vec2 scale);

}  // namespace enemy_view
