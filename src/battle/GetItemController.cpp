/*
 * Feeds queued notices to toasts one at a time. Adding a notice starts the Feed coroutine only
 * when none is running; Feed then drains the queue, taking each toast from Take_Toast and raising
 * the shown count, which the toast itself lowers when it is pooled again.
 */
#include "battle/GetItemController.h"

#include "battle/GetItemObject.h"
#include "engine/Object.h"

void GetItemController::Add_GetItemNotice(eItemType kind, const std::string& data) {
  m_queGetItemInfo.push_back({kind, data});
  if (!m_isEnableNotice) StartCoroutine(Feed());
}

void GetItemController::Scroll_GetItem() {
  for (GetItemObject* toast : m_listGetItemObj)
    if (!toast->Get_IsPool()) toast->Up(m_fScrollUpY);
}

engine::Routine GetItemController::Feed() {
  m_isEnableNotice = true;
  while (true) {
    // Scrolls before the new toast is taken and set up, so the newcomer keeps its start height
    // while the toasts already shown make room.
    Scroll_GetItem();
    GetItemObject* toast = Take_Toast();
    stGetItemInfo notice = m_queGetItemInfo.front();
    m_queGetItemInfo.pop_front();
    if (toast) {
      const engine::Vec3 start = m_initPos ? m_initPos->position() : engine::Vec3{};
      const engine::Vec3 slide = m_spawnPos ? m_spawnPos->position() : engine::Vec3{};
      toast->Init(notice, start, slide, m_fEnableTime);
      Add_EnableGetItemObj(1);
    }
    co_await engine::WaitSeconds(kNoticeInterval);
    // Checked after the wait, so a notice queued during those 0.8 seconds is still served by this
    // run, and the gap holds after the last toast too.
    if (m_queGetItemInfo.empty()) break;
  }
  m_isEnableNotice = false;
}

// Below the shown limit a pooled toast is reused; at the limit a new one is made and the oldest shown
// toast makes room at once.
GetItemObject* GetItemController::Take_Toast() {
  if (m_nEnableGetItemObj < m_nPossibleEnableNotice) {
    for (GetItemObject* toast : m_listGetItemObj)
      if (toast->Get_IsPool()) return toast;
    return Create_Toast();
  }
  GetItemObject* toast = Create_Toast();
  for (GetItemObject* shown : m_listGetItemObj)
    if (shown != toast && !shown->Get_IsPool()) {
      shown->Release_Direct();
      break;
    }
  return toast;
}

GetItemObject* GetItemController::Create_Toast() {
  engine::Object* parent = m_spawnPos ? m_spawnPos : gameObject();
  GetItemObject* toast = m_toastFactory ? m_toastFactory(parent)
                                        : engine::Object::Create("GetItemObject", parent)->AddComponent<GetItemObject>();
  if (toast) m_listGetItemObj.push_back(toast);
  return toast;
}
