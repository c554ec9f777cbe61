/*
 * Shows a pooled effect until it ends in one of two ways. Init places it and then either sets a
 * countdown that Update runs down (looping) or starts EndCheck, which watches the animation
 * (once). Both end in Relase, which sets the pool flags and hides the object.
 */
#include "core/services/Effect.h"

#include "engine/Time.h"

void Effect::Init(float x, float y, int sortingOrder, bool isFollow, engine::Object* followTr, float scale, bool flipX,
                  bool isLoop, float loopTime) {
  engine::Object* self = gameObject();
  if (!m_isFound) {
    m_isFound = true;
    m_animator = self->GetComponentInChildren<AnimationController>(true);
    m_spriteRenderer = self->GetComponentInChildren<engine::SpriteRenderer>(true);
  }
  // Held as a reference, not a plain pointer, because the followed object may be gone first; the
  // effect then stays at its last position.
  m_followTr = followTr ? followTr->ref() : engine::ObjectRef{};
  m_isFollowTr = isFollow && followTr;
  m_follwPos = {x, y};
  self->setPosition({x, y, self->position().z});
  if (scale > 0) self->localScale = {scale, scale, self->localScale.z};
  if (m_spriteRenderer) {
    m_spriteRenderer->flipX = flipX;
    m_spriteRenderer->sortingOrder = sortingOrder;
  }
  m_isPool = false;
  self->IsPool = false;
  self->SetActive(true);
  m_isLoop = isLoop;
  if (isLoop) {
    m_fTime = loopTime;
  } else {
    StopCoroutine(m_endCheck);
    m_endCheck = StartCoroutine(EndCheck());
  }
}

void Effect::Update() {
  if (m_isPool) return;
  if (m_isFollowTr) {
    if (engine::Object* target = m_followTr.live())
      gameObject()->setPosition({target->position().x, m_follwPos.y, gameObject()->position().z});
  }
  if (m_isLoop) {
    m_fTime -= engine::Time::deltaTime();
    if (m_fTime <= 0) Relase();
  }
}

engine::Routine Effect::EndCheck() {
  while (true) {
    co_await engine::NextFrame();
    if (m_isPool) co_return;
    // Without an animation the effect stays until it is released by hand.
    if (m_animator && m_animator->NormalizedTime() >= 1.0f) {
      // The handle is cleared first, so that Relase does not stop the routine that is calling it.
      m_endCheck = {};
      Relase();
      co_return;
    }
  }
}

void Effect::Relase() {
  if (m_isPool) return;
  if (!m_isLoop) {
    StopCoroutine(m_endCheck);
    m_endCheck = {};
  }
  m_isLoop = false;
  m_isPool = true;
  gameObject()->IsPool = true;
  gameObject()->SetActive(false);
}
