/*
 * Shows the selected rune and sends the player on to reinforcing it, re-rolling its secondary
 * options or decomposing runes. Awake builds one sub-panel for each of these and registers it
 * under its mode. An open handler first refuses what cannot be done, then sets m_eSelectContent,
 * then opens the sub-panel with the one shared pool of detail objects. Get_PickTarget reads that
 * mode to decide which sub-panel hears a tap on them.
 */
#include "lobby/gear/RuneDetailPanel.h"

#include "core/data/LanguageManager.h"
#include "engine/Property.h"
#include "engine/ui/Text.h"
#include "lobby/RuneController.h"
#include "lobby/gear/GearOptionLines.h"
#include "engine/ui/Button.h"
#include "lobby/gear/RuneChangeSecondaryStat.h"
#include "lobby/gear/RuneDecompose.h"
#include "lobby/gear/RuneObject.h"
#include "lobby/gear/RuneReinforce.h"

namespace {

/// No rune page slot has this colour, so the main value is not doubled.
constexpr int kNoSlotColor = -1;

}  // namespace

void RuneDetailPanel::Awake() {
  GearDetailPanel::Awake();
  m_runeReinforce = Build_SubPanel<RuneReinforce>(m_sReinforcePrefab);
  m_runeChangeSecondaryStat = Build_SubPanel<RuneChangeSecondaryStat>(m_sChangeSecondaryStatPrefab);
  m_runeDecompose = Build_SubPanel<RuneDecompose>(m_sDecomposePrefab);
  // The pointers are passed by value, so these lines must follow the three builds; earlier they
  // would register null. A new mode needs its own line here.
  Set_PickTarget(eSelectContent::E_REINFORCE, m_runeReinforce);
  Set_PickTarget(eSelectContent::E_CHANGE_SECONDARY_STAT, m_runeChangeSecondaryStat);
  Set_PickTarget(eSelectContent::E_DECOMPOSE, m_runeDecompose);
  if (m_reinforceButton) m_reinforceButton->onClick.AddListener([this] { OnClick_Open_ReinforcePanel(); });
  if (m_changeSecondaryStatButton)
    m_changeSecondaryStatButton->onClick.AddListener([this] { OnClick_Open_ChangeSecondaryStat(); });
  if (m_decomposeButton) m_decomposeButton->onClick.AddListener([this] { OnClick_Open_Decompose(); });
}

void RuneDetailPanel::Init(Rune* item, RuneObject* tile) {
  // A missing item is passed on as -1. The lines below dereference item, so they rely on Keep
  // answering false for that id.
  if (!Keep(item ? item->Get_UUID() : -1, tile)) return;
  Show_Common(item->Get_Grade(), RuneFamily::Picture(*item), item->Get_IsLock(), item->Get_IsEquipped());
  if (m_levelText) m_levelText->text = gear_text::LevelText(item->Get_Level());
  // The name and the option lines both need the rune window; without it they keep their earlier
  // text.
  if (const RuneController* runes = RuneController::Instance()) {
    if (m_nameText) m_nameText->text = runes->Get_RuneName(item->Get_MainOption());
    gear_lines::Write(*item, *runes, item->Get_MainAbility(kNoSlotColor), m_mainOptiontext, m_arrSubOptionText);
  }
}

RuneObject* RuneDetailPanel::Get_RuneObject() const { return static_cast<RuneObject*>(m_tile); }

void RuneDetailPanel::OnClick_Open_ReinforcePanel() {
  // The rune is looked up again by id at each press, so one that is no longer held ends the
  // handler quietly.
  const Rune* item = RuneFamily::Find(m_nSelectUUID);
  if (!item) return;
  // A rune exactly at kMaxLevel is already refused, and the mode stays as it was.
  if (item->Get_Level() >= kMaxLevel) return Toast(LanguageManager::Get_Text(kMaxLevelText));
  // Set before Open, so a pick target asked for while the list is being filled is already the
  // right one.
  m_eSelectContent = eSelectContent::E_REINFORCE;
  if (m_runeReinforce) m_runeReinforce->Open(Get_DetailObjects(), Get_DetailObjectPrefab(), *item);
}

void RuneDetailPanel::OnClick_Open_ChangeSecondaryStat() {
  const Rune* item = RuneFamily::Find(m_nSelectUUID);
  if (!item) return;
  m_eSelectContent = eSelectContent::E_CHANGE_SECONDARY_STAT;
  if (m_runeChangeSecondaryStat) m_runeChangeSecondaryStat->Open(Get_DetailObjects(), Get_DetailObjectPrefab(), *item);
}

void RuneDetailPanel::OnClick_Open_Decompose() {
  // Decomposing does not start from the selected rune, so no selection is needed here; one
  // unequipped rune is enough.
  if (!Any_Unequipped<RuneFamily>()) return Toast(LanguageManager::Get_Text(kAllEquippedText));
  m_eSelectContent = eSelectContent::E_DECOMPOSE;
  if (m_runeDecompose) m_runeDecompose->Open(Get_DetailObjects(), Get_DetailObjectPrefab());
}

bool RuneDetailPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_mainOptiontext") return ReadRef(value, m_mainOptiontext);
  if (name == "m_arrSubOptionText") return engine::prop::ReadRefs(value, m_arrSubOptionText);
  if (name == "m_reinforceButton") return ReadRef(value, m_reinforceButton);
  if (name == "m_decomposeButton") return ReadRef(value, m_decomposeButton);
  if (name == "m_changeSecondaryStatButton") return ReadRef(value, m_changeSecondaryStatButton);
  if (name == "m_sRuneDetailObjectPrefab") return engine::prop::Read(value, m_sRuneDetailObjectPrefab);
  if (name == "m_sReinforcePrefab") return engine::prop::Read(value, m_sReinforcePrefab);
  if (name == "m_sDecomposePrefab") return engine::prop::Read(value, m_sDecomposePrefab);
  if (name == "m_sChangeSecondaryStatPrefab") return engine::prop::Read(value, m_sChangeSecondaryStatPrefab);
  return GearDetailPanel::SetProperty(name, value);
}
