// The store's pass tab.
#include "shop/Store_Subscribe.h"

#include <chrono>

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "engine/ui/Image.h"
#include "shop/Store_AntPassPanel.h"
#include "social/AttendanceController.h"

void Store_Subscribe::Init() {
  Load_Chart(kChart);
  Create_Item();
  Sort(0);
  Refresh_Direct_AntPass_Button();
}

void Store_Subscribe::Refresh_Subscribe() {
  for (Store_SubscribeObject* row : m_listRow) row->Refresh();
}

void Store_Subscribe::Open_Check_Terms(Store_SubscribeObject& row) {
  m_selectObj = &row;
  // This check also covers Open_TermsOfItemUUID, which comes through here after opening the store.
  if (row.Get_Product().Get_PriceType() != StoreController::ePriceType::E_WON) return;
  if (StoreController* store = StoreController::Instance())
    store->Open_Terms(row.Get_Product(), [this](bool isCash) { Success_Purchase(isCash); });
}

void Store_Subscribe::Success_Purchase(bool isCash) {
  StoreController* store = StoreController::Instance();
  if (!store || !m_selectObj) return;
  const Store_SubscribeObject* row = m_selectObj;
  // Taken now and copied into the callback below, so the record update does not depend on the row.
  const int days = TimeManager::Get_PeriodToInt(row->Get_Period());
  // The time left is set with the expiry, so a pass bought now ends in this session just as one whose
  // time left the day clock computed at start.
  auto updateRecord = [days](Store_Item& record) {
    // One length feeds both values, so they agree: 30 days moves the expiry 30 days past the
    // server time and sets the time left to 2592000 seconds. The pass panel closes on the time
    // left, not on the expiry text.
    const auto length = std::chrono::days(days);
    record.Set_ExpirateionDate(TimeManager::DateTime_ToString(TimeManager::Get_Now() + length));
    record.m_dReset_RemainTime = static_cast<double>(std::chrono::seconds(length).count());
  };
  store->Complete_Purchase(row->Get_Product(), isCash, Player::Instance().Get_StoreItem_Subscribe(row->Get_UUID()),
                           updateRecord, [this] { Refresh_Subscribe(); },
                           [this] {
                             // The new pass may come earlier in kPasses than the one the shortcut
                             // showed, so the picture is chosen again.
                             Refresh_Direct_AntPass_Button();
                             if (AttendanceController* attendance = AttendanceController::Instance())
                               attendance->Refresh_AddRBJ();
                           });
}

int Store_Subscribe::Get_HeldPass() {
  // The first held pass in the order of kPasses wins: with 2001 and 2002 both held, the result is
  // 2001.
  for (int pass : kPasses)
    if (Player::Instance().Enable_Subscribe(pass)) return pass;
  return 0;
}

void Store_Subscribe::Refresh_Direct_AntPass_Button() {
  if (!m_antpass_DirectBtnImg) return;
  const int held = Get_HeldPass();
  // Holding 2002 and holding nothing give the same picture, so the sprite alone does not tell
  // whether a pass is held.
  m_antpass_DirectBtnImg->sprite = "Store_" + std::to_string(held == 2000 || held == 2001 ? held : 2002);
}

void Store_Subscribe::OnClick_Direct_Open_AntPass() {
  StoreController* store = StoreController::Instance();
  if (!store) return;
  UtilManager::Instance().Jump_FinalEscape();
  // The panel reads the pass from the page's own chart data. When a pass is held but no panel is
  // set, the store opens instead.
  if (const int held = Get_HeldPass(); held != 0 && m_antpassPanel) {
    m_antpassPanel->Open(held, m_jd);
    return;
  }
  store->OnClick_Open();
  store->OnClick_Tab(static_cast<int>(StoreController::eStoreItemType::E_PASS));
}

void Store_Subscribe::Open_TermsOfItemUUID(int nUUID) {
  const Player& player = Player::Instance();
  // Both refusals come before any window is closed, so a refused link only shows its notice and
  // leaves the screen as it was.
  if (player.Enable_Subscribe(nUUID)) return StoreController::Show_Notice(kHeldText);
  Store_SubscribeObject* row = Find_Row(nUUID);
  if (!row) return;
  // One held pass from the "Link" list is enough to refuse.
  for (int id : StoreProduct::Get_IdList(row->Get_Product().Get_Cell("Link")))
    if (player.Enable_Subscribe(id)) return StoreController::Show_Notice(kLinkHeldText);
  StoreController* store = StoreController::Instance();
  if (!store) return;
  UtilManager::Instance().Jump_FinalEscape();
  store->OnClick_Open();
  store->OnClick_Tab(static_cast<int>(StoreController::eStoreItemType::E_PASS));
  Open_Check_Terms(*row);
}
