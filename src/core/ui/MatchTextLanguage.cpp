// Label text from the text table.
#include "core/ui/MatchTextLanguage.h"

#include "core/data/LanguageManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Text.h"

void MatchTextLanguage::Start() {
  engine::Text* label = gameObject()->GetComponent<engine::Text>();
  // Without a label there is nothing to write to; the log names the object and the text code, so
  // the misplaced component can be found in the scene.
  if (!label) {
    engine::Log::Error("MatchTextLanguage on {0}: no label to write text {1} to", gameObject()->name(), m_nCode);
    return;
  }
  label->text = engine::Format("{0}{1}", m_sAddFrontText, LanguageManager::Get_Text(m_nCode));
}

// Fills the fields that Start reads, so they must be set before it runs.
bool MatchTextLanguage::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_nCode") return engine::prop::Read(value, m_nCode);
  if (name == "m_sAddFrontText") return engine::prop::Read(value, m_sAddFrontText);
  return false;
}
