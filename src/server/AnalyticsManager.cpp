// The analytics holder's own events.
#include "server/AnalyticsManager.h"

#include "core/services/UtilManager.h"
#include "server/BackendManager.h"

platform::AnalyticsEvent& AnalyticsManager::Get_Event() {
  Instance();
  return m_event;
}

// Sends the id that BackendManager::AuthorizeFederation stores from a sign-in answer, so call it
// once that answer has been handled.
void AnalyticsManager::Join() { m_event.Join(BackendManager::Instance().m_sUserIndate); }

void AnalyticsManager::PlayerLogin() {
  m_event.Login(BackendManager::Instance().m_sUserIndate, UtilManager::Instance().Get_Version());
}
