// Store period ends and the subscription countdown.
#include "core/player/records/Store_Item.h"

#include "core/data/ItemCodeManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "core/services/ServerLink.h"

void Store_Item::TickTime() {
  if (m_nPurchaseCount <= 0 || m_dReset_RemainTime <= 0.0) return;
  m_dReset_RemainTime -= engine::Time::unscaledDeltaTime();
  if (m_dReset_RemainTime > 0.0) return;
  m_dReset_RemainTime = 0.0;
  m_nPurchaseCount = 0;
  ServerLink::Get().Async_Start_DataSave("Store", nullptr, true);
}

void Store_Item::Check_Reset_Purchase_Count(TimeManager::DateTime now) {
  const TimeManager::ePeriod period = ItemCodeManager::Get_Store_PeriodOfUUID(m_nUUID);
  if (period == TimeManager::ePeriod::E_NONE || period == TimeManager::ePeriod::E_ONCE) return;

  std::optional<TimeManager::DateTime> expiry = TimeManager::Parse_DateTime(m_sExpirationDate);
  if (!expiry) {
    engine::Log::Warning("Store item {0}: unreadable expiry \"{1}\", left unchanged", m_nUUID, m_sExpirationDate);
    return;
  }
  const long long d = TimeManager::SecondsBetween(now, *expiry);
  if (d > 0) {
    m_dReset_RemainTime = static_cast<double>(d);
    return;
  }
  // After a long absence several periods may have passed: move on in one step to the first period end
  // that lies ahead (by the same whole-second test as above), so the count resets once and stays valid
  // for the current period. The period's length is what one move of the expiry adds.
  std::string text = m_sExpirationDate;
  std::optional<TimeManager::DateTime> moved =
      TimeManager::Parse_DateTime(ItemCodeManager::Get_Store_ExpirationDate(period, m_sExpirationDate));
  if (moved && *moved > *expiry) {
    const auto step = *moved - *expiry;
    const auto behind = now - *expiry + std::chrono::seconds(1);  // above 0, as d <= 0
    const auto periods = (behind + step - TimeManager::DateTime::duration(1)) / step;
    text = TimeManager::DateTime_ToString(*expiry + (periods > 0 ? periods : 1) * step);
  }
  m_sExpirationDate = text;
  m_nPurchaseCount = 0;
}
