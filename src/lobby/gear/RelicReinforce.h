// The relic reinforce panel: materials are any free relics, also listed by code; the target shows its
// explanation, highlighted with the values the previewed levels would give.
#pragma once

#include "lobby/gear/GearReinforce.h"
#include "lobby/gear/RelicDetailObject.h"

class RelicReinforce : public GearReinforce<RelicFamily, RelicDetailObject> {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1, E_TYPE = 2 };
  static constexpr int kAchievementCode = 8;

  RelicReinforce();
  bool Add_MaterialRelic(int grade, int level) { return Add_Material(grade, level); }
  void Remove_MaterialRelic(int grade, int level) { Remove_Material(grade, level); }
  void Refresh_RelicDetailObject() { Rebuild_List(); }
  /// The explanation with the values at that many more levels (highlighted), or as they are for none.
  void Set_ExplanationText(int addLevels);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_explanationText = nullptr;

 protected:
  bool Is_Material(const Relic&, const Relic&) const override { return true; }
  GearMaterialList<RelicFamily, RelicDetailObject>::TypeKey Type_Key() const override {
    return [](const RelicDetailObject& tile) { return tile.Get_Code(); };
  }
  void Show_Lines(int addLevels) override;
  void After_Commit() override;
  UtilManager::void_void Close_Window() const override;
};
