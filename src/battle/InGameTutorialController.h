// The first-battle tutorial, as far as the player state and the battle hub need it today: whether it
// is running, and the check at battle set-up. Present only while a tutorial battle lives; the battle's tutorial fills this in.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"

namespace engine {
class Object;
}

class InGameTutorialController : public engine::Behaviour, public engine::SceneSingleton<InGameTutorialController> {
 public:
  /// Decides at battle set-up whether the tutorial runs.
  virtual void Check_Tutorial() {}
  /// True while the tutorial stands at that step; -1 asks whether it runs at all.
  virtual bool Get_IsTutorial(int /*step*/) const { return false; }
  /// Reports that the current step's action happened (the text is not used).
  virtual void End_Tutorial(const std::string& /*sEtc*/ = "") {}
  /// Records one of the three cards the reroll step points at.
  virtual void Set_Card_Transform(int /*index*/, engine::Object* /*card*/) {}

  /// The step the tutorial stands at; meaningful while it runs.
  virtual int Get_TutorialIndex() const { return 0; }

  /// The scroll row the tutorial points at; the scroll list sets it while the tutorial runs.
  engine::Object* m_scrollContentInfoPanel = nullptr;
  /// The two store slots the tutorial points at; the store sets them at the purchase step.
  std::array<engine::Object*, 2> m_arrStorePanelTr{};
};
