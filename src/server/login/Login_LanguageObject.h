// One language choice of the tap-to-start panel: its index and its check mark.
#pragma once

#include "engine/Behaviour.h"

class Login_TapToStart;

class Login_LanguageObject : public engine::Behaviour {
 public:
  /// Shows the check mark when this choice is the current language.
  void Init();
  /// Sets this choice's language when it is not the current one, and refreshes every check mark.
  void OnClick_Select_Language();

  int m_nIndex = 0;  // 0 Korean, 1 English
  engine::Object* m_checkImageObj = nullptr;
  Login_TapToStart* m_owner = nullptr;
};
