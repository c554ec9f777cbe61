// The store's rows: set-up, counts and locks, pre-purchase notices and pass locks.
#include "shop/StoreRowObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/StoreViews.h"

namespace {

/// A product's record in any of the three maps: the pre-purchase ids may name any product.
Store_Item* Find_AnyRecord(int uuid) {
  // Package records win over normal ones, and normal over subscribe, should an id exist in more
  // than one map.
  Player& player = Player::Instance();
  if (Store_Item* item = player.Get_StoreItem_Package(uuid)) return item;
  if (Store_Item* item = player.Get_StoreItem_Normal(uuid)) return item;
  return player.Get_StoreItem_Subscribe(uuid);
}

}  // namespace

// ---------------- Every row ----------------

bool StoreRowObject::Bind() {
  using store_views::Find;
  engine::Object* row = gameObject();
  const bool ok = Find(row, "Name", m_nameText) && Find(row, "Count", m_remainNumText) && Find(row, "Item", m_itemImage) &&
                  Find(row, "PriceImage", m_priceImage_Other) && Find(row, "PriceText", m_priceText_Other) &&
                  Find(row, "PriceWON", m_priceText_WON) && Find(row, "Buy", m_purchaseButton) &&
                  Find(row, "Lock", m_lockPanel) && Find(row, "Lock/Text", m_lockPanelText) &&
                  Find(row, "Include", m_includeItemText) && Find(row, "PrePurchase", m_pre_PurchasePanel) &&
                  Find(row, "PrePurchase/Text", m_pre_PurchaseText);
  // Wired only when every part was found; on false, StorePage destroys the row object.
  if (ok) m_purchaseButton->onClick.AddListener([this] { OnClick_Purchase(); });
  return ok;
}

// Needs a successful Bind first, since the part pointers are used unchecked.
void StoreRowObject::Init(const nlohmann::json& row) {
  m_product.Set_Row(row);
  m_nameText->text = m_product.Get_Name();
  m_itemImage->sprite = m_product.Get_ItemSprite();
  const bool isCash = m_product.Get_PriceType() == StoreController::ePriceType::E_WON;
  m_priceImage_Other->gameObject()->SetActive(!isCash);
  m_priceText_Other->gameObject()->SetActive(!isCash);
  m_priceText_WON->gameObject()->SetActive(isCash);
  if (isCash) {
    m_priceText_WON->text = m_product.Get_PriceText();
  } else {
    // Cash was handled above, so whatever is not rainbow jelly here is gold.
    m_priceImage_Other->sprite = m_product.Get_PriceType() == StoreController::ePriceType::E_RBJ ? "RBJ" : "Gold";
    m_priceText_Other->text = m_product.Get_PriceText();
  }
  // Start state for every kind of row: contents, pre-purchase and lock are hidden, and the derived
  // Init methods then show what applies.
  m_includeItemText->gameObject()->SetActive(false);
  m_pre_PurchasePanel->SetActive(false);
  m_lockPanel->SetActive(false);
}

// A click does nothing until StorePage has set m_onPurchase, or while the row may not be bought.
void StoreRowObject::OnClick_Purchase() {
  if (m_onPurchase && Is_Purchasable()) m_onPurchase(*this);
}

void StoreRowObject::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

bool StoreRowObject::Is_Purchasable() const { return m_purchaseButton && m_purchaseButton->interactable; }

// Keeps the button and the lock panel opposite, so a row that cannot be bought for its count or
// pass state shows its lock.
void StoreRowObject::Set_Purchasable(bool isEnabled) {
  m_purchaseButton->interactable = isEnabled;
  m_lockPanel->SetActive(!isEnabled);
}

void StoreRowObject::Show_IncludeItem() {
  m_includeItemText->gameObject()->SetActive(true);
  m_includeItemText->text = StoreProduct::Get_IncludeLines(m_product.Get_IncludeItem());
}

// ---------------- Normal rows ----------------

void Store_NormalObject::Init(const nlohmann::json& row) {
  StoreRowObject::Init(row);
  // Comes after the base Init, which fills the product and hides the lock that this call may show
  // again.
  Refresh_Period();
}

Store_Item* Store_NormalObject::Find_Record() const { return Player::Instance().Get_StoreItem_Normal(Get_UUID()); }

std::string Store_NormalObject::Get_CountText(int count) const {
  return engine::Format("{0} / {1}", count, m_product.Get_Purchase_Count());
}

