/*
 * Passes the finished line to the text component bound through SetProperty; while none is bound,
 * setting does nothing and reading gives an empty string.
 */
#include "social/chat/ChatObject.h"

#include "engine/Property.h"
#include "engine/ui/Text.h"

void ChatObject::Set_Text(const std::string& sLine) {
  if (m_text) m_text->text = sLine;
}

std::string ChatObject::Get_Text() const { return m_text ? m_text->text : ""; }

bool ChatObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_text") return engine::prop::ReadRef(value, m_text);
  return Behaviour::SetProperty(name, value);
}
