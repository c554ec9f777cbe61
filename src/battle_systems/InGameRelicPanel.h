// The battle's relic panel: the six equip slots of the relics brought into the battle and the detail
// popup of one of them. It stands on its own behind a button of the battle screen; the battle's option
// panel can host the same slots and popup, with the same refresh and popup calls.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

class CanvasGroupController;
class InGameRelic_EquipObject;
class InGameRelic_MoreInformation;

class InGameRelicPanel : public engine::Behaviour {
 public:
  static constexpr float kFadeSpeed = 3;

  /// Refreshes every slot, then fades in with the back key on its close.
  void OnClick_Open();
  void OnClick_Close();
  void Refresh_EquipRelic();
  /// Opens the detail popup of the held relic; closing it gives the back key back to the panel's close.
  void Open_Relic_MoreInformation(int uuid);

  std::vector<InGameRelic_EquipObject*> m_arrEquipRelicObject;
  InGameRelic_MoreInformation* m_ingameRelicMoreInformation = nullptr;
  CanvasGroupController* m_cgc = nullptr;
};