void Store_NormalObject::Refresh_Period() {
  const bool hasPeriod = Get_Period() != TimeManager::ePeriod::E_NONE;
  m_remainNumText->gameObject()->SetActive(hasPeriod);
  // Products without a period have no purchase limit: the count is hidden and the row stays open.
  if (!hasPeriod) return Set_Purchasable(true);
  const Store_Item* record = Find_Record();
  // No record counts as no purchases. With a limit of 3, a count of 2 shows "2 / 3" and stays
  // open, while 3 locks the row.
  const int count = record ? record->Get_PurchaseCount() : 0;
  m_remainNumText->text = Get_CountText(count);
  Set_Purchasable(count < m_product.Get_Purchase_Count());
}

// ---------------- Package rows ----------------

void Store_PackageObject::Init(const nlohmann::json& row) {
  StoreRowObject::Init(row);
  Show_IncludeItem();
  Refresh_Period();
}

Store_Item* Store_PackageObject::Find_Record() const { return Player::Instance().Get_StoreItem_Package(Get_UUID()); }

std::string Store_PackageObject::Get_CountText(int count) const {
  // Replaces the count text only; the limit is still enforced by the count comparison in
  // Refresh_Period.
  if (Get_Period() == TimeManager::ePeriod::E_ONCE) return LanguageManager::Get_Text(kOnceText);
  return Store_NormalObject::Get_CountText(count);
}

void Store_PackageObject::Refresh_Period() {
  Store_NormalObject::Refresh_Period();
  Refresh_PrePurchase();
}

// Each listed product must be bought up to its full purchase count, not just once: one purchase of
// a product with a count of 2 is not enough. An empty list is met.
bool Store_PackageObject::Is_PrePurchase_Met() const {
  for (int id : StoreProduct::Get_IdList(m_product.Get_Cell("Pre_Purchase"))) {
    const Store_Item* record = Find_AnyRecord(id);
    if (!record || record->Get_PurchaseCount() < ItemCodeManager::Get_Store_Purchase_Count(id)) return false;
  }
  return true;
}

bool Store_PackageObject::Is_Purchasable() const {
  // An unmet pre-purchase shows its own panel but leaves the button's interactable flag alone, so
  // it has to be tested here as well.
  return Store_NormalObject::Is_Purchasable() && Is_PrePurchase_Met();
}

void Store_PackageObject::Refresh_PrePurchase() {
  const bool isMet = Is_PrePurchase_Met();
  m_pre_PurchasePanel->SetActive(!isMet);
  if (isMet) return;
  std::string text;
  // Names every required product, including those already bought.
  for (int id : StoreProduct::Get_IdList(m_product.Get_Cell("Pre_Purchase")))
    text += ItemCodeManager::Get_Store_ItemName_Package(id) + "\n";
  m_pre_PurchaseText->text = text + "\n" + LanguageManager::Get_Text(kPrePurchaseText);
}

// ---------------- Pass rows ----------------

void Store_SubscribeObject::Init(const nlohmann::json& row) {
  StoreRowObject::Init(row);
  m_remainNumText->gameObject()->SetActive(false);
  Show_IncludeItem();
  Refresh_Lock();
}

void Store_SubscribeObject::Refresh() {
  // Refresh_Lock never locks a row without links, so there is no lock to lift.
  if (m_product.Get_Cell("Link").empty()) return;
  // Reopens the row once neither a linked pass nor its own is in use.
  if (!Refresh_Lock()) Set_Purchasable(true);
}

// True when the row was locked. On false it changes nothing, so lifting an earlier lock is left to
// Refresh.
bool Store_SubscribeObject::Refresh_Lock() {
  const std::vector<int> links = StoreProduct::Get_IdList(m_product.Get_Cell("Link"));
  if (links.empty()) return false;
  const Player& player = Player::Instance();
  // Linked passes are checked before the row's own, so if both are in use the red link text is
  // shown. The first linked pass in use settles it.
  for (int id : links) {
    if (!player.Enable_Subscribe(id)) continue;
    m_lockPanelText->text = engine::Format("<color=#FF3232>{0}</color>", LanguageManager::Get_Text(kLinkInUseText));
    Set_Purchasable(false);
    return true;
  }
  if (!player.Enable_Subscribe(Get_UUID())) return false;
  m_lockPanelText->text = engine::Format("<color=#32FF32>{0}</color>", LanguageManager::Get_Text(kInUseText));
  Set_Purchasable(false);
  return true;
}
