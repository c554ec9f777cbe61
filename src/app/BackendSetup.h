// Installs the embedded game backend that the game's backend wrapper talks to.
#pragma once

namespace app {

/// Puts a backend on backend.db in the data folder, importing the default charts; call after the data folder is open.
void InstallLocalBackend();

}  // namespace app
