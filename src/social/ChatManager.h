// The chat service, as far as others need it today: the lobby start and the lines the game itself sends
// to the public channel (the reward popup's drop announcements). The chat issue fills this class in and
// keeps it across scenes; until one exists nothing is sent.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class ChatManager : public engine::Behaviour, public engine::SceneSingleton<ChatManager> {
 public:
  enum class eChannelType { E_PUBLIC = 0 };

  /// At lobby start, after the chat window: handlers once, then the channel list.
  virtual void Init() {}
  /// Sends one line to the joined channel of that type; a failure is ignored.
  virtual void ChatToChannel(eChannelType /*type*/, const std::string& /*message*/) {}
};
