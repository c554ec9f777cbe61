// The mailbox's controller, as far as others need it today: the start the lobby runs. The mailbox fills
// this class in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

class PostController : public engine::Behaviour, public engine::SceneSingleton<PostController> {
 public:
  /// At lobby start: asks for the mail list, without the wait panel.
  virtual void Init() {}
};
