// A panel fader: fades a panel's group alpha in or out per fixed step, blocks touches while shown,
// hides the panel at the end of a fade-out and runs a completion callback.
#pragma once

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class CanvasGroupController : public engine::Behaviour {
 public:
  /// Shows the panel, fades it in from alpha 0 (alpha per second) and blocks touches.
  void Alpha_Up(float speed, UtilManager::void_void onComplete = {});
  /// Fades the panel out from alpha 1 without blocking touches and hides it at alpha 0.1 or less.
  void Alpha_Down(float speed, UtilManager::void_void onComplete = {});
  void Direct_AlphaUp(UtilManager::void_void onComplete = {});
  void Direct_Alpha_Down(UtilManager::void_void onComplete = {});
  void Set_BlockRayCast(bool block);
  bool ActiveSelf() const;

  engine::CanvasGroup* Group();
  bool Get_IsAlphaUp() const { return m_isAlphaUp; }
  bool Get_IsAlphaDown() const { return m_isAlphaDown; }

  engine::CanvasGroup* m_canvasGroup = nullptr;
  float m_fSpeed = 1;
  UtilManager::void_void onComplete;

 protected:
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  bool m_isAlphaUp = false;
  bool m_isAlphaDown = false;
};
