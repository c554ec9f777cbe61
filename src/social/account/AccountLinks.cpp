#include "social/account/AccountLinks.h"

#include "engine/Log.h"
#include "shop/StoreController.h"
#include "shop/Store_Package.h"

namespace account_links {

void Open_GrowthPackage(int nUUID) {
  StoreController* store = StoreController::Instance();
  if (store && store->m_store_Package)
    store->m_store_Package->Open_TermsOfItemUUID(nUUID);
  else
    engine::Log::Warning("the growth package {0} is not reachable: the store window is not built", nUUID);
}

}  // namespace account_links
