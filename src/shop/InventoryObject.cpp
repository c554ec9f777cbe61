/*
 * Fills one pooled inventory row from an item key and forwards its buttons to the window. Init
 * stores the key, and the count and look are worked out from it. The use button only asks the
 * window to confirm; on confirmation the window calls the row's Use, which passes the key back to
 * the window to be spent.
 */
#include "shop/InventoryObject.h"

#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/InventoryConrtoller.h"
#include "shop/ShopUi.h"

void InventoryObject::Awake() {
  shop_ui::Bind(m_useButton, [this] { OnClick_Check_Use(); });
  shop_ui::Bind(m_moreInformationButton, [this] { OnClick_MoreInformation(); });
}

void InventoryObject::Init(const std::string& key) {
  m_sData = key;
  if (m_itemImage) m_itemImage->sprite = InventoryConrtoller::Get_ItemSprite(key);
  // The count is read from the player at fill time, so a change in the inventory shows only after
  // the window refills its rows.
  if (m_numText) m_numText->text = engine::Format("x{0}", Player::Instance().Get_Inventory_ItemNum(key));
  const bool isBox = InventoryConrtoller::Enable_LeftTopImage(key);
  shop_ui::Show(m_leftTopImage, isBox);
  if (isBox && m_leftTopImage) m_leftTopImage->sprite = InventoryConrtoller::Get_LeftTopSprite(key);
  shop_ui::Show(m_leftBottomText, InventoryConrtoller::Enable_LeftBottomText(key));
  // Written for other families too: the empty text replaces the level left by a box this pooled
  // row showed before.
  if (m_leftBottomText) m_leftBottomText->text = InventoryConrtoller::Get_LeftBottomText(key);
  gameObject()->SetActive(true);
}

void InventoryObject::Release() { gameObject()->SetActive(false); }

void InventoryObject::OnClick_Check_Use() {
  if (InventoryConrtoller* window = InventoryConrtoller::Instance()) window->Open_Check_Use(this);
}

void InventoryObject::OnClick_MoreInformation() {
  if (InventoryConrtoller* window = InventoryConrtoller::Instance()) window->Open_MoreInformation(m_sData);
}

bool InventoryObject::Use() {
  InventoryConrtoller* window = InventoryConrtoller::Instance();
  // With no window alive nothing is spent and the caller sees a refusal.
  return window && window->Use(m_sData);
}

bool InventoryObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_leftTopImage") return ReadRef(value, m_leftTopImage);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_leftBottomText") return ReadRef(value, m_leftBottomText);
  if (name == "m_useButton") return ReadRef(value, m_useButton);
  if (name == "m_moreInformationButton") return ReadRef(value, m_moreInformationButton);
  return Behaviour::SetProperty(name, value);
}
