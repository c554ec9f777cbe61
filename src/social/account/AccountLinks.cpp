/*
 * Both links reach the store through its singleton and a tab member. Either pointer can be null,
 * so both are tested before the call, and a missing one ends in a warning carrying the requested
 * id, with no window opened.
 */
#include "social/account/AccountLinks.h"

#include "engine/Log.h"
#include "shop/StoreController.h"
#include "shop/Store_Package.h"
#include "shop/Store_Tower.h"

namespace account_links {

void Open_GrowthPackage(int nUUID) {
  StoreController* store = StoreController::Instance();
  if (store && store->m_store_Package)
    store->m_store_Package->Open_TermsOfItemUUID(nUUID);
  else
    engine::Log::Warning("the growth package {0} is not reachable: the store window is not built", nUUID);
}

void Open_TowerStore(int nCode) {
  StoreController* store = StoreController::Instance();
  if (store && store->m_store_Tower)
    store->m_store_Tower->Open_TermsOfTowerCode(nCode);
  else
    engine::Log::Warning("the castle store is not reachable for castle {0}: the store window is not built", nCode);
}

}  // namespace account_links
