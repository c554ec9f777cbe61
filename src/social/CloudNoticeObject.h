// One row of the notice window: a notice's title and posting date; tapping it opens the notice's text.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// One notice as the window shows it; every text came from the operator and is shown literally.
struct stCloudNoticeData {
  std::string m_sTitle;
  std::string m_sPostDate;  // "YYYY-MM-DD HH:MM"
  std::string m_sContent;
};

class CloudNoticeObject : public engine::Behaviour {
 public:
  void Init(stCloudNoticeData data);
  /// The window's detail view of this notice.
  void OnClick_Select();
  const stCloudNoticeData& Get_Data() const { return m_data; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_titleText = nullptr;
  engine::Text* m_postDateText = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;

 private:
  stCloudNoticeData m_data;
};
