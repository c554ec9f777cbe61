// One row of the server event list: the event's title and end date; selecting it opens the detail.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CloudEventObject : public engine::Behaviour {
 public:
  /// What a row holds of a server event.
  struct stCloudEventData {
    std::string m_sTitle;
    std::string m_sEndDate;
    std::string m_sContent;
  };

  void Init(const std::string& title, const std::string& endDate, const std::string& content);
  void OnClick_Select();
  const stCloudEventData& Get_Data() const { return m_data; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  engine::Text* m_titleText = nullptr;
  engine::Text* m_endDateText = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;

 private:
  stCloudEventData m_data;
};
