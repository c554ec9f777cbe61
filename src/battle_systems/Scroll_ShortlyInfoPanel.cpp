/*
 * Fills the pop-up from a borrowed scroll pointer, and can rewrite the wave count alone while it
 * is open. Init needs a non-null scroll and stores it before calling Refresh_WaveText, which reads
 * the field.
 */
#include "battle_systems/Scroll_ShortlyInfoPanel.h"

#include "battle_systems/Scroll_Base.h"
#include "core/data/ItemCodeManager.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

void Scroll_ShortlyInfoPanel::Init(Scroll_Base* scroll, engine::Vec3 position) {
  m_scroll = scroll;
  gameObject()->setPosition(position);
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_Scroll_Name(scroll->Get_Code());
  if (m_expText) m_expText->text = ItemCodeManager::Get_Scroll_Exp(scroll->Get_Code());
  Refresh_WaveText();
  gameObject()->SetActive(true);
}

void Scroll_ShortlyInfoPanel::Refresh_WaveText() {
  if (m_waveText && m_scroll)
    m_waveText->text = engine::Format("{0} / {1}", m_scroll->Get_Curr_Wave(), m_scroll->Get_Check_Wave());
}

void Scroll_ShortlyInfoPanel::Close() {
  // With the pointer dropped, a later Refresh_WaveText does nothing instead of reading a scroll
  // that may be gone.
  m_scroll = nullptr;
  gameObject()->SetActive(false);
}

bool Scroll_ShortlyInfoPanel::Get_IsEnable() const { return gameObject()->activeSelf(); }

void Scroll_ShortlyInfoPanel::Update() {
  if (engine::Input::anyKeyDown()) Close();
}
