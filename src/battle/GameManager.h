// The battle hub, as far as the game core needs it today: the game modes the lobby hands over to the
// battle scene. The battle fills this class in.
#pragma once

class GameManager {
 public:
  enum class eGameMode { E_NONE = 0, E_STAGE = 1 };
};
