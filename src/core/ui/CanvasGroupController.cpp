#include "core/ui/CanvasGroupController.h"

#include "engine/Object.h"
#include "engine/Time.h"

engine::CanvasGroup* CanvasGroupController::Group() {
  if (!m_canvasGroup) m_canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!m_canvasGroup) m_canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  return m_canvasGroup;
}

void CanvasGroupController::Alpha_Up(float speed, UtilManager::void_void callback) {
  gameObject()->SetActive(true);
  Group()->alpha = 0;
  Group()->blocksRaycasts = true;
  m_fSpeed = speed;
  onComplete = std::move(callback);
  m_isAlphaDown = false;
  m_isAlphaUp = true;
}

void CanvasGroupController::Alpha_Down(float speed, UtilManager::void_void callback) {
  Group()->alpha = 1;
  Group()->blocksRaycasts = false;
  m_fSpeed = speed;
  onComplete = std::move(callback);
  m_isAlphaUp = false;
  m_isAlphaDown = true;
}

void CanvasGroupController::Direct_AlphaUp(UtilManager::void_void callback) {
  m_isAlphaUp = m_isAlphaDown = false;  // a fade still running would undo the jump
  Group()->alpha = 1;
  Group()->blocksRaycasts = true;
  callback();
  gameObject()->SetActive(true);
}

void CanvasGroupController::Direct_Alpha_Down(UtilManager::void_void callback) {
  m_isAlphaUp = m_isAlphaDown = false;
  Group()->alpha = 0;
  Group()->blocksRaycasts = false;
  callback();
  gameObject()->SetActive(false);
}

void CanvasGroupController::Set_BlockRayCast(bool block) { Group()->blocksRaycasts = block; }

bool CanvasGroupController::ActiveSelf() const { return gameObject()->activeSelf(); }

void CanvasGroupController::FixedUpdate() {
  float step = engine::Time::fixedDeltaTime() * m_fSpeed;
  if (m_isAlphaUp) {
    float alpha = Group()->alpha + step;
    Group()->alpha = alpha > 1 ? 1 : alpha;
    if (alpha >= 1) {
      m_isAlphaUp = false;
      UtilManager::void_void done = onComplete;
      done();
    }
  }
  if (m_isAlphaDown) {
    float alpha = Group()->alpha - step;
    Group()->alpha = alpha < 0 ? 0 : alpha;
    if (alpha <= 0.1f) {
      m_isAlphaDown = false;
      Group()->alpha = 0;
      UtilManager::void_void done = onComplete;
      done();
      if (!m_isAlphaUp) gameObject()->SetActive(false);  // unless the callback faded it in again
    }
  }
}

void CanvasGroupController::OnDisable() {
  // Hidden by other means during a fade-out: the fade ends here, without its callback.
  if (!m_isAlphaDown) return;
  m_isAlphaDown = false;
  Group()->alpha = 0;
  Group()->blocksRaycasts = false;
}
