/*
 * Draws one pickable relic and links it to the relic window. The shared base handles the picking,
 * asking here for the detail panel and for the information card, both reached through
 * RelicController.
 */
#include "lobby/gear/RelicDetailObject.h"

#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "lobby/RelicController.h"
#include "lobby/gear/PossessionRelicPanel.h"

void RelicDetailObject::Init(const Relic& relic, engine::Object* parent) {
  Set_Picture(m_runeBGImage, relic.Get_Grade(), m_runeImage, RelicFamily::Picture(relic));
  Show(relic.Get_UUID(), relic.Get_Level(), parent);
}

GearDetailPanel* RelicDetailObject::Get_DetailPanel() const {
  RelicController* window = RelicController::Instance();
  // Gives nullptr when either the controller or its storage list is missing, so the caller must
  // allow for that.
  return window && window->m_possessionRelicPanel ? window->m_possessionRelicPanel->Get_DetailPanel() : nullptr;
}

void RelicDetailObject::Open_MoreInformation(UtilManager::void_void escapeMethod) const {
  if (RelicController* window = RelicController::Instance())
    window->Open_RelicMoreInformation(m_nUUID, std::move(escapeMethod));
}

bool RelicDetailObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_runeBGImage") return ReadRef(value, m_runeBGImage);
  if (name == "m_runeImage") return ReadRef(value, m_runeImage);
  return GearDetailObjectBase::SetProperty(name, value);
}
