// The battle's relic rows: the six equip slots of the relics brought into the battle and the detail
// popup of one of them. They stand on their own behind a button of the battle screen, and the battle's
// option panel hosts a second set, whose popup hands the back key to the options when it closes.
#pragma once

#include <vector>

#include "core/services/UtilManager.h"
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
  /// Opens the detail popup of the held relic; closing it gives the back key to `m_popupEscape`, or to
  /// the panel's own close when that is not set.
  void Open_Relic_MoreInformation(int uuid);

  std::vector<InGameRelic_EquipObject*> m_arrEquipRelicObject;
  InGameRelic_MoreInformation* m_ingameRelicMoreInformation = nullptr;
  CanvasGroupController* m_cgc = nullptr;
  UtilManager::void_void m_popupEscape;
};
