// The battle's scrolls, as far as the hub needs them. The scroll layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class ScrollController : public engine::Behaviour {
 public:
  virtual void Init() {}
  /// Every wave-bound scroll effect counts one wave.
  virtual void Check_WaveScroll() {}
  /// Puts one scroll of the code into the battle's inventory.
  virtual void Add_Scroll(int /*code*/) {}
};
