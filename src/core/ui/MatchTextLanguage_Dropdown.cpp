// Dropdown option texts from the text table.
#include "core/ui/MatchTextLanguage_Dropdown.h"

#include "core/data/LanguageManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Dropdown.h"

void MatchTextLanguage_Dropdown::Start() {
  engine::Dropdown* dropdown = gameObject()->GetComponent<engine::Dropdown>();
  if (!dropdown) {
    engine::Log::Error("MatchTextLanguage_Dropdown on {0}: no dropdown", gameObject()->name());
    return;
  }
  // Options beyond the codes keep their texts rather than reading past the list.
  if (m_nArrCode.size() < dropdown->options.size())
    engine::Log::Error("MatchTextLanguage_Dropdown on {0}: {1} codes for {2} options", gameObject()->name(),
                       m_nArrCode.size(), dropdown->options.size());
  for (size_t i = 0; i < dropdown->options.size() && i < m_nArrCode.size(); ++i)
    dropdown->options[i].text = LanguageManager::Get_Text(m_nArrCode[i]);
  dropdown->RefreshShownValue();  // the caption shows the chosen option in the new text
}

bool MatchTextLanguage_Dropdown::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_nArrCode") return engine::prop::Read(value, m_nArrCode);
  return false;
}
