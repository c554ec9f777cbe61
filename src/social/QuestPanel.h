// The quest tab of the quest window: one row per quest chart row, three period tabs with their red dots
// and claimable counters, the tab button's dot and the reset date of the period shown. Periods are the
// indices of QuestController::ePeriod.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

class QuestObject;
class VerticalContentSizeController;
namespace engine {
class Button;
class Image;
class Object;
class ObjectTemplate;
class Text;
}  // namespace engine

class QuestPanel : public engine::Behaviour {
 public:
  static constexpr int kPeriodNum = 3;
  static constexpr int kResetLabelText = 505;

  /// Builds the rows once, then shows the daily period.
  void Init();
  /// Shows the period's rows redrawn, greys its tab and writes its reset date.
  void OnClick_Tab(int nPeriod);
  /// Redraws the period shown.
  void Refresh() { OnClick_Tab(m_nCurrTab); }
  /// Redraws the first row of the quest code; none, nothing.
  void Refresh_Progress(int code);
  /// After a day change: clears the alarm counts and marks and redraws every quest's progress.
  virtual void Reset_NextDay();

  /// Adds n to the period's claimable count and redraws the dots.
  void Add_AlarmCount(int nPeriod, int n);
  /// Claimable quests of every period; 0 before the panel is built.
  int Get_AlarmCount() const;
  int Get_AlarmCount(int nPeriod) const;
  int Get_CurrTab() const { return m_nCurrTab; }
  const std::vector<QuestObject*>& Get_Rows() const { return m_listQuestObject; }

  /// "{505} : y/m/d  00 : 00" for the expiry date text; the text itself when it names no date.
  static std::string Get_ResetText(const std::string& expiry);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  std::shared_ptr<const engine::ObjectTemplate> m_questObjPrefab;
  engine::Object* m_contentTr = nullptr;
  std::vector<engine::Image*> m_arrTabImage;
  std::vector<engine::Button*> m_arrTabButton;
  std::vector<engine::Object*> m_arrAlarmObj;
  engine::Object* m_buttonAlarmObj = nullptr;
  VerticalContentSizeController* m_VCSC = nullptr;
  engine::Text* m_resetTimeText = nullptr;

 protected:
  void Awake() override;

 private:
  void Refresh_AlarmMarks();

  bool m_isBuilt = false;
  std::vector<QuestObject*> m_listQuestObject;
  std::array<int, kPeriodNum> m_nArrAlarmCount{};
  int m_nCurrTab = 0;
};
