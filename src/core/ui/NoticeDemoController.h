// A small scene ("Demo") that shows the core services in the window until the lobby exists: it opens
// the default asset package, then offers a toast button and the yes/cancel dialog.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

class NoticeDemoController : public engine::Behaviour {
 public:
  static void BuildScene();
  /// True once the package step is over and the buttons are up.
  bool Get_IsReady() const { return m_isReady; }

 protected:
  void Start() override;

 private:
  engine::Routine Prepare();
  void BuildViews();
  void OpenDialog();

  engine::Object* m_canvas = nullptr;
  bool m_isReady = false;
};
