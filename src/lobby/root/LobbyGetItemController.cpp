/*
 * Runs the reward popup from a pool of rows that is kept between uses. The first m_nNum rows of
 * the pool hold the current entries; the rest are released and wait. A caller clears, adds its
 * entries and then opens; opening locks the back key and, after the fade, starts the coroutine
 * that reveals the rows and unlocks the key at its end. Confirming stops that coroutine and gives
 * the back key to the caller's action.
 */
#include "lobby/root/LobbyGetItemController.h"

#include <algorithm>

#include "core/services/AssetBundleManager.h"
#include "core/services/SoundManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/LobbyManager.h"
#include "lobby/root/LobbyGetItemObject.h"

namespace {

constexpr float kFadeSpeed = 3;

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

bool AnyPress() {
  return engine::Input::anyKeyDown() || engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0);
}

}  // namespace

void LobbyGetItemController::Awake() {
  if (!m_confirmBtnObj) return;
  if (auto* button = m_confirmBtnObj->GetComponent<engine::Button>())
    button->onClick.AddListener([this] { OnClick_Confirm(); });
}

// The flag is true while the reveal still waits for a press, and a press turns it off; Co_Sequence
// reads it to know when to stop pausing.
void LobbyGetItemController::Update() {
  if (m_isAnykeyDown && AnyPress()) m_isAnykeyDown = false;
}

// Releases the whole pool, not just the rows in use, but keeps the objects so that Row can hand
// them out again.
void LobbyGetItemController::Clear() {
  for (LobbyGetItemObject* row : m_listGetItem) row->Release();
  m_nNum = 0;
}

// Grows the pool by at most one row per call, which is enough because Add_Item asks for index
// m_nNum, never beyond the pool's size.
LobbyGetItemObject* LobbyGetItemController::Row(int index) {
  if (index < static_cast<int>(m_listGetItem.size())) return m_listGetItem[index];
  engine::Object* made = m_getItemObjPrefab ? m_getItemObjPrefab->Instantiate(m_contentTr) : nullptr;
  LobbyGetItemObject* row = made ? made->GetComponent<LobbyGetItemObject>() : nullptr;
  if (!row) {
    // An object without the row component is of no use to the pool and would otherwise stay in the
    // content.
    if (made) engine::Object::Destroy(made);
    return nullptr;
  }
  row->Release();
  m_listGetItem.push_back(row);
  return row;
}

void LobbyGetItemController::Add_Item(eItem eItem, const std::string& sData) {
  LobbyGetItemObject* row = Row(m_nNum);
  if (!row) {
    // The grant itself never fails: without a row to show it in, the entry is still credited.
    engine::Log::Error("the reward popup has no row template");
    LobbyGetItem::Credit(eItem, sData);
    return;
  }
  row->Init(eItem, sData);
  ++m_nNum;
}

void LobbyGetItemController::Open(UtilManager::void_void escapeMethod, bool isStart) {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Particle_Confetti(isStart);
  SoundManager::Instance().Play_EffectSound("Reward_2", true, true);
  m_escapeMethod = std::move(escapeMethod);
  Show(m_getItemPanel, true);
  Show(m_confirmBtnObj, false);
  UtilManager& util = UtilManager::Instance();
  util.Set_IsEscape(false);
  util.Set_CurrEscape(UtilManager::void_void(this, &LobbyGetItemController::OnClick_Confirm));
  // The rows wait for the fade to finish; without a fade controller the sequence starts at once.
  auto start = [this] { StartCoroutine(Co_Sequence()); };
  if (m_getItemCGC) m_getItemCGC->Alpha_Up(kFadeSpeed, start);
  else start();
}

engine::Routine LobbyGetItemController::Co_Sequence() {
  m_isAnykeyDown = true;
  int shown = 0;
  // The first row comes without a pause. With four entries and no press, the others follow at
  // about 0.1, 0.2 and 0.3 seconds.
  if (m_nNum > 0) m_listGetItem[shown++]->Enable();
  while (shown < m_nNum && m_isAnykeyDown) {
    co_await engine::WaitSeconds(kRowInterval);
    // The press may have come during the wait; leaving here lets the loop below show this row
    // together with the rest.
    if (!m_isAnykeyDown) break;
    // Goes to the row enabled last, not to the one about to appear: with shown at 3 this is row 2.
    Scroll_To(shown - 1);
    m_listGetItem[shown++]->Enable();
  }
  m_isAnykeyDown = false;
  for (; shown < m_nNum; ++shown) m_listGetItem[shown]->Enable();
  co_await engine::NextFrame();
  if (m_nNum > 0) Scroll_To(m_nNum - 1);
  for (int i = 0; i < m_nNum; ++i) m_listGetItem[i]->Enable_MoreInformationButton();
  Show(m_confirmBtnObj, true);
  UtilManager::Instance().Set_IsEscape(true);
}

void LobbyGetItemController::Scroll_To(int row) {
  if (!m_contentTr || row < 0 || row >= static_cast<int>(m_listGetItem.size())) return;
  auto* content = engine::RectTransform::Of(m_contentTr);
  auto* shown = engine::RectTransform::Of(m_listGetItem[row]->gameObject());
  auto* view = m_scrollRect ? engine::RectTransform::Of(m_scrollRect->gameObject()) : nullptr;
  if (!content || !shown || !view) return;
  // The newest row comes up from the view's bottom edge; rows that fit from the top stay where they are.
  const float bottom = -shown->anchoredPosition().y + shown->pivot.y * shown->size().y;
  // With a view 300 high, a row whose bottom edge is at 500 moves the content up by 200; one
  // ending at 250 gives -50, which is held at 0.
  content->setAnchoredPosition({content->anchoredPosition().x, std::max(0.0f, bottom - view->size().y)});
}

void LobbyGetItemController::OnClick_Confirm() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Particle_Confetti(false);
  // A sequence still running would go on to enable rows and bring the confirm button back after
  // the close.
  StopAllCoroutines();
  m_isAnykeyDown = false;
  if (m_getItemCGC) m_getItemCGC->Direct_Alpha_Down();
  Show(m_getItemPanel, false);
  Show(m_confirmBtnObj, false);
  UtilManager& util = UtilManager::Instance();
  // The stopped sequence can no longer unlock the back key, so it is done here as well.
  util.Set_IsEscape(true);
  util.Set_CurrEscape(m_escapeMethod);
}

bool LobbyGetItemController::Get_IsOpen() const { return m_getItemPanel && m_getItemPanel->activeSelf(); }

bool LobbyGetItemController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_getItemPanel") return ReadRef(value, m_getItemPanel);
  if (name == "m_confirmBtnObj") return ReadRef(value, m_confirmBtnObj);
  if (name == "m_getItemCGC") return ReadRef(value, m_getItemCGC);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_scrollRect") return ReadRef(value, m_scrollRect);
  // This property holds a template's name rather than a reference, so it is loaded here; a value
  // that can't be read as text is refused.
  if (name == "m_getItemObjPrefab") {
    std::string templateName;
    if (!engine::prop::Read(value, templateName)) return false;
    m_getItemObjPrefab = AssetBundleManager::Instance().LoadGameObject(templateName);
    return true;
  }
  return Behaviour::SetProperty(name, value);
}
