// The equipment reinforce panel: materials are free equipment made for the target's ant; the target shows
// its weapon and ant with the option lines, and a worn target rebuilds its ant's battle bonus at once.
#pragma once

#include <vector>

#include "lobby/gear/EquipmentDetailObject.h"
#include "lobby/gear/GearReinforce.h"

class EquipmentReinforce : public GearReinforce<EquipmentFamily, EquipmentDetailObject> {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1 };
  static constexpr int kAchievementCode = 7;

  EquipmentReinforce();
  bool Add_MaterialEquipment(int grade, int level) { return Add_Material(grade, level); }
  void Remove_MaterialEquipment(int grade, int level) { Remove_Material(grade, level); }
  void Refresh_EquipmentDetailObject() { Rebuild_List(); }
  void Success_Data_Save() { Success_DataSave(); }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_mainOptionText = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
  engine::Text* m_addMainOptionText = nullptr;
  std::vector<engine::Text*> m_arrAddSubOptionText;
  engine::Image* m_antGradePanelImage = nullptr;
  engine::Image* m_antIconImage = nullptr;

 protected:
  bool Is_Material(const Equipment& item, const Equipment& target) const override {
    return item.Get_AntCode() == target.Get_AntCode();
  }
  void Show_Lines(int addLevels) override;
  void After_Commit() override;
  UtilManager::void_void Close_Window() const override;
};
