/*
 * Holds a copy of one channel, shows its name and passes the whole record to the chat window when
 * tapped.
 */
#include "social/chat/ChatChannelObject.h"

#include "core/data/LanguageManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/chat/ChatController.h"

void ChatChannelObject::Awake() { shop_ui::Bind(m_selectButton, [this] { OnClick_Select(); }); }

void ChatChannelObject::Init(const Channel_Info& channel) {
  // The copy keeps the row independent of the list it was filled from, so a later tap does not
  // rely on that list still existing.
  m_channel_Info = channel;
  if (m_text)
    m_text->text = engine::Format("{0} {1}", LanguageManager::Get_Text(ChatController::kChannelText),
                                  engine::RichText::Escape(channel.m_sChannel));
}

void ChatChannelObject::OnClick_Select() {
  // Without a live chat window the tap does nothing.
  if (ChatController* chat = ChatController::Instance()) chat->Join_Channel(m_channel_Info);
}

bool ChatChannelObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_text") return ReadRef(value, m_text);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}
