// The battle screen's card hand, built in code: the opening panel with its confirm button, the selection
// panel (dimmer, side buttons, compose button, stats readout), the drag panel with its two drop zones,
// the deck and tomb piles that open their list, the deal and hand anchors, the seven card views and the
// reroll button.
#pragma once

class CardController;
namespace engine {
class Object;
}

class CardHandLayout {
 public:
  static constexpr const char* kCanvasName = "CardCanvas";
  /// Builds the hand on its own canvas and returns its controller, on the canvas's object.
  static CardController* Build();
};
