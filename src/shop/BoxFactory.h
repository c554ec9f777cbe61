// Makes a reward box by its class name, "Box_" plus the type's enumerator name ("Box_RELIC").
#pragma once

#include <memory>
#include <string>

#include "shop/Box_Base.h"
#include "shop/Box_Items.h"
#include "shop/Box_SUPPLY.h"

class BoxFactory {
 public:
  /// A new, not yet initialised box of that class; nullptr for a name no box class has.
  static std::unique_ptr<Box_Base> Create(const std::string& className);
  /// The class name of a type's boxes; "" for a value outside the type.
  static std::string ClassNameOf(BoxController::eType type);
};
