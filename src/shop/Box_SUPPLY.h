// The supply box: eight rounds, each a reward kind drawn on the supply odds (card, equipment, relic or
// rune, each 24.6 %, reinforce stone 1.6 %); a master box first gives one card, equipment, relic or rune
// at the legend item grade 3 and then rolls seven rounds. Each reward is reported to analytics.
#pragma once

#include <string>

#include "shop/Box_Base.h"

class Box_SUPPLY : public Box_Base {
 public:
  void Get_Reward_Private() override;
  /// One reward of kind n (0 card, 1 equipment, 2 relic, 3 rune, 4 stone) at the fixed item grade, or at
  /// a rolled one below 0; a kind outside 0 to 4 gives nothing.
  void Get_Reward_Supply(int n, int nFixedGrade);

 private:
  /// "BOX/SUPPLY/Grade_{0}/Level_{1}": the source the analytics events name.
  std::string Reference() const;
  void Supply_Card(int nFixedGrade);
};
