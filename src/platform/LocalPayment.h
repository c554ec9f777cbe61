// The shipped payment provider: no money moves; each purchase ends as the operator's setting says
// ("approve", "decline" or "fail"; hillguard-admin changes it). The setting is read at every purchase,
// so a change takes effect at once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Payment.h"

namespace platform {

class LocalPaymentProvider final : public PaymentProvider {
 public:
  /// The setting's name in the backend's settings.
  static constexpr const char* kSettingName = "paymentAnswer";
  /// The answer when the operator has set none.
  static constexpr const char* kDefaultAnswer = "approve";

  /// Reads the setting's current text; nullopt when it cannot be read.
  using AnswerSource = std::function<std::optional<std::string>()>;

  explicit LocalPaymentProvider(AnswerSource answer) : answer_(std::move(answer)) {}

  /// The outcome a setting text stands for; nullopt for a text that is not one of the three answers.
  static std::optional<PaymentOutcome> ParseAnswer(const std::string& text);

  /// Completes at once with the setting's outcome; an unreadable or unknown setting fails (logged).
  void Purchase(const PaymentRequest& request, Completion completion) override;

 private:
  AnswerSource answer_;
};

}  // namespace platform
