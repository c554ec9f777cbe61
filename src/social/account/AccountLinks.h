// The account window's links to the store: the account and commander growth rows open their package's
// purchase on the store's package tab; a castle not owned opens the store's castle tab.
#pragma once

namespace account_links {

/// Every lobby window closed, then the package's confirmation; logged when the store is not built.
void Open_GrowthPackage(int nUUID);
/// Every lobby window closed, then the store's castle tab; logged when the store is not built.
void Open_TowerStore(int nCode);

}  // namespace account_links
