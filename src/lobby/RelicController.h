// The lobby's relic window controller: the relic chart, and the window with its storage list and gacha
// tab. The rolls that give a new relic its code and abilities are GearOptionRolls, which the draw engine
// also uses where no lobby exists.
#pragma once

#include <nlohmann/json.hpp>

#include "core/services/UtilManager.h"
#include "engine/Service.h"
#include "lobby/gear/GearWindow.h"

class RelicMoreInformation;
class PossessionRelicPanel;

class RelicController : public GearWindow, public engine::SceneSingleton<RelicController> {
 public:
  static constexpr int kCaptionText = 152;

  /// At lobby start: the relic chart, the gacha tab and window tab 0.
  virtual void Init();
  void OnClick_Open_RelicPanel();
  /// Hides the window; the panels opened inside it stay as they are.
  void OnClick_Close_RelicPanel();
  /// Experience from the level to the next.
  static int Get_NeedExp(int nLevel);

  /// The information card of the held relic with that id; its close makes the action current.
  void Open_RelicMoreInformation(int uuid, UtilManager::void_void escapeMethod);

  const nlohmann::json* m_jd_RelicInfo = nullptr;
  PossessionRelicPanel* m_possessionRelicPanel = nullptr;
  RelicMoreInformation* m_relicMoreInformation = nullptr;

 protected:
  void OnClick_OpenButton() override { OnClick_Open_RelicPanel(); }
  void On_Tab(int nIndex) override;
  void On_Built() override;
  GearGachaTab* Build_GachaTab() override;
};
