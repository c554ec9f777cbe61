// What the box panel and the inventory need of windows built elsewhere in the lobby: the wait panel that
// covers a save, the energy drink card and the pass purchase that the box panel's locked slot offers.
// The lobby derives from this and so becomes the links in use while it lives; with none alive, the wait
// panel is not shown and the two windows do not open.
#pragma once

#include "core/services/UtilManager.h"

class ShopLinks {
 public:
  virtual ~ShopLinks();
  ShopLinks(const ShopLinks&) = delete;
  ShopLinks& operator=(const ShopLinks&) = delete;

  /// Shown while a save runs; the back key is off until it closes.
  virtual void Open_WaitPanel() {}
  virtual void Close_WaitPanel() {}
  /// The energy drink card of that drink type; its close makes escapeMethod the back action again.
  virtual void Open_EnergyDrinkMoreInformation(int /*nType*/, UtilManager::void_void /*escapeMethod*/) {}
  /// The pass tab's purchase of the pass product (the store's subscription terms).
  virtual void Open_PassPurchase(int /*nUUID*/) {}

  /// The links of the current lobby, or ones that do nothing.
  static ShopLinks& Get();

 protected:
  /// Becomes the links in use.
  ShopLinks();

 private:
  struct Unregistered {};
  explicit ShopLinks(Unregistered) {}
  friend class NoShopLinks;
};
