// The account window's links to the store: the account and commander growth rows open their package's
// purchase on the store's package tab.
#pragma once

namespace account_links {

/// Every lobby window closed, then the package's confirmation; logged when the store is not built.
void Open_GrowthPackage(int nUUID);

}  // namespace account_links
