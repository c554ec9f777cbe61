// Installs the embedded game backend that the game's backend wrapper talks to, and the local payment
// provider whose answer is one of its settings.
#pragma once

#include <memory>
#include <string>

namespace backend {
class BackendService;
}

namespace app {

/// Puts a backend on backend.db in the data folder, importing the default charts; call after the data folder is open.
void InstallLocalBackend();
/// Puts the client of the shared server at the address in place of the embedded backend.
void InstallRemoteBackend(const std::string& url);
/// The shared server's address when one is given (the flag, else the setting "backend"), else the
/// embedded backend.
void InstallBackend(const std::string& flag);
/// At the program's end: the backend's calls still on their way get a moment to complete, then are given
/// up, so that a server that does not answer never holds the exit.
void ShutdownBackend();
/// Installs the local payment provider, which ends each purchase as the service's payment setting says.
void InstallLocalPayment(const std::shared_ptr<backend::BackendService>& service);

}  // namespace app
