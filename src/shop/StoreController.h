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

class StoreController : public engine::Behaviour, public engine::SceneSingleton<StoreController> {
 public:
  /// The window's package tab; nullptr until the window has built it.
  Store_Package* m_store_Package = nullptr;
};
