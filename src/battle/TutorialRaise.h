// Lifts controls of the battle screen above the tutorial's overlay and puts them back. A lifted control
// sits in a holder that copies its parent's place, size and scale on the screen, so it stays where it
// was drawn and its own moves (cards tween in their parent's space) go on as before.
#pragma once

#include <vector>

#include "engine/Object.h"

class TutorialRaise {
 public:
  /// Moves the controls under the layer, in front of what the layer holds; null controls are skipped.
  void Raise(engine::Object* layer, const std::vector<engine::Object*>& controls);
  /// Returns every lifted control to its parent: at the given sibling positions (one per control, in the
  /// order they were lifted) or, without them, where each stood before.
  void Lower(const std::vector<int>& siblings = {});
  bool Empty() const { return m_entries.empty(); }
  std::vector<engine::Object*> Controls() const;

 private:
  struct Entry {
    engine::ObjectRef control;
    engine::ObjectRef parent;
    engine::ObjectRef holder;
    int sibling = 0;
  };
  static engine::Object* Make_Holder(engine::Object* layer, engine::Object* parent);

  std::vector<Entry> m_entries;
};
