// The equipment re-roll panel: materials are free equipment of the target's grade made for any ant,
// listed by ant code, highest first; the target shows its weapon and ant, and a worn target's new values
// reach its ant's battle bonus at once.
#pragma once

#include "lobby/gear/EquipmentDetailObject.h"
#include "lobby/gear/GearChangeSecondaryStat.h"

class EquipmentChangeSecondaryStat : public GearChangeSecondaryStat<EquipmentFamily, EquipmentDetailObject> {
 public:
  enum class eSortOrder { E_LEVEL = 0, E_TYPE = 1 };
  static constexpr int kExplanationText = 1206;

  EquipmentChangeSecondaryStat();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_antGradePanelImage = nullptr;
  engine::Image* m_antIconImage = nullptr;
  /// The material list's order; the panel offers no other.
  static constexpr eSortOrder m_eSortOrder = eSortOrder::E_TYPE;

 protected:
  GearMaterialList<EquipmentFamily, EquipmentDetailObject>::TypeKey Type_Key() const override {
    return [](const EquipmentDetailObject& tile) { return -tile.Get_AntCode(); };
  }
  float Roll(int subOption, int grade) const override;
  void Show_Target() override;
  void Show_Compare() override;
  void Copy_AfterToTarget() override;
  void Rebuild_Bonus() override;
  void Refresh_Storage() override;
  UtilManager::void_void Close_Window() const override;
};
