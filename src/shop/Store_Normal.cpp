// The store's normal tab.
#include "shop/Store_Normal.h"

#include "core/player/Player.h"

void Store_Normal::Init() {
  Load_Chart(kChart);
  Create_Item();
  Sort(0);
  OnClick_Tab(0);
}

void Store_Normal::Open_Check_Terms(Store_NormalObject& row) {
  // Remembered before the confirmation opens, because Success_Purchase takes the bought row from
  // here.
  m_selectObj = &row;
  if (StoreController* store = StoreController::Instance())
    store->Open_Terms(row.Get_Product(), [this](bool isCash) { Success_Purchase(isCash); });
}

void Store_Normal::Success_Purchase(bool isCash) {
  StoreController* store = StoreController::Instance();
  if (!store || !m_selectObj) return;
  Store_NormalObject* row = m_selectObj;
  // The refresh callback holds its own copy of the row pointer, so a later selection does not
  // change which row it refreshes.
  store->Complete_Purchase(row->Get_Product(), isCash, Player::Instance().Get_StoreItem_Normal(row->Get_UUID()),
                           nullptr, [row] { row->Refresh_Period(); }, nullptr);
}
