// Which lobby links are in use.
#include "shop/ShopLinks.h"

namespace {
ShopLinks* s_current = nullptr;
}

class NoShopLinks final : public ShopLinks {
 public:
  NoShopLinks() : ShopLinks(Unregistered{}) {}
};

ShopLinks::ShopLinks() { s_current = this; }

ShopLinks::~ShopLinks() {
  // If newer links registered before these were destroyed, they stay in use; only the current
  // links clear the pointer.
  if (s_current == this) s_current = nullptr;
}

ShopLinks& ShopLinks::Get() {
  static NoShopLinks none;
  return s_current ? *s_current : none;
}
