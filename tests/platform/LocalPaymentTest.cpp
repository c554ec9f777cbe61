// The local payment provider ends each purchase as its setting says; anything it cannot read fails, so
// nothing is granted for a purchase no one approved. With no provider installed every purchase fails.
#include "platform/LocalPayment.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::PaymentOutcome;

PaymentOutcome Buy(platform::PaymentProvider& provider) {
  std::vector<PaymentOutcome> outcomes;
  provider.Purchase({"1000", 3300, "KRW"}, [&](const platform::PaymentResult& r) { outcomes.push_back(r.outcome); });
  EXPECT_EQ(outcomes.size(), 1u) << "one completion, before Purchase returns";
  return outcomes.empty() ? PaymentOutcome::Completed : outcomes[0];
}

TEST(LocalPaymentTest, EachSettingEndsThePurchaseItsWay) {
  struct Case {
    std::optional<std::string> setting;
    PaymentOutcome outcome;
  };
  for (const Case& c : {Case{"approve", PaymentOutcome::Completed}, Case{"decline", PaymentOutcome::Declined},
                        Case{"fail", PaymentOutcome::Failed}, Case{"Approve", PaymentOutcome::Failed},
                        Case{"", PaymentOutcome::Failed}, Case{std::nullopt, PaymentOutcome::Failed}}) {
    platform::LocalPaymentProvider provider([&] { return c.setting; });
    EXPECT_EQ(Buy(provider), c.outcome) << c.setting.value_or("(unreadable)");
  }
  EXPECT_STREQ(platform::LocalPaymentProvider::kDefaultAnswer, "approve");
}

TEST(LocalPaymentTest, WithoutAProviderEveryPurchaseFails) {
  platform::PaymentProvider::Install(nullptr);
  EXPECT_EQ(Buy(platform::PaymentProvider::Get()), PaymentOutcome::Failed);
  auto provider = std::make_shared<platform::LocalPaymentProvider>([] { return std::optional<std::string>("approve"); });
  platform::PaymentProvider::Install(provider);
  EXPECT_EQ(Buy(platform::PaymentProvider::Get()), PaymentOutcome::Completed);
  platform::PaymentProvider::Install(nullptr);
}

}  // namespace
