/*
 * Draws one reward of the bonus. Init sets the pictures and count once and keeps the version;
 * Refresh then derives the lock and the check from the player's armed flag and last claimed
 * version, so it must run after either changes.
 */
#include "social/CloudEvent_PurchaseBonusObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"

void CloudEvent_PurchaseBonusObject::Init(int index, const std::string& reward, int version) {
  m_nIndex = index;
  m_nVersion = version;
  if (m_rewardImage) m_rewardImage->sprite = ItemCodeManager::Get_Reward_ItemSprite(reward);
  if (m_numText) m_numText->text = ItemCodeManager::Get_Reward_NumText(reward);
  // The corner picture belongs to some rewards only; it is hidden for the others, and its sprite
  // is not asked for.
  const bool isBox = ItemCodeManager::Get_Reward_Enable_LeftBottomImage(reward);
  shop_ui::Show(m_leftBottomImage, isBox);
  if (isBox && m_leftBottomImage) m_leftBottomImage->sprite = ItemCodeManager::Get_Reward_LeftBottomImage(reward);
  Refresh();
}

void CloudEvent_PurchaseBonusObject::Refresh() {
  const Player& player = Player::Instance();
  const bool isArmed = player.Get_IsEnablePurchaseBounus();
  shop_ui::Show(m_lockObj, !isArmed);
  // With version 3, a last claim of 2 shows the lock alone, an armed bonus shows neither mark, and
  // a claimed 3 shows lock and check together.
  shop_ui::Show(m_checkObj, !isArmed && m_nVersion == player.Get_PurchaseBounus());
}

bool CloudEvent_PurchaseBonusObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_rewardImage") return ReadRef(value, m_rewardImage);
  if (name == "m_leftBottomImage") return ReadRef(value, m_leftBottomImage);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_lockObj") return ReadRef(value, m_lockObj);
  if (name == "m_checkObj") return ReadRef(value, m_checkObj);
  return Behaviour::SetProperty(name, value);
}
