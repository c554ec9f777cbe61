// The "Loading" scene's controller: turns the back key off, then loads the remembered target scene in
// the background while the label cycles "Loading" with up to five dots.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

class SceneLoadController : public engine::Behaviour {
 public:
  engine::Text* m_loadText = nullptr;
  int m_nLoadDotCount = 0;
  float m_fElpasedTime = 0;

  /// The scene builder registered under "Loading".
  static void BuildScene();

 protected:
  void Start() override;

 private:
  engine::Routine Loading();
  void SetLabel(const std::string& text);
};
