// The store's tab 0: the products of chart "Store_Normal" by sub-tab.
#pragma once

#include "shop/StorePage.h"
#include "shop/StoreRowObject.h"

class Store_Normal : public StorePage<Store_NormalObject> {
 public:
  static constexpr const char* kChart = "Store_Normal";

  /// Reads the chart once, makes the rows, shows sub-tab 0.
  void Init();
  /// The shared completion, then the bought row's count and lock.
  void Success_Purchase(bool isCash);

 protected:
  void Open_Check_Terms(Store_NormalObject& row) override;
};
