// The store's tab 1: the packages of chart "Store_Package" by sub-tab, with their contents, the
// packages each needs bought first, and the line with the time the current sub-tab resets.
#pragma once

#include "shop/StorePage.h"
#include "shop/StoreRowObject.h"

namespace engine {
class Text;
}

class Store_Package : public StorePage<Store_PackageObject> {
 public:
  static constexpr const char* kChart = "Store_Package";
  static constexpr int kResetLabelText = 505;
  /// The sub-tab of the daily packages.
  static constexpr int kDailyTab = 3;

  void Init();
  void OnClick_Tab(int nIndex) override;
  /// Every row's count, lock and pre-purchase notice.
  void Refresh_Period();
  /// Sub-tab 0: the once-only text; another: "{0} : {1}", the reset label and the expiry of the
  /// sub-tab's first record. Also after every day change.
  virtual void Refresh_ResetText();
  void Success_Purchase(bool isCash);

  /// The growth rows' link: every lobby window closed, the store on tab 1 at the package's sub-tab, and
  /// its confirmation when its own buy button would take the click.
  void Open_TermsOfItemUUID(int nUUID);
  /// Every lobby window closed, the store on tab 1 at the daily sub-tab.
  void OnClick_Direct_Open_Daily();

  engine::Text* m_resetText = nullptr;
  int m_nCurrTab = 0;

 protected:
  void Open_Check_Terms(Store_PackageObject& row) override;
};
