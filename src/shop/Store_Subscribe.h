// The store's tab 2: the passes of chart "Store_Subscribe" (2000, 2001, 2002), sold for cash only, each
// locked while it or a pass of its "Link" is held; the pass shortcut and the pass panel's links.
#pragma once

#include "shop/StorePage.h"
#include "shop/StoreRowObject.h"

namespace engine {
class Image;
}
class Store_AntPassPanel;

class Store_Subscribe : public StorePage<Store_SubscribeObject> {
 public:
  static constexpr const char* kChart = "Store_Subscribe";
  static constexpr int kHeldText = 415;
  static constexpr int kLinkHeldText = 416;
  /// The passes in the order the shortcut and its link look for a held one.
  static constexpr int kPasses[] = {2000, 2001, 2002};

  void Init();
  /// Every row's lock.
  void Refresh_Subscribe();
  /// The shared completion; the record's expiry and time left become the pass's length from the
  /// server time.
  void Success_Purchase(bool isCash);
  /// "Store_2000" when 2000 is held, else "Store_2001" when 2001 is, else "Store_2002".
  void Refresh_Direct_AntPass_Button();
  /// Every lobby window closed; the held pass's panel, or the store on tab 2 without one.
  void OnClick_Direct_Open_AntPass();
  /// Refused with a toast when the pass or a linked pass is held; otherwise every lobby window closed,
  /// the store on tab 2 and the pass's confirmation.
  void Open_TermsOfItemUUID(int nUUID);

  /// The held pass the shortcut stands for; 0 when none is held.
  static int Get_HeldPass();

  engine::Image* m_antpass_DirectBtnImg = nullptr;
  Store_AntPassPanel* m_antpassPanel = nullptr;

 protected:
  /// Passes are sold for cash only; another price type does nothing.
  void Open_Check_Terms(Store_SubscribeObject& row) override;
};
