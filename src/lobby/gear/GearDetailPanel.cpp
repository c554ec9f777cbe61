#include "lobby/gear/GearDetailPanel.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

bool GearDetailPanel::Keep(int uuid, GearTileBase* tile) {
  m_nSelectUUID = uuid;
  m_tile = tile;
  if (uuid >= 0) return true;
  Show(m_selectObj, false);
  Show(m_emptyTxtObj, true);
  return false;
}

void GearDetailPanel::Show_Common(int grade, const std::string& picture, bool isLock, bool isEquipped) {
  if (m_bgImage) m_bgImage->sprite = engine::Format("GradePanel_{0}", grade);
  if (m_itemImage) m_itemImage->sprite = picture;
  if (m_lockImage) m_lockImage->sprite = isLock ? "Icon_Lock" : "Icon_Unlock";
  if (m_equipButton) Show(m_equipButton->gameObject(), !isEquipped);
  if (m_unequipButton) Show(m_unequipButton->gameObject(), isEquipped);
  Show(m_selectObj, true);
  Show(m_emptyTxtObj, false);
}

bool GearDetailPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_selectObj") return ReadRef(value, m_selectObj);
  if (name == "m_emptyTxtObj") return ReadRef(value, m_emptyTxtObj);
  if (name == "m_bgImage") return ReadRef(value, m_bgImage);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_lockImage") return ReadRef(value, m_lockImage);
  if (name == "m_equipButton") return ReadRef(value, m_equipButton);
  if (name == "m_unequipButton") return ReadRef(value, m_unequipButton);
  return Behaviour::SetProperty(name, value);
}
