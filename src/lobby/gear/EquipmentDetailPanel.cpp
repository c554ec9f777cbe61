#include "lobby/gear/EquipmentDetailPanel.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/EquipmentController.h"
#include "lobby/gear/EquipmentObject.h"
#include "lobby/gear/GearOptionLines.h"

namespace {

constexpr int kWeaponText = 186;

}  // namespace

void EquipmentDetailPanel::Init(Equipment* item, EquipmentObject* tile) {
  if (!Keep(item ? item->Get_UUID() : -1, tile)) return;
  Show_Common(item->Get_Grade(), EquipmentFamily::Picture(*item), item->Get_IsLock(), item->Get_IsEquipped());
  const int ant = item->Get_AntCode();
  if (m_antGradePanelImage)
    m_antGradePanelImage->sprite = engine::Format("GradePanel_{0}", ItemCodeManager::Get_AntGrade(ant));
  if (m_antIconImage) m_antIconImage->sprite = engine::Format("Icon_Ant_{0}", ant);
  if (m_levelText) m_levelText->text = gear_text::LevelText(item->Get_Level());
  if (m_nameText)
    m_nameText->text =
        engine::Format("{0} {1}", ItemCodeManager::Get_EquipmentName(ant), LanguageManager::Get_Text(kWeaponText));
  if (const EquipmentController* names = EquipmentController::Instance())
    gear_lines::Write(*item, *names, item->Get_MainAbility(), m_mainOptiontext, m_arrSubOptionText);
}

EquipmentObject* EquipmentDetailPanel::Get_EquipmentObject() const { return static_cast<EquipmentObject*>(m_tile); }

bool EquipmentDetailPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_antGradePanelImage") return ReadRef(value, m_antGradePanelImage);
  if (name == "m_antIconImage") return ReadRef(value, m_antIconImage);
  if (name == "m_mainOptiontext") return ReadRef(value, m_mainOptiontext);
  if (name == "m_arrSubOptionText") return engine::prop::ReadRefs(value, m_arrSubOptionText);
  return GearDetailPanel::SetProperty(name, value);
}
