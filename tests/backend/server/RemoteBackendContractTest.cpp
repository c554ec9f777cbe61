// The backend contract run against the shared server: RemoteBackend clients, an in-process server and
// the test cluster.
#include "backend/server/ServerEnvironment.h"

namespace {

using hgtest::BackendContractTest;

INSTANTIATE_TEST_SUITE_P(Remote, BackendContractTest,
                         ::testing::Values(hgtest::HarnessKind{"Remote", [] {
                           return std::unique_ptr<hgtest::BackendHarness>(new hgtest::RemoteHarness());
                         }}),
                         hgtest::HarnessName);

}  // namespace
