// The deck and tomb list of the battle screen, built in code: a shaded panel with the caption, the
// grid of entries, the card detail beside it and the close button. The layout is ours.
#pragma once

class CardInfoPanel;

/// Builds the panel (hidden) on its own canvas.
CardInfoPanel* Build_CardInfoScreen();
