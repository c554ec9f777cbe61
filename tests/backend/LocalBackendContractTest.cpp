// The backend contract run against the embedded backend.
#include "support/BackendHarness.h"

namespace {

using hgtest::BackendContractTest;

INSTANTIATE_TEST_SUITE_P(Local, BackendContractTest,
                         ::testing::Values(hgtest::HarnessKind{"Local", [] {
                           return std::unique_ptr<hgtest::BackendHarness>(new hgtest::LocalHarness());
                         }}),
                         hgtest::HarnessName);

}  // namespace
