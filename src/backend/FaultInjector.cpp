// Armed faults per call kind, taken one call at a time.
#include "backend/FaultInjector.h"

namespace backend {

void FaultInjector::FailNext(const std::string& kind, int count, const std::string& status, int afterSteps) {
  // A count of 0 must arm nothing, because Take hands out a fault before it checks what remains.
  if (count <= 0) return;
  std::lock_guard lock(mutex_);
  // Arming a kind again adds a second entry beside the first, each with its own count.
  armed_.emplace(kind, Armed{Fault{status, 0, afterSteps}, count});
}

void FaultInjector::DelayNext(const std::string& kind, int count, int delayMs) {
  if (count <= 0) return;
  std::lock_guard lock(mutex_);
  armed_.emplace(kind, Armed{Fault{"", delayMs, 0}, count});
}

void FaultInjector::LoseAnswerNext(const std::string& kind, int count) {
  if (count <= 0) return;
  std::lock_guard lock(mutex_);
  // The last value sets afterRun, by which Answer picks the DatabaseUnavailable code.
  armed_.emplace(kind, Armed{Fault{"503", 0, 0, true}, count});
}

void FaultInjector::Clear() {
  std::lock_guard lock(mutex_);
  armed_.clear();
}

std::optional<FaultInjector::Fault> FaultInjector::Take(const std::string& kind) {
  std::lock_guard lock(mutex_);
  auto it = armed_.find(kind);
  if (it == armed_.end()) return std::nullopt;
  // Copied first, since the erase below destroys the entry. A count of 2 drops to 1 and stays,
  // then to 0 and goes, all under one lock so that two threads cannot take the same last fault.
  Fault fault = it->second.fault;
  if (--it->second.remaining <= 0) armed_.erase(it);
  return fault;
}

BackendResult FaultInjector::Answer(const Fault& fault, const std::string& kind) {
  if (fault.afterRun)
    return BackendResult::Fail(fault.status, "DatabaseUnavailable", "injected loss of the answer of " + kind);
  return BackendResult::Fail(fault.status, "InjectedFault", "injected failure of " + kind);
}

}  // namespace backend
