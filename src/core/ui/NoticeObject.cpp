#include "core/ui/NoticeObject.h"

#include "core/ui/NoticeController.h"
#include "engine/Object.h"
#include "engine/Property.h"

CanvasGroupController* NoticeObject::Fader() {
  if (!m_canvasGroupController) m_canvasGroupController = gameObject()->GetComponent<CanvasGroupController>();
  if (!m_canvasGroupController) m_canvasGroupController = gameObject()->AddComponent<CanvasGroupController>();
  return m_canvasGroupController;
}

void NoticeObject::Init(const std::string& text, engine::Vec3 position, float life) {
  if (!m_sNoticeText) m_sNoticeText = gameObject()->GetComponentInChildren<engine::Text>(true);
  if (m_sNoticeText) m_sNoticeText->text = text;
  m_rise.Kill();
  gameObject()->setPosition(position);
  m_fTargetY = gameObject()->localPosition.y;
  m_isPool = false;
  m_isFadingOut = false;
  m_nShownOrder = ++s_nextShownOrder;
  gameObject()->IsPool = false;
  Fader()->Alpha_Up(3);
  StopAllCoroutines();
  StartCoroutine(Life(life));
}

engine::Routine NoticeObject::Life(float seconds) {
  co_await engine::WaitSeconds(seconds);
  Release();
}

void NoticeObject::Up(float distance) {
  // Rises from where the last rise was headed, so toasts shown in one burst still end a full step apart.
  m_fTargetY += distance;
  m_rise.Kill();
  gameObject()->localPosition.z = 0;
  m_rise = engine::Tween::LocalMoveY(gameObject(), m_fTargetY, 0.1f);
}

void NoticeObject::Release() {
  StopAllCoroutines();
  if (!m_isPool) m_isFadingOut = true;
  Fader()->Alpha_Down(2, UtilManager::void_void(this, &NoticeObject::InActive));
}

void NoticeObject::Release_Direct() {
  StopAllCoroutines();
  Fader()->Direct_Alpha_Down(UtilManager::void_void(this, &NoticeObject::InActive));
}

void NoticeObject::InActive() {
  if (m_isPool) return;  // counted back once per showing
  m_isPool = true;
  m_isFadingOut = false;
  gameObject()->IsPool = true;
  // The controller may be gone already when the scene ends and takes the toasts with it.
  NoticeController* controller = NoticeController::Instance();
  if (controller && controller == m_controller) controller->Add_EnableNotice(-1);
}

void NoticeObject::OnDisable() {
  // Hidden in the middle of a showing by another path (a fade cut short, a panel switched off).
  if (m_isPool) return;
  InActive();
  // A free toast stays hidden, so it cannot reappear uncounted when its parent is shown again.
  gameObject()->SetActive(false);
}

bool NoticeObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_sNoticeText") return engine::prop::ReadRef(value, m_sNoticeText);
  if (name == "m_canvasGroupController") return engine::prop::ReadRef(value, m_canvasGroupController);
  return Behaviour::SetProperty(name, value);
}
