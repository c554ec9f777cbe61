// The reward box panel's controller, as far as the game core needs it today: the box types. A box
// object's class is named "Box_{0}" after the type's enumerator name. The box panel fills this in.
#pragma once

#include <string>

class BoxController {
 public:
  enum class eType { SUPPLY = 0, CARD = 1, EQUIPMENT = 2, RELIC = 3, RUNE = 4 };
  static constexpr int kTypeCount = 5;

  /// The enumerator name ("SUPPLY", "CARD", ...); "" for a value outside the type.
  static std::string Get_TypeName(eType type) {
    switch (type) {
      case eType::SUPPLY: return "SUPPLY";
      case eType::CARD: return "CARD";
      case eType::EQUIPMENT: return "EQUIPMENT";
      case eType::RELIC: return "RELIC";
      case eType::RUNE: return "RUNE";
    }
    return "";
  }
};
