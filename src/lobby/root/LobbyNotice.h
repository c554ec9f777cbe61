// The lobby's toasts by text code.
#pragma once

/// Shows the text of the code as a toast when the scene has a toast controller.
void Lobby_Notice(int nTextCode);
