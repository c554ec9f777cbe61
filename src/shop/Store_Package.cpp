// The store's package tab.
#include "shop/Store_Package.h"

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/ui/Text.h"

void Store_Package::Init() {
  Load_Chart(kChart);
  Create_Item();
  Sort(0);
  OnClick_Tab(0);
}

void Store_Package::OnClick_Tab(int nIndex) {
  // The base class switches the sub-tab first. m_nCurrTab must then be set before the reset line
  // is refreshed, since that line is chosen by it.
  StorePage::OnClick_Tab(nIndex);
  m_nCurrTab = nIndex;
  Refresh_ResetText();
}

void Store_Package::Refresh_Period() {
  for (Store_PackageObject* row : m_listRow) row->Refresh_Period();
}

void Store_Package::Refresh_ResetText() {
  if (!m_resetText) return;
  if (m_nCurrTab == 0) {
    m_resetText->text = LanguageManager::Get_Text(Store_PackageObject::kOnceText);
    return;
  }
  for (Store_PackageObject* row : m_listRow) {
    if (row->Get_Tab() != m_nCurrTab) continue;
    // Only the first row of the sub-tab counts; without a record the line stays as it is.
    if (const Store_Item* record = Player::Instance().Get_StoreItem_Package(row->Get_UUID()))
      m_resetText->text = engine::Format("{0} : {1}", LanguageManager::Get_Text(kResetLabelText),
                                         record->Get_ExpirationDate());
    return;
  }
}

void Store_Package::Open_Check_Terms(Store_PackageObject& row) {
  // Success_Purchase has no row parameter and reads the selection from here.
  m_selectObj = &row;
  if (StoreController* store = StoreController::Instance())
    store->Open_Terms(row.Get_Product(), [this](bool isCash) { Success_Purchase(isCash); });
}

void Store_Package::Success_Purchase(bool isCash) {
  StoreController* store = StoreController::Instance();
  if (!store || !m_selectObj) return;
  const Store_PackageObject* row = m_selectObj;
  // The callback refreshes every row and not just the bought one, because this purchase can
  // complete the "Pre_Purchase" list of other packages and so unlock them.
  store->Complete_Purchase(row->Get_Product(), isCash, Player::Instance().Get_StoreItem_Package(row->Get_UUID()),
                           nullptr, [this] { Refresh_Period(); }, nullptr);
}

void Store_Package::Open_TermsOfItemUUID(int nUUID) {
  StoreController* store = StoreController::Instance();
  if (!store) return;
  // Comes before the store is opened, so that it acts on the windows that were open until now and
  // not on the store's own.
  UtilManager::Instance().Jump_FinalEscape();
  store->OnClick_Open();
  store->OnClick_Tab(static_cast<int>(StoreController::eStoreItemType::E_PACKAGE));
  Store_PackageObject* row = Find_Row(nUUID);
  // With an unknown id the store is left open on the package tab, without a confirmation.
  if (!row) return;
  // This is the page's own sub-tab switch, which also updates the reset line; the call on the
  // store above picks the main tab.
  OnClick_Tab(row->Get_Tab());
  // A package bought up to its limit, or one whose required packages are not bought, stays on its
  // sub-tab where its lock or notice says why.
  if (row->Is_Purchasable()) Open_Check_Terms(*row);
}

void Store_Package::OnClick_Direct_Open_Daily() {
  StoreController* store = StoreController::Instance();
  // Checked before any window is closed, so without a store the screen stays as it was.
  if (!store) return;
  UtilManager::Instance().Jump_FinalEscape();
  store->OnClick_Open();
  store->OnClick_Tab(static_cast<int>(StoreController::eStoreItemType::E_PACKAGE));
  OnClick_Tab(kDailyTab);
}
