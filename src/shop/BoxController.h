// The reward box panel's controller, as far as the boxes and the game core need it today: the box types
// and grades, and the panel's close, which a box opened from the panel leaves as the reward popup's back
// action. A box object's class is named "Box_{0}" after the type's enumerator name. The box panel fills
// this in; it is present only while the lobby scene lives.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class BoxController : public engine::Behaviour, public engine::SceneSingleton<BoxController> {
 public:
  enum class eType { SUPPLY = 0, CARD = 1, EQUIPMENT = 2, RELIC = 3, RUNE = 4 };
  static constexpr int kTypeCount = 5;
  enum class eGrade { E_BASIC = 0, E_RARE = 1, E_HERO = 2, E_LEGEND = 3, E_MEGA = 4, E_MASTER = 5, E_TOTAL = 6 };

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

  /// Hides the box window and gives the back key back to the lobby.
  virtual void OnClick_Close_Panel() {}
  /// Redraws the lobby's label of the next box to finish unlocking.
  virtual void Check_BoxOpenTime_Notification() {}
  /// The information card of a box of that type, grade and level; its close makes the action current.
  virtual void Open_BoxMoreInformation(eType /*type*/, int /*grade*/, int /*level*/,
                                       std::function<void()> /*escapeMethod*/) {}
};
