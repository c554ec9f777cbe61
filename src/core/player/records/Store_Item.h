// The purchase record of one store product: purchases in the current period and when the period ends
// (for a subscription: purchases above 0 mean active, and the expiry is when it ends).
#pragma once

#include <string>

#include "core/player/TimeManager.h"

class Store_Item {
 public:
  Store_Item(int uuid, std::string expirationDate, int purchaseCount)
      : m_nUUID(uuid), m_sExpirationDate(std::move(expirationDate)), m_nPurchaseCount(purchaseCount) {}

  int Get_UUID() const { return m_nUUID; }
  const std::string& Get_ExpirationDate() const { return m_sExpirationDate; }
  int Get_PurchaseCount() const { return m_nPurchaseCount; }
  double Get_Reset_RemainTime() const { return m_dReset_RemainTime; }

  void Set_ExpirateionDate(std::string text) { m_sExpirationDate = std::move(text); }
  void Add_PurchaseCount(int n) { m_nPurchaseCount += n; }
  void Reset_PurchaseCount() { m_nPurchaseCount = 0; }

  /// Once per frame for a subscription: counts down on unscaled time; at the end the subscription
  /// stops and a "Store" save is asked.
  void TickTime();
  /// When the period has ended, the count resets and the expiry moves on to the first period end after
  /// now; otherwise the seconds left are recomputed. Products without a period are left alone.
  void Check_Reset_Purchase_Count(TimeManager::DateTime now);

  int m_nUUID = 0;
  std::string m_sExpirationDate;
  int m_nPurchaseCount = 0;
  double m_dReset_RemainTime = 0.0;
};
