// The local payment provider: the operator's setting decides every purchase.
#include "platform/LocalPayment.h"

#include "engine/Log.h"

namespace platform {

std::optional<PaymentOutcome> LocalPaymentProvider::ParseAnswer(const std::string& text) {
  if (text == "approve") return PaymentOutcome::Completed;
  if (text == "decline") return PaymentOutcome::Declined;
  if (text == "fail") return PaymentOutcome::Failed;
  return std::nullopt;
}

void LocalPaymentProvider::Purchase(const PaymentRequest& request, Completion completion) {
  std::optional<std::string> text = answer_ ? answer_() : std::nullopt;
  std::optional<PaymentOutcome> outcome = text ? ParseAnswer(*text) : std::nullopt;
  PaymentResult result;
  if (!outcome) {
    // Without a readable answer nothing may be charged: the purchase fails rather than grants.
    engine::Log::Warning("payment of {0}: the setting {1} reads \"{2}\", so the purchase fails", request.productId,
                         kSettingName, text.value_or("(unreadable)"));
    result = {PaymentOutcome::Failed, "no payment answer"};
  } else {
    result = {*outcome, *text};
  }
  engine::Log::Info("payment of {0} ({1} {2}): {3}", request.productId, request.price, request.currency,
                    result.message);
  if (completion) completion(result);
}

}  // namespace platform
