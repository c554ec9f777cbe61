// The card picker of the battle screen, built in code: the candidates with the scroll's caption, the
// picks with the mode's caption and count, and the reset, cancel and confirm buttons. The layout is ours.
#pragma once

class RemoveAndCopyPanel;

/// Builds the picker (hidden) on its own canvas.
RemoveAndCopyPanel* Build_RemoveAndCopyScreen();
