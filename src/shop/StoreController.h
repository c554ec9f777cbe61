// The store window's controller, as far as the game core needs it today: its package tab and the reset
// text the day clock has it redraw after a day change. The store window fills these in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

/// The package tab of the store window.
class Store_Package {
 public:
  virtual ~Store_Package() = default;
  /// Shows the tab's reset text: the fixed one on the first sub tab, the expiry of the sub tab's first
  /// package record on the others.
  virtual void Refresh_ResetText() {}
};

/// The normal tab of the store window.
class Store_Normal {
 public:
  virtual ~Store_Normal() = default;
  /// Shows the sub tab's products.
  virtual void OnClick_Tab(int /*nIndex*/) {}
};

class StoreController : public engine::Behaviour, public engine::SceneSingleton<StoreController> {
 public:
  /// At lobby start: every tab's rows.
  virtual void Init() {}
  /// Opens the store window.
  virtual void OnClick_Open() {}
  /// Shows the window's tab (0 normal, 1 package, 2 pass, 3 castle skins).
  virtual void OnClick_Tab(int /*nIndex*/) {}
  /// The window's normal tab; nullptr until the window has built it.
  Store_Normal* m_store_Normal = nullptr;
  /// The window's package tab; nullptr until the window has built it.
  Store_Package* m_store_Package = nullptr;
};
