/*
 * Shows one rune in a pickable list and links it to the rune window. Init fills the pictures and
 * hands the id, level and parent to the base, and later questions about the rune start from
 * Get_Item. The detail panel and the information view are looked up through RuneController at each
 * call, so no pointer to them is kept.
 */
#include "lobby/gear/RuneDetailObject.h"

#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "lobby/gear/PossessionRunePanel.h"

void RuneDetailObject::Init(const Rune& item, engine::Object* parent) {
  Set_Picture(m_runeBGImage, item.Get_Grade(), m_runeImage, RuneFamily::Picture(item));
  Show(item.Get_UUID(), item.Get_Level(), parent);
}

RuneController::eMainOption RuneDetailObject::Get_MainOption() const {
  const Rune* rune = Get_Item();
  return rune ? rune->Get_MainOption() : RuneController::eMainOption::E_NONE;
}

GearDetailPanel* RuneDetailObject::Get_DetailPanel() const {
  RuneController* window = RuneController::Instance();
  // The window can exist without its possession panel, so both are checked before the detail panel
  // is asked for.
  return window && window->m_possessionRunePanel ? window->m_possessionRunePanel->Get_DetailPanel() : nullptr;
}

void RuneDetailObject::Open_MoreInformation(UtilManager::void_void escapeMethod) const {
  if (RuneController* window = RuneController::Instance())
    window->Open_RuneMoreInformation(m_nUUID, std::move(escapeMethod));
}

bool RuneDetailObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_runeBGImage") return ReadRef(value, m_runeBGImage);
  if (name == "m_runeImage") return ReadRef(value, m_runeImage);
  return GearDetailObjectBase::SetProperty(name, value);
}
