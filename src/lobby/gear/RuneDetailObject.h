// A pickable rune in the lists of the rune sub-panels and the rune page editor: its grade, picture and
// level.
#pragma once

#include "lobby/RuneController.h"
#include "lobby/gear/GearDetailObject.h"
#include "lobby/gear/GearFamily.h"

class RuneDetailObject : public GearDetailObject<RuneFamily> {
 public:
  /// Shows the rune under the parent, not picked.
  void Init(const Rune& item, engine::Object* parent);
  Rune* Get_Rune() const { return Get_Item(); }
  /// E_NONE without a rune.
  RuneController::eMainOption Get_MainOption() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_runeBGImage = nullptr;
  engine::Image* m_runeImage = nullptr;

 protected:
  GearDetailPanel* Get_DetailPanel() const override;
  void Open_MoreInformation(UtilManager::void_void escapeMethod) const override;
};
