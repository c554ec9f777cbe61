// Which payment provider is in use.
#include "platform/Payment.h"

#include "engine/Log.h"

namespace platform {

namespace {

/// Stands in while no provider is installed: nothing can be charged, so nothing may be granted.
class NoPaymentProvider final : public PaymentProvider {
 public:
  void Purchase(const PaymentRequest& request, Completion completion) override {
    engine::Log::Warning("no payment provider: the purchase of {0} fails", request.productId);
    if (completion) completion({PaymentOutcome::Failed, "no payment provider"});
  }
};

std::shared_ptr<PaymentProvider>& Installed() {
  static std::shared_ptr<PaymentProvider> provider;
  return provider;
}

}  // namespace

PaymentProvider& PaymentProvider::Get() {
  static NoPaymentProvider none;
  return Installed() ? *Installed() : none;
}

void PaymentProvider::Install(std::shared_ptr<PaymentProvider> provider) { Installed() = std::move(provider); }

}  // namespace platform
