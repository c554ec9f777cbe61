/*
 * Turns a mail into what the player sees and gets. One table ties the type text to name, icon,
 * popup entry and analytics currency, and the static lookups read it, so an unknown type becomes
 * E_NONE. Init fills a pooled row and marks it in use; Release hides and frees it. A tap credits
 * nothing here: it hands the row and the mail's id to PostController, while the static Receive
 * does the crediting for the mail it is given.
 */
#include "social/mail/PostObject.h"

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "core/player/records/Counter.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "shop/ShopUi.h"
#include "social/mail/PostController.h"

namespace {

using ePostItem = PostObject::ePostItem;

/// What each item is: its type text, name text code, icon, popup entry and analytics currency.
struct stItemRow {
  ePostItem eItem;
  const char* sType;
  int nNameCode;
  RewardPopup::eItem ePopup;
};
// sType has three uses: it is matched against the mail's type, set as the sprite name and sent as
// the analytics currency. A new item also needs its case in Balance, which would otherwise return
// 0 for it.
constexpr stItemRow kItems[] = {
    {ePostItem::E_GOLD, "Gold", 110, RewardPopup::eItem::E_GOLD},
    {ePostItem::E_RBJ, "RBJ", 111, RewardPopup::eItem::E_RAINBOW_JELLY},
    {ePostItem::E_STAMINA, "Stamina", 112, RewardPopup::eItem::E_STAMINA},
};

const stItemRow* Item(ePostItem item) {
  for (const stItemRow& row : kItems)
    if (row.eItem == item) return &row;
  return nullptr;
}

int Balance(ePostItem item) {
  const Player& player = Player::Instance();
  switch (item) {
    case ePostItem::E_GOLD: return player.Get_Gold();
    case ePostItem::E_RBJ: return player.Get_RainbowJelly();
    case ePostItem::E_STAMINA: return player.Get_Stamina();
    case ePostItem::E_NONE: break;
  }
  return 0;
}

}  // namespace

PostObject::ePostItem PostObject::Get_PostItem(const std::string& sType) {
  for (const stItemRow& row : kItems)
    if (sType == row.sType) return row.eItem;
  return ePostItem::E_NONE;
}

std::string PostObject::Get_ItemName(ePostItem item) {
  const stItemRow* row = Item(item);
  return row ? LanguageManager::Get_Text(row->nNameCode) : "";
}

std::string PostObject::Get_IconName(ePostItem item) {
  const stItemRow* row = Item(item);
  return row ? row->sType : "";
}

void PostObject::Receive(const stPostData& data) {
  const stItemRow* row = Item(Get_PostItem(data.sType));
  if (!row || data.nCount <= 0) return;
  // The balance is read before Add_Item, because the popup entry credits the player; read
  // afterwards, the mail would count twice. With 500 gold and a mail of 200, the event reports 200
  // gained and a balance of 700.
  const int balance = counter::Add(Balance(row->eItem), data.nCount);
  RewardPopup::Get().Add_Item(row->ePopup, std::to_string(data.nCount));
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().CurrencyGet(link.Get_UserIndate(), row->sType, static_cast<float>(data.nCount),
                                        static_cast<float>(balance), platform::ReferenceKind::Bonuses, "Post", "");
}

void PostObject::Awake() { shop_ui::Bind(m_receiveButton, [this] { OnClick_Receive(); }); }

void PostObject::Init(stPostData data) {
  m_jdPost = std::move(data);
  m_ePostItem = Get_PostItem(m_jdPost.sType);
  // The string carries colour markup, so the name is escaped first. An unknown type has an empty
  // name and shows just the amount, such as x5.
  if (m_nameText)
    m_nameText->text = engine::Format("{0} <color=#ff6c3c>x{1}</color>", engine::RichText::Escape(Get_ItemName(m_ePostItem)),
                                      m_jdPost.nCount);
  if (m_contentText) m_contentText->setOutsideText(m_jdPost.sContent);
  if (m_expirationText) {
    const auto expiry = TimeManager::Parse_DateTime(m_jdPost.sExpiration);
    if (!expiry) engine::Log::Warning("mail {0}: the expiry date does not read", m_jdPost.sInDate);
    m_expirationText->setOutsideText(expiry ? TimeManager::DateTime_ToString(*expiry) : "");
  }
  const std::string icon = Get_IconName(m_ePostItem);
  if (m_iconImage) m_iconImage->sprite = icon;
  shop_ui::Show(m_iconImage, !icon.empty());
  m_isPool = false;
  gameObject()->SetActive(true);
}

// The mail data stays in place, so Get_Data returns the old mail until the next Init.
void PostObject::Release() {
  m_isPool = true;
  gameObject()->SetActive(false);
}

void PostObject::OnClick_Receive() {
  if (PostController* post = PostController::Instance()) post->Receive_One(this, m_jdPost.sInDate);
}

bool PostObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_iconImage") return ReadRef(value, m_iconImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_contentText") return ReadRef(value, m_contentText);
  if (name == "m_expirationText") return ReadRef(value, m_expirationText);
  if (name == "m_receiveButton") return ReadRef(value, m_receiveButton);
  return Behaviour::SetProperty(name, value);
}
