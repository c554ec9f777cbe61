// The castle skin tiles of the store.
#include "shop/Store_TowerObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/StoreViews.h"

// Parts are looked up one after another and the search stops at the first missing one, so on
// failure the later pointers stay null. The click handlers are added after that check, so a tile
// that failed has none.
bool Store_TowerObject::Bind() {
  using store_views::Find;
  engine::Object* tile = gameObject();
  const bool ok = Find(tile, "Name", m_nameText) && Find(tile, "Castle", m_castleImage) &&
                  Find(tile, "Castle/BarrierLeft", m_barrier_LeftImage) &&
                  Find(tile, "Castle/BarrierRight", m_barrier_RightImage) && Find(tile, "Exp", m_expText) &&
                  Find(tile, "BuyCash", m_purchaseButton_Cash) && Find(tile, "BuyCash/Price", m_priceText_Cash) &&
                  Find(tile, "BuyRBJ", m_purchaseButton_RBJ) && Find(tile, "BuyRBJ/Price", m_priceText_RBJ) &&
                  Find(tile, "LockCash", m_lockPanel_Cash) && Find(tile, "LockRBJ", m_lockPanel_RBJ);
  if (!ok) return false;
  m_purchaseButton_Cash->onClick.AddListener([this] { OnClick_Purchase_Cash(); });
  m_purchaseButton_RBJ->onClick.AddListener([this] { OnClick_Purchase_RBJ(); });
  return true;
}

// Needs a successful Bind first, since the parts are written without null checks. The prices are
// only displayed here; a click passes on the price kind and the tile, not an amount.
void Store_TowerObject::Init(const nlohmann::json& row, int nCode, int nPriceCash, int nPriceRBJ) {
  m_jd = row;
  m_nIndex = nCode;
  m_nameText->text = Get_Name();
  m_castleImage->sprite = engine::Format("Castle_Center_{0}", nCode);
  m_barrier_LeftImage->sprite = m_barrier_RightImage->sprite = engine::Format("Castle_Barrier_{0}", nCode);
  m_priceText_Cash->text = "₩ " + UtilManager::CalcMoneyToString(nPriceCash);
  m_priceText_RBJ->text = UtilManager::CalcMoneyToString(nPriceRBJ);
  const int hp = ItemCodeManager::Get_Castle_RetentionEffect_HP_Percent();
  const int def = ItemCodeManager::Get_Castle_RetentionEffect_DEF_Const();
  // Pairs up by position with kBonusTexts: texts 420 and 422 get hp, 421 and 423 get def. Neither
  // value depends on nCode, so each tile lists the same bonus.
  const int values[] = {hp, def, hp, def};
  std::string lines;
  for (int i = 0; i < 4; ++i)
    lines += (i ? "\n" : "") + engine::Format(LanguageManager::Get_Text(kBonusTexts[i]), values[i]);
  m_expText->text = lines;
  // Comes after m_nIndex is set, because ownership is looked up by that code.
  Refresh();
}

// Asks the player afresh on each call and keeps no copy, so after a purchase it must run once the
// castle has been added.
void Store_TowerObject::Refresh() {
  const bool isOwned = Player::Instance().Get_Contains_Castle(m_nIndex);
  m_purchaseButton_Cash->interactable = m_purchaseButton_RBJ->interactable = !isOwned;
  m_lockPanel_Cash->SetActive(isOwned);
  m_lockPanel_RBJ->SetActive(isOwned);
}

void Store_TowerObject::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

// Checking the jelly button alone is enough because Refresh gives both buttons the same state.
// Before Bind the pointer is null and the answer is false.
bool Store_TowerObject::Get_IsPurchasable() const {
  return m_purchaseButton_RBJ && m_purchaseButton_RBJ->interactable;
}

void Store_TowerObject::OnClick_Purchase_Cash() { Purchase(StoreController::ePriceType::E_WON); }
void Store_TowerObject::OnClick_Purchase_RBJ() { Purchase(StoreController::ePriceType::E_RBJ); }

// Both buy buttons end here. The state is tested again, so a direct call on an owned tile, or on
// one whose m_onPurchase is unset, does nothing.
void Store_TowerObject::Purchase(StoreController::ePriceType type) {
  if (m_onPurchase && Get_IsPurchasable()) m_onPurchase(type, *this);
}

std::string Store_TowerObject::Get_Name() const { return ItemCodeManager::Get_CastleName(m_nIndex); }

std::string Store_TowerObject::Get_IncludeItem() const {
  return engine::Format("ㆍ{0}-ㆍ{1}", Get_Name(), ItemCodeManager::Get_BarrierName(m_nIndex));
}
