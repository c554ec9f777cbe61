// The scroll panels of the battle screen, built in code: the scroll button with its badge, the list of
// held scrolls, the detail panel with use, sell and cancel, the bar of running-scroll icons and their
// pop-up, and the card picker of the deck-editing scrolls. The layout and the grant tables are ours; the
// controller gets every element.
#pragma once

class ScrollController;

/// Builds the panels (list and detail hidden) and the controller that drives them.
ScrollController* Build_ScrollScreen();
