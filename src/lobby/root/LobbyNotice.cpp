/*
 * Turns a text code into its text and passes it to the toast controller; without one the text is
 * not even looked up.
 */
#include "lobby/root/LobbyNotice.h"

#include "core/data/LanguageManager.h"
#include "core/ui/NoticeController.h"

void Lobby_Notice(int nTextCode) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(nTextCode));
}
