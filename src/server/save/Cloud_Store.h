// Save section "Store": the purchase records of the normal products, packages and subscriptions, keyed
// by product id, and the purchase-bonus state. The reader walks the store charts: a product new to a
// chart gets a fresh record with a readable expiry, one that left it is dropped.
#pragma once

#include <map>
#include <string>

#include "server/save/SaveSections.h"

class Cloud_Store : public Cloud_Record {
 public:
  struct CloudSave_StoreItem {
    int UUID = 0;                // the product id, the chart's "UUID"
    std::string ExpirationDate;  // when the purchase count resets, or the subscription ends
    int PurchaseCount = 0;
  };
  /// "Item_{0}" with the product id, one map per store chart.
  std::map<std::string, CloudSave_StoreItem> DicNormal, DicPackage, DicSubscribe;
  int PurchaseBounus = 0;              // the purchase-bonus version already taken
  bool IsEnable_PurchseBonus = false;  // a purchase armed the bonus and it is not yet taken

  void Refresh() override;
  /// Needs the server's time and each chart's row-0 "Standard_Date"; without them it fails.
  void FirstTimeUser() override;
  std::string FirstTimeFailure() const override { return m_sFirstTimeFailure; }
  nlohmann::json ToParam() const override;

  static void LoadToStore(SectionReader& in);
  static SaveSection Section();

 private:
  std::string m_sFirstTimeFailure;
};
