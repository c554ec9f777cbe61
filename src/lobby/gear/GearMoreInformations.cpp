/*
 * Each family's Open finds the held item by id, writes the texts that only its own card has and
 * passes the rest to the shared Show, which raises the card and takes the back key. An id that is
 * not held ends the call before anything changes, so the opener keeps the back key. The families
 * differ in where the name, the needed experience and the top level come from.
 */
#include "lobby/gear/GearMoreInformations.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Text.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbyCardController.h"
#include "lobby/RelicController.h"
#include "lobby/RuneController.h"
#include "lobby/gear/GearDetailPanel.h"
#include "lobby/gear/GearFamily.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/PossessionCard.h"
#include "lobby/gear/GearOptionLines.h"

namespace {

constexpr int kWeaponText = 186;
/// No rune page slot has this colour, so the main value is not doubled.
constexpr int kNoSlotColor = -1;

}  // namespace

void EquipmentMoreInformation::Open(int uuid, UtilManager::void_void escapeMethod) {
  const Equipment* item = EquipmentFamily::Find(uuid);
  // Leaves before Show, so neither the card nor the back key is touched.
  if (!item) return;
  const int ant = item->Get_AntCode();
  // A missing controller costs the card its option lines alone; it still opens, since the name
  // comes from elsewhere.
  if (const EquipmentController* names = EquipmentController::Instance())
    gear_lines::Write(*item, *names, item->Get_MainAbility(), m_mainOptionText, m_arrSubOptionText);
  // The title joins the equipment's name for its ant code with a word in the player's language. At
  // level 50, kMaxLevel, the experience reads "MAX".
  Show(item->Get_Grade(), EquipmentFamily::Picture(*item), item->Get_Level(),
       engine::Format("{0} {1}", ItemCodeManager::Get_EquipmentName(ant), LanguageManager::Get_Text(kWeaponText)),
       item->Get_Exp(), EquipmentController::Get_NeedExp(item->Get_Level()), GearDetailPanel::kMaxLevel,
       std::move(escapeMethod));
}

void EquipmentMoreInformation::OnClick_Confirm() {
  // The base call comes first: it returns the back key and hides the card, whatever the links
  // below hold.
  GearMoreInformation::OnClick_Confirm();
  LobbyCardController* cards = LobbyCardController::Instance();
  PossessionCard* collection = cards ? cards->m_possessionCard : nullptr;
  // Drag paging on the collection's card detail is switched on at every confirm, also when the
  // card was opened from another place; a missing link in the chain skips it.
  if (collection && collection->m_cardDetail_Left) collection->m_cardDetail_Left->Set_IsDragPaging(true);
}

// Names the base does not know are matched here first, and the remainder goes up the chain.
bool EquipmentMoreInformation::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_mainOptionText") return engine::prop::ReadRef(value, m_mainOptionText);
  if (name == "m_arrSubOptionText") return engine::prop::ReadRefs(value, m_arrSubOptionText);
  return GearMoreInformation::SetProperty(name, value);
}

void RuneMoreInformation::Open(int uuid, UtilManager::void_void escapeMethod) {
  const Rune* item = RuneFamily::Find(uuid);
  const RuneController* runes = RuneController::Instance();
  // The controller is required here, unlike for equipment, because the rune's name comes from it
  // as well as the option lines.
  if (!item || !runes) return;
  gear_lines::Write(*item, *runes, item->Get_MainAbility(kNoSlotColor), m_mainOptionText, m_arrSubOptionText);
  Show(item->Get_Grade(), RuneFamily::Picture(*item), item->Get_Level(), runes->Get_RuneName(item->Get_MainOption()),
       item->Get_Exp(), RuneController::Get_NeedExp(item->Get_Level()), GearDetailPanel::kMaxLevel,
       std::move(escapeMethod));
}

bool RuneMoreInformation::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_mainOptionText") return engine::prop::ReadRef(value, m_mainOptionText);
  if (name == "m_arrSubOptionText") return engine::prop::ReadRefs(value, m_arrSubOptionText);
  return GearMoreInformation::SetProperty(name, value);
}

void RelicMoreInformation::Open(int uuid, UtilManager::void_void escapeMethod) {
  Relic* item = RelicFamily::Find(uuid);
  if (!item) return;
  const int code = item->Get_Code();
  // A relic has one explanation text, built from its code and its abilities, in place of main and
  // sub option lines.
  if (m_explanationText)
    m_explanationText->text = ItemCodeManager::Get_Relic_Explanation(code, item->Get_Ability_Array(), false);
  // The top level comes from the item data rather than from kMaxLevel, so "MAX" and the full bar
  // may start at another level than for equipment and runes.
  Show(item->Get_Grade(), RelicFamily::Picture(*item), item->Get_Level(), ItemCodeManager::Get_Relic_Name(code),
       item->Get_Exp(), RelicController::Get_NeedExp(item->Get_Level()), ItemCodeManager::Get_Relic_MaxLevel(),
       std::move(escapeMethod));
}

bool RelicMoreInformation::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_explanationText") return engine::prop::ReadRef(value, m_explanationText);
  return GearMoreInformation::SetProperty(name, value);
}
