#include "lobby/gear/RelicDetailPanel.h"

#include "core/data/ItemCodeManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Text.h"
#include "lobby/gear/RelicObject.h"

void RelicDetailPanel::Init(Relic* item, RelicObject* tile) {
  if (!Keep(item ? item->Get_UUID() : -1, tile)) return;
  Show_Common(item->Get_Grade(), RelicFamily::Picture(*item), item->Get_IsLock(), item->Get_IsEquipped());
  const int code = item->Get_Code();
  if (m_nameText)
    m_nameText->text = engine::Format("{0} {1}", gear_text::LevelText(item->Get_Level()), ItemCodeManager::Get_Relic_Name(code));
  if (m_expText) m_expText->text = ItemCodeManager::Get_Relic_Explanation(code, item->Get_Ability_Array(), false);
}

RelicObject* RelicDetailPanel::Get_RelicObject() const { return static_cast<RelicObject*>(m_tile); }

bool RelicDetailPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_expText") return ReadRef(value, m_expText);
  return GearDetailPanel::SetProperty(name, value);
}
