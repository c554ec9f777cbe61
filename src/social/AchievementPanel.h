// The achievement tab of the quest window: one row per achievement chart row, two type tabs (normal and
// battle) with their red dots and claimable counters, and the tab button's dot. Types are the indices of
// QuestController::eAchievementType.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

class AchievementObject;
class VerticalContentSizeController;
namespace engine {
class Button;
class Image;
class Object;
class ObjectTemplate;
}  // namespace engine

class AchievementPanel : public engine::Behaviour {
 public:
  static constexpr int kTypeNum = 2;

  /// Builds the rows once, then shows the normal type.
  void Init();
  /// Shows the type's rows redrawn and greys its tab.
  void OnClick_Tab(int nType);
  /// Redraws the type shown.
  void Refresh() { OnClick_Tab(m_nCurrTab); }
  /// Redraws the first row of the achievement code; none, nothing.
  void Refresh_Progress(int code);

  /// Adds n to the type's claimable count and redraws the dots.
  void Add_AlarmCount(int nType, int n);
  /// Claimable achievements of both types; 0 before the panel is built.
  int Get_AlarmCount() const;
  int Get_AlarmCount(int nType) const;
  int Get_CurrTab() const { return m_nCurrTab; }
  const std::vector<AchievementObject*>& Get_Rows() const { return m_listAchievementObject; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  std::shared_ptr<const engine::ObjectTemplate> m_achievementObjPrefab;
  engine::Object* m_contentTr = nullptr;
  std::vector<engine::Image*> m_arrTabImage;
  std::vector<engine::Button*> m_arrTabButton;
  std::vector<engine::Object*> m_arrAlarmObj;
  engine::Object* m_buttonAlarmObj = nullptr;
  VerticalContentSizeController* m_VCSC = nullptr;

 protected:
  void Awake() override;

 private:
  void Refresh_AlarmMarks();

  bool m_isBuilt = false;
  std::vector<AchievementObject*> m_listAchievementObject;
  std::array<int, kTypeNum> m_nArrAlarmCount{};
  int m_nCurrTab = 0;
};
