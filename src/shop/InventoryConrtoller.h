// The inventory window's controller, as far as the player state needs it today: the new-item mark it
// redraws when the inventory changes. Present only while the window exists; the inventory fills this in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

class InventoryConrtoller : public engine::Behaviour, public engine::SceneSingleton<InventoryConrtoller> {
 public:
  /// Shows the new-item mark while the player holds any inventory item.
  virtual void Check_Alarm() {}
};
