#include "app/BackendSetup.h"

#include <memory>

#include "backend/LocalBackend.h"
#include "platform/DataFolder.h"
#include "platform/GamesSignIn.h"
#include "platform/Resources.h"
#include "server/BackendManager.h"

namespace app {

void InstallLocalBackend() {
  backend::LocalBackendOptions options;
  options.dataFolder = platform::DataFolder::Path();
  options.chartFolder = platform::Resources::Root() + "/charts";
  options.signInKey = platform::GamesSignIn::SigningKey();
  BackendManager::Set_Service(std::make_shared<backend::LocalBackend>(std::move(options)));
}

}  // namespace app
