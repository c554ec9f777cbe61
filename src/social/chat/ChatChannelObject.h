// One row of the chat window's channel picker; tapping it joins the channel.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "social/chat/Channel_Info.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ChatChannelObject : public engine::Behaviour {
 public:
  /// Shows "{0} {1}" with text 80 and the channel's name.
  void Init(const Channel_Info& channel);
  void OnClick_Select();
  const Channel_Info& Get_ChannelInfo() const { return m_channel_Info; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_text = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;

 private:
  Channel_Info m_channel_Info;
};
