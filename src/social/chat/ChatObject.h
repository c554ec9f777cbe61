// One line row of the chat window.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

class ChatObject : public engine::Behaviour {
 public:
  /// The formatted line: its outside parts are already escaped.
  void Set_Text(const std::string& sLine);
  std::string Get_Text() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_text = nullptr;
};
