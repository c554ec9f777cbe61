// The eight-slot battle store, as far as the hub needs it. The store layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class InGameStoreController : public engine::Behaviour {
 public:
  virtual void Init() {}
  virtual void Clear_Wave() {}
  /// Fills the store's slots.
  virtual void StoreItemUpdate() {}
  /// A wave starts: the purchases since the last clear are counted afresh.
  virtual void Start_Wave() {}
};
