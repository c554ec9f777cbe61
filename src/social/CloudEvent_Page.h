// What the two chart-driven event pages of the events window share: the switch, version and texts of
// row 0 of their chart, and the tab button that shows the page.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/player/TimeManager.h"
#include "engine/Behaviour.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class CloudEvent_Page : public engine::Behaviour {
 public:
  /// Shows the page in place of the event list; nothing while the event is off.
  void Open();
  /// Hides the page and paints its tab button white.
  void Release();
  bool Get_IsEnable() const { return m_isEnable; }
  bool Get_IsAlarm() const;
  std::optional<TimeManager::DateTime> Get_EndDate() const { return m_endDate; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  engine::Button* m_tabButton = nullptr;
  engine::Image* m_tabButtonImage = nullptr;
  engine::Object* m_pageObj = nullptr;
  engine::Object* m_alarmObj = nullptr;
  engine::Text* m_buttonNameText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_endDateText = nullptr;
  engine::Text* m_expText = nullptr;

 protected:
  void Awake() override;
  /// Reads `Enable` of row 0; an event that is off hides its tab button. Answers whether it is on.
  bool Read_Enable(const nlohmann::json* chart);
  /// The tab button, name and explanation texts of row 0 in the current language.
  void Write_Texts(const nlohmann::json* chart);
  /// Shows the page's red dot and updates the window's.
  void Show_Alarm(bool on);

  bool m_isEnable = false;
  std::optional<TimeManager::DateTime> m_endDate;
};
