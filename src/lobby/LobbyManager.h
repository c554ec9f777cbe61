// The lobby root, as far as the player state needs it today: the money texts it refreshes when gold,
// rainbow jelly or stamina change. Present only while the lobby scene lives; the lobby fills this in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

class LobbyManager : public engine::Behaviour, public engine::SceneSingleton<LobbyManager> {
 public:
  virtual void Set_GoldText() {}
  virtual void Set_RainbowJellyText() {}
  /// "{0} / {1}": stamina and its cap.
  virtual void Set_StaminaText() {}
};
