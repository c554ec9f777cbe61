// Makes the scroll object of a code from its class name, "Scroll_" plus the code. Every code of the
// scroll chart (0-17, 100-115, 200-219, 300-324) has a class; a spell's class carries its effect, a
// deck-editing scroll's class its own use.
#pragma once

#include <memory>
#include <string>

#include "battle_systems/Scroll_Base.h"

class ScrollFactory {
 public:
  /// A new, not yet initialised scroll of that class ("Scroll_12"); nullptr for a name no scroll has.
  static std::shared_ptr<Scroll_Base> Create(const std::string& className);
  static std::string ClassNameOf(int code) { return "Scroll_" + std::to_string(code); }
};
