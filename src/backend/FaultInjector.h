// Fault injection for tests: fail or delay the next N calls of a kind with a chosen status.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "backend/BackendResult.h"

namespace backend {

class FaultInjector {
 public:
  struct Fault {
    std::string status;      // "" for a delay only
    int delayMs = 0;
    int afterSteps = 0;      // a multi-step call fails after this many of its steps succeeded
    bool afterRun = false;   // the call runs whole, and its answer is lost: the client is told the status
  };

  /// The next `count` calls of `kind` (the call's name, "WriteTables") fail with the status.
  void FailNext(const std::string& kind, int count, const std::string& status, int afterSteps = 0);
  /// The next `count` calls of `kind` wait this long on the worker before they run.
  void DelayNext(const std::string& kind, int count, int delayMs);
  /// The next `count` calls of `kind` are done and committed, but their answers are lost on the way:
  /// the client is told "503 DatabaseUnavailable", as when a commit's answer never came back.
  void LoseAnswerNext(const std::string& kind, int count);
  void Clear();

  /// Takes the fault for one call of the kind, if one is armed.
  std::optional<Fault> Take(const std::string& kind);
  static BackendResult Answer(const Fault& fault, const std::string& kind);

 private:
  struct Armed {
    Fault fault;
    int remaining = 0;
  };
  std::mutex mutex_;
  std::multimap<std::string, Armed> armed_;
};

}  // namespace backend
