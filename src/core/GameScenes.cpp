#include "core/GameScenes.h"

namespace game {

void RegisterGameScenes() {
  // Each scene module adds its registration here.
}

}  // namespace game
