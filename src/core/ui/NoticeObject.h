// One toast: a fading panel with one label. It fades in, rises as newer toasts come, and fades out
// after its life; it counts as visible from Init until it is hidden by any path.
#pragma once

#include <string>

#include "core/ui/CanvasGroupController.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"

class NoticeController;

class NoticeObject : public engine::Behaviour {
 public:
  /// Shows the text at a world position for `life` seconds, fading in at speed 3.
  void Init(const std::string& text, engine::Vec3 position, float life);
  /// Rises by a distance in its parent's frame over 0.1 seconds.
  void Up(float distance);
  /// Fades out at speed 2, then frees itself.
  void Release();
  /// Hides at once and frees itself.
  void Release_Direct();
  /// The end of a fade-out: gives the visible count back and becomes free.
  void InActive();
  bool Get_IsPool() const { return m_isPool; }
  /// True from Release until the toast is free or shown again.
  bool Get_IsFadingOut() const { return m_isFadingOut; }
  /// The order of the last Init among the scene's toasts: a smaller number was shown earlier.
  unsigned long long Get_ShownOrder() const { return m_nShownOrder; }

  CanvasGroupController* m_canvasGroupController = nullptr;
  engine::Text* m_sNoticeText = nullptr;
  bool m_isPool = true;
  NoticeController* m_controller = nullptr;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void OnDisable() override;

 private:
  CanvasGroupController* Fader();
  engine::Routine Life(float seconds);
  float m_fTargetY = 0;
  bool m_isFadingOut = false;
  unsigned long long m_nShownOrder = 0;
  static inline unsigned long long s_nextShownOrder = 0;
  engine::TweenHandle m_rise;
};
