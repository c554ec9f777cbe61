// The rune reinforce panel: materials are any free runes; the target shows its option lines (the main
// value as outside any page), and a rune in a page rebuilds the page totals at once.
#pragma once

#include <vector>

#include "lobby/gear/GearReinforce.h"
#include "lobby/gear/RuneDetailObject.h"

class RuneReinforce : public GearReinforce<RuneFamily, RuneDetailObject> {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1 };
  static constexpr int kAchievementCode = 6;

  RuneReinforce();
  bool Add_MaterialRune(int grade, int level) { return Add_Material(grade, level); }
  void Remove_MaterialRune(int grade, int level) { Remove_Material(grade, level); }
  void Refresh_RuneDetailObject() { Rebuild_List(); }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_mainOptionText = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
  engine::Text* m_addMainOptionText = nullptr;
  std::vector<engine::Text*> m_arrAddSubOptionText;

 protected:
  bool Is_Material(const Rune&, const Rune&) const override { return true; }
  void Show_Lines(int addLevels) override;
  void After_Commit() override;
  UtilManager::void_void Close_Window() const override;
};
