/*
 * Opens and closes the relic rows and passes a chosen relic to the detail popup. Opening and
 * closing also move the back key, which must follow whatever is on top.
 */
#include "battle_systems/InGameRelicPanel.h"

#include "battle_systems/InGameRelic_EquipObject.h"
#include "battle_systems/InGameRelic_MoreInformation.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Object.h"

void InGameRelicPanel::OnClick_Open() {
  Refresh_EquipRelic();
  // Without a fader the panel falls back to switching its object on and off.
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  else gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close(); });
}

void InGameRelicPanel::OnClick_Close() {
  // The popup goes first, so it is not still open when the panel is shown again.
  if (m_ingameRelicMoreInformation && m_ingameRelicMoreInformation->Get_IsOpen())
    m_ingameRelicMoreInformation->gameObject()->SetActive(false);
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  else gameObject()->SetActive(false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

void InGameRelicPanel::Refresh_EquipRelic() {
  for (InGameRelic_EquipObject* slot : m_arrEquipRelicObject) slot->Refresh();
}

void InGameRelicPanel::Open_Relic_MoreInformation(int uuid) {
  Relic* relic = Player::Instance().Get_RelicOfUUID(uuid);
  // The relic may have left the player's holdings since the slots were refreshed.
  if (!relic || !m_ingameRelicMoreInformation) return;
  if (m_popupEscape) m_ingameRelicMoreInformation->Open(*relic, m_popupEscape);
  else m_ingameRelicMoreInformation->Open(*relic, [this] { OnClick_Close(); });
}
