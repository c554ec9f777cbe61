// A pickable relic in the lists of the relic window's sub-panels (the slot fill panel among them): its
// grade, picture and level, and the picked mark.
#pragma once

#include "lobby/gear/GearDetailObject.h"
#include "lobby/gear/GearFamily.h"

class RelicDetailObject : public GearDetailObject<RelicFamily> {
 public:
  /// Shows the relic under the parent, not picked.
  void Init(const Relic& relic, engine::Object* parent);
  Relic* Get_Relic() const { return Get_Item(); }
  /// -1 without a relic.
  int Get_Code() const { return Read([](const Relic& r) { return r.Get_Code(); }); }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_runeBGImage = nullptr;
  engine::Image* m_runeImage = nullptr;

 protected:
  GearDetailPanel* Get_DetailPanel() const override;
  void Open_MoreInformation(UtilManager::void_void escapeMethod) const override;
};
