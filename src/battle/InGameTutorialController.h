// The first-battle tutorial, as far as the player state, the battle hub and the result need it today:
// the check at battle set-up and whether it runs. A player who has not finished it (tutorial level 0)
// plays the first battle as the tutorial; its guided steps are not there yet, so that battle is played
// freely, and its result grants the tutorial's reward and raises the level.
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
  /// Decides at battle set-up whether the tutorial runs: when the player's tutorial level is 0.
  virtual void Check_Tutorial();
  /// True while the tutorial stands at that step; -1 asks whether it runs at all.
  virtual bool Get_IsTutorial(int step) const { return step < 0 && m_isTutorial; }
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

 protected:
  bool m_isTutorial = false;
};
