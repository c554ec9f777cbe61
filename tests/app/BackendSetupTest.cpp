// The program's local payment provider answers as the embedded backend's setting says, read at each
// purchase, so the operator's change takes effect at once.
#include "app/BackendSetup.h"

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "platform/LocalPayment.h"
#include "support/TempFolder.h"

namespace {

// Makes one purchase and returns its outcome. The callback writes to locals by reference, so it
// has to run before Purchase returns; the call count catches a callback that never came, which
// would otherwise leave the initial Completed looking like an approval.
platform::PaymentOutcome Buy() {
  platform::PaymentOutcome outcome = platform::PaymentOutcome::Completed;
  int calls = 0;
  platform::PaymentProvider::Get().Purchase({"2001", 11000, "KRW"}, [&](const platform::PaymentResult& r) {
    outcome = r.outcome;
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  return outcome;
}

TEST(LocalBackendPaymentTest, TheInstalledProviderFollowsTheBackendsPaymentSetting) {
  hgtest::TempFolder temp;
  backend::LocalBackendOptions options;
  options.dataFolder = temp.Path();
  auto service = std::make_shared<backend::LocalBackend>(options);
  ASSERT_TRUE(service->Initialize().isSuccess);
  app::InstallLocalPayment(service);

  EXPECT_EQ(Buy(), platform::PaymentOutcome::Completed) << "a new backend approves";
  ASSERT_TRUE(service->AdminSetSetting("paymentAnswer", "decline").isSuccess);
  EXPECT_EQ(Buy(), platform::PaymentOutcome::Declined);
  ASSERT_TRUE(service->AdminSetSetting("paymentAnswer", "fail").isSuccess);
  EXPECT_EQ(Buy(), platform::PaymentOutcome::Failed);
  // Back to approve, so the Failed expected after the reset below cannot come from a leftover
  // "fail" setting.
  ASSERT_TRUE(service->AdminSetSetting("paymentAnswer", "approve").isSuccess);
  EXPECT_EQ(Buy(), platform::PaymentOutcome::Completed);

  // Drops the test's own reference; the next check holds only if the installed provider does not
  // keep the backend alive itself.
  service.reset();
  EXPECT_EQ(Buy(), platform::PaymentOutcome::Failed) << "without the backend nothing is charged";
  platform::PaymentProvider::Install(nullptr);
}

}  // namespace
