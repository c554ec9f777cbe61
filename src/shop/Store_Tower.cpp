// The store's castle skin tab.
#include "shop/Store_Tower.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "shop/RewardPopup.h"
#include "shop/StoreViews.h"
#include "shop/Store_Terms.h"
#include "shop/Store_TowerObject.h"
#include "social/AccountController.h"

bool Store_Tower::Bind(engine::Object* page, std::shared_ptr<const engine::ObjectTemplate> tileTemplate) {
  m_tileTemplate = std::move(tileTemplate);
  // The lookups run in order and stop at the first miss, so the equip handler is added only when
  // the content part exists.
  return store_views::Find(page, "Content", m_contentTr) &&
         store_views::OnClick(page, "Equip", [this] { OnClick_EquipTower(); }) && m_tileTemplate != nullptr;
}

void Store_Tower::Init() {
  if (m_jd_Tower.is_null()) {
    const nlohmann::json* chart = ChartManager::Instance().GetChart(kChart);
    // The chart is copied once. A missing chart becomes an empty object, which is no longer null,
    // so later calls do not ask for it again.
    m_jd_Tower = chart ? *chart : nlohmann::json::object();
  }
  // Tiles are made once; a repeated call ends here as soon as the list has one.
  if (!m_listTowerObj.empty() || !m_tileTemplate || !m_contentTr) return;
  // The row index doubles as the castle code, and row 0 gets no tile: a chart of 4 rows gives
  // tiles for codes 1, 2 and 3.
  for (int code = 1; code < ChartCell::RowCount(&m_jd_Tower); ++code) {
    engine::Object* object = m_tileTemplate->Instantiate(m_contentTr);
    if (!object) return;
    auto* tile = object->AddComponent<Store_TowerObject>();
    if (!tile->Bind()) {
      // A tile that fails to bind is removed and ends the loop. Tiles are listed only after a full
      // bind, so those already in the list stay usable.
      engine::Object::Destroy(object);
      return;
    }
    tile->m_onPurchase = [this](StoreController::ePriceType type, Store_TowerObject& chosen) {
      Open_Check_Terms(type, chosen);
    };
    tile->Init(*ChartCell::Row(&m_jd_Tower, code), code, m_nPrice, m_nPrice_RBJ);
    m_listTowerObj.push_back(tile);
  }
}

Store_TowerObject* Store_Tower::Find_Tile(int nCode) const {
  for (Store_TowerObject* tile : m_listTowerObj)
    if (tile->Get_Castle_Code() == nCode) return tile;
  return nullptr;
}

void Store_Tower::Open_Check_Terms(StoreController::ePriceType ePriceType, Store_TowerObject& tile) {
  StoreController* store = StoreController::Instance();
  if (!store) return;
  // Success_Purchase grants the castle of this tile, so it is set before either panel opens.
  m_selectObj = &tile;
  const int code = tile.Get_Castle_Code();
  if (ePriceType == StoreController::ePriceType::E_WON) {
    if (!store->m_terms_WON) return;
    // The cash panel's purchase pays first; the castle is granted only for a completed payment.
    auto pay = [this, store, code](bool) {
      // The code is captured by value and names the product for the payment, "Tower_3" for castle
      // 3.
      store->Request_Payment(engine::Format("Tower_{0}", code), m_nPrice, [this] { Success_Purchase(); });
    };
    store->m_terms_WON->Open(Store_Terms::eType::E_TOWER, tile.Get_Name(), std::to_string(m_nPrice), "",
                             tile.Get_IncludeItem(), pay, code);
    return;
  }
  // The in-game panel has spent the price by the time it runs its handler, so the castle is
  // granted directly, without a payment request.
  if (store->m_terms_Other)
    store->m_terms_Other->Open(ePriceType, Store_Terms::eType::E_TOWER, tile.Get_Name(), m_nPrice_RBJ, "",
                               tile.Get_IncludeItem(), [this](bool) { Success_Purchase(); }, code);
}

void Store_Tower::Success_Purchase() {
  StoreController* store = StoreController::Instance();
  if (!store || !m_selectObj) return;
  const int code = m_selectObj->Get_Castle_Code();
  // Emptied first, so the popup lists only this castle and nothing from an earlier reward.
  RewardPopup::Get().Clear();
  StoreController::Insert_StoreItemToGetItemController(engine::Format("Tower/{0}", code));
  // The castle is added before the tile is refreshed and before the save starts, so both work with
  // the new ownership.
  Player::Instance().Add_Castle(code);
  m_selectObj->Refresh();
  store->Open_WaitPanel();
  // The save finishes later. The callback captures this, so it first tests the weak pointer and
  // does nothing once m_alive has been released.
  std::weak_ptr<bool> alive = m_alive;
  ServerLink::Get().Async_Start_DataSave(kSaveColumns, [this, alive] {
    if (!alive.expired()) Open_GetItemPanel();
  }, true);
}

void Store_Tower::Open_GetItemPanel() {
  StoreController* store = StoreController::Instance();
  if (!store) return;
  // The wait panel opened before the save is closed here, ahead of the popup, which receives the
  // store's Close as its handler.
  store->Close_WaitPanel();
  RewardPopup::Get().Open(UtilManager::void_void(store, &StoreController::Close), true);
}

void Store_Tower::Open_TermsOfTowerCode(int /*nCode*/) {
  StoreController* store = StoreController::Instance();
  if (!store) return;
  // Runs before the store opens, so it acts on the earlier windows only.
  UtilManager::Instance().Jump_FinalEscape();
  store->OnClick_Open();
  store->OnClick_Tab(static_cast<int>(StoreController::eStoreItemType::E_TOWER));
}

void Store_Tower::OnClick_EquipTower() {
  AccountController* account = AccountController::Instance();
  // Tested before any window is closed, so without the account window the click changes nothing.
  if (!account) return;
  UtilManager::Instance().Jump_FinalEscape();
  account->OnClick_Open();
  // Equipping happens in the account window, so this only leads to its castle page and changes no
  // castle itself.
  account->OnClick_Contents(static_cast<int>(AccountController::eContents::E_TOWER));
}
