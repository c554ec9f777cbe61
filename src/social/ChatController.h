// The lobby chat window's controller, as far as others need it today: the start the lobby runs. The
// chat window fills this class in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

class ChatController : public engine::Behaviour, public engine::SceneSingleton<ChatController> {
 public:
  /// At lobby start: the system lines and the current channel's text.
  virtual void Init() {}
};
