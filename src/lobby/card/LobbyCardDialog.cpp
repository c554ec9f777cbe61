/*
 * Switches a price dialog on and off and, on closing, returns control to the card detail beneath
 * it.
 */
#include "lobby/card/LobbyCardDialog.h"

#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Object.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/PossessionCard.h"

namespace card_view {

void Show_Dialog(engine::Object* dialog) {
  if (dialog) dialog->SetActive(true);
}

void Close_Dialog(engine::Object* dialog, LobbyCardDetail_Left* detail) {
  if (dialog) dialog->SetActive(false);
  // Without a detail there is nothing to return control to, so the back key keeps its current
  // handler.
  if (!detail) return;
  if (detail->m_possessionCard)
    UtilManager::Instance().Set_CurrEscape(
        UtilManager::void_void(detail->m_possessionCard, &PossessionCard::OnClick_Close_DetailPanel));
  // A caller that needs the swipe off must switch it off after closing, as Purchase_Success does.
  detail->Set_IsDragPaging(true);
}

void Toast_Text(int code) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(code));
}

}  // namespace card_view
