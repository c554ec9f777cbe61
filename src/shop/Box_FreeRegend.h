// The free legend claim panel of one gacha family, as far as the draw engine needs it today: the
// progress it redraws after draws that count toward the claim. The gacha tabs fill this class in; every
// live panel is known, so the engine can reach the panels of one family.
#pragma once

#include <algorithm>
#include <vector>

#include "core/player/Player.h"
#include "engine/Behaviour.h"

class Box_FreeRegend : public engine::Behaviour {
 public:
  Box_FreeRegend() { Live().push_back(this); }
  ~Box_FreeRegend() override { std::erase(Live(), this); }

  /// Redraws the bar, the count text, the claim button and the lock panel from the family's count.
  virtual void Refresh() {}

  /// Every live panel of the family redraws its progress.
  static void Refresh_Family(Player::eGachaType type) {
    const std::vector<Box_FreeRegend*> panels = Live();  // a redraw may add or remove panels
    for (Box_FreeRegend* panel : panels)
      if (panel->m_eGachaType == type) panel->Refresh();
  }

  /// Set per panel in the scene.
  Player::eGachaType m_eGachaType = Player::eGachaType::E_CARD;
  int m_nObjective = 300;

 private:
  static std::vector<Box_FreeRegend*>& Live() {
    static std::vector<Box_FreeRegend*> live;
    return live;
  }
};
