/*
 * Fills a key tile's picture and count from its grade index. SetProperty supplies the index and
 * both references before Init; the count is read only there, so a change in keys needs another
 * Init.
 */
#include "shop/BoxKey_Object.h"

#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BoxKey_Object::Init() {
  if (m_keyImage) m_keyImage->sprite = engine::Format("BoxKey_{0}", m_nIndex);
  if (m_numText) m_numText->text = engine::Format("x{0}", Player::Instance().Get_BoxKey(m_nIndex));
}

bool BoxKey_Object::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_keyImage") return ReadRef(value, m_keyImage);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_nIndex") return Read(value, m_nIndex);
  return Behaviour::SetProperty(name, value);
}
