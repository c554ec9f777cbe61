// Purchases paid with real money go through a payment provider: the game asks it to charge for a product
// and grants the product only once the provider reports the purchase completed. The phone's store would
// be one such provider; the program ships a local one (LocalPayment.h). One provider is installed at a
// time; with none, every purchase fails and nothing is charged.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// How a purchase ended: charged, refused by the payer, or not carried out.
enum class PaymentOutcome { Completed, Declined, Failed };

struct PaymentRequest {
  std::string productId;
  long long price = 0;            // in the currency's whole units
  std::string currency = "KRW";
};

struct PaymentResult {
  PaymentOutcome outcome = PaymentOutcome::Failed;
  std::string message;
};

class PaymentProvider {
 public:
  using Completion = std::function<void(const PaymentResult&)>;

  virtual ~PaymentProvider() = default;
  /// Charges for the product; the completion runs once, on the caller's thread, either before this
  /// returns or from a later Poll.
  virtual void Purchase(const PaymentRequest& request, Completion completion) = 0;
  /// Delivers completions that have arrived since the last call; called once per frame.
  virtual void Poll() {}

  /// The installed provider, or one that fails every purchase.
  static PaymentProvider& Get();
  /// Installs a provider (nullptr removes it).
  static void Install(std::shared_ptr<PaymentProvider> provider);
};

}  // namespace platform
