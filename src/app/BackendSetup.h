// Installs the embedded game backend that the game's backend wrapper talks to, and the local payment
// provider whose answer is one of its settings.
#pragma once

#include <memory>

namespace backend {
class BackendService;
}

namespace app {

/// Puts a backend on backend.db in the data folder, importing the default charts; call after the data folder is open.
void InstallLocalBackend();
/// Installs the local payment provider, which ends each purchase as the service's payment setting says.
void InstallLocalPayment(const std::shared_ptr<backend::BackendService>& service);

}  // namespace app
