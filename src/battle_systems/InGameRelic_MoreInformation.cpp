/*
 * Fills a popup from one relic and takes over the back key while the popup is shown. Open stores
 * the caller's escape handler before it installs its own, and OnClick_Confirm puts the stored one
 * back, so a button and the back key can close the popup along the same path.
 */
#include "battle_systems/InGameRelic_MoreInformation.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/records/Relic.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/RelicController.h"
#include "lobby/gear/GearMoreInformation.h"
#include "lobby/gear/GearOptionText.h"

void InGameRelic_MoreInformation::Open(Relic& _relic, UtilManager::void_void _escapeMethod) {
  m_escapeMethod = std::move(_escapeMethod);
  const int code = _relic.Get_Code();
  const int level = _relic.Get_Level();
  const int maxLevel = ItemCodeManager::Get_Relic_MaxLevel();
  // At the top level there is no next step to look up, so the need is 0 and the experience helpers
  // receive the level and the maximum as well.
  const int need = level < maxLevel ? RelicController::Get_NeedExp(level) : 0;
  if (m_bgImage) m_bgImage->sprite = engine::Format("GradePanel_{0}", _relic.Get_Grade());
  if (m_relicImage) m_relicImage->sprite = engine::Format("Relic_{0}", code);
  if (m_levelText) m_levelText->text = gear_text::LevelText(level);
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_Relic_Name(code);
  if (m_explanationText)
    m_explanationText->text = ItemCodeManager::Get_Relic_Explanation(code, _relic.Get_Ability_Array(), false);
  if (m_progressImage) m_progressImage->setFillAmount(GearMoreInformation::Exp_Fill(_relic.Get_Exp(), need, level, maxLevel));
  if (m_expText) m_expText->text = GearMoreInformation::Exp_Text(_relic.Get_Exp(), need, level, maxLevel);
  // The handler captures this, so the popup must stay alive for as long as the handler is
  // installed.
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Confirm(); });
  gameObject()->SetActive(true);
}

void InGameRelic_MoreInformation::OnClick_Confirm() {
  // Passes the stored handler without moving from it.
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
  gameObject()->SetActive(false);
}

bool InGameRelic_MoreInformation::Get_IsOpen() const { return gameObject()->activeSelf(); }
