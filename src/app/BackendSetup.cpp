/*
 * Chooses the backend service for the run, hands it to BackendManager and ties the payment
 * provider to the same service. Both install paths build their options, set the service and then
 * install the payment provider, so purchases are answered by the backend that is in use.
 * ShutdownBackend later reaches the service through BackendManager.
 */
#include "app/BackendSetup.h"

#include <chrono>
#include <memory>

#include "backend/LocalBackend.h"
#include "backend/remote/RemoteBackend.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/LocalPayment.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "server/BackendManager.h"

namespace app {

void InstallLocalBackend() {
  backend::LocalBackendOptions options;
  options.dataFolder = platform::DataFolder::Path();
  options.chartFolder = platform::Resources::Root() + "/charts";
  auto service = std::make_shared<backend::LocalBackend>(std::move(options));
  BackendManager::Set_Service(service);
  InstallLocalPayment(service);
}

void InstallRemoteBackend(const std::string& url) {
  backend::RemoteBackendOptions options;
  options.url = url;
  auto service = std::make_shared<backend::RemoteBackend>(std::move(options));
  BackendManager::Set_Service(service);
  InstallLocalPayment(service);
}

void InstallBackend(const std::string& flag) {
  // The stored setting is read only when the flag is empty, so the flag overrides it for this run
  // without changing it.
  const std::string url = flag.empty() ? platform::Prefs::GetString("backend") : flag;
  if (url.empty()) return InstallLocalBackend();
  engine::Log::Info("backend: playing on the shared server at {0}", url);
  InstallRemoteBackend(url);
}

void ShutdownBackend() {
  // Long enough for the last save to reach a slow server that answers; a silent one is not waited for.
  constexpr std::chrono::milliseconds kGrace{5000};
  if (backend::BackendService* service = BackendManager::Get_Service()) service->Shutdown(kGrace);
}

void InstallLocalPayment(const std::shared_ptr<backend::BackendService>& service) {
  // The provider's callback holds a weak pointer, so an installed provider does not keep the
  // backend alive by itself.
  std::weak_ptr<backend::BackendService> weak = service;
  // The answer is asked at each purchase, a blocking call like the server time's.
  platform::PaymentProvider::Install(std::make_shared<platform::LocalPaymentProvider>(
      [weak]() -> std::optional<std::string> {
        // The locked pointer keeps the backend alive for the length of the blocking call; if it is
        // already gone, the purchase gets no answer.
        std::shared_ptr<backend::BackendService> backend = weak.lock();
        if (!backend) return std::nullopt;
        backend::BackendResult answer = backend->GetPaymentAnswer();
        const auto& value = answer.returnValue;
        // The order of the tests matters: the value must be an object before its key is looked up,
        // and the key must exist before its type is read. A failed call, a missing key or a value
        // that is not a string all give nullopt.
        if (!answer.isSuccess || !value.is_object() || !value.contains(platform::LocalPaymentProvider::kSettingName) ||
            !value[platform::LocalPaymentProvider::kSettingName].is_string())
          return std::nullopt;
        return value[platform::LocalPaymentProvider::kSettingName].get<std::string>();
      }));
}

}  // namespace app
