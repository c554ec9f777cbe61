// The four single-kind reward boxes: card, equipment, relic and rune boxes draw eight items of their
// kind at the item grades of the box grade's odds; a master box draws one of them at the legend item
// grade 3 first, and a master card box gives 10 pieces a card instead of 5.
#pragma once

#include "shop/Box_Base.h"

class Box_CARD : public Box_Base {
 public:
  void Get_Reward_Private() override;
};

class Box_EQUIPMENT : public Box_Base {
 public:
  void Get_Reward_Private() override;
};

class Box_RELIC : public Box_Base {
 public:
  void Get_Reward_Private() override;
};

class Box_RUNE : public Box_Base {
 public:
  void Get_Reward_Private() override;
};
