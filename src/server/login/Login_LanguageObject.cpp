/*
 * Marks the choice whose index is the current language code and passes a click to the owning
 * panel.
 */
#include "server/login/Login_LanguageObject.h"

#include "core/data/LanguageManager.h"
#include "engine/Object.h"
#include "server/login/Login_TapToStart.h"

void Login_LanguageObject::Init() {
  if (m_checkImageObj) m_checkImageObj->SetActive(LanguageManager::Get_LanguageCode() == m_nIndex);
}

void Login_LanguageObject::OnClick_Select_Language() {
  if (m_owner) m_owner->Select_Language(m_nIndex);
}
