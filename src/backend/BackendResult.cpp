// Text form and constructors of backend answers.
#include "backend/BackendResult.h"

namespace backend {

std::string BackendResult::ToString() const {
  std::string out;
  // The newline goes in before each present item except the first, so an absent item leaves no
  // blank line and the text never ends in one.
  auto line = [&out](const char* label, const std::string& value) {
    if (value.empty()) return;
    if (!out.empty()) out += "\n";
    out += label;
    out += value;
  };
  line("statusCode : ", statusCode);
  line("errorCode : ", errorCode);
  line("message : ", message);
  // Null and an empty object both count as absent, so a plain Ok() prints just "statusCode : 200";
  // an empty array still prints as [].
  if (!returnValue.is_null() && !(returnValue.is_object() && returnValue.empty())) line("returnValue : ", returnValue.dump());
  return out;
}

BackendResult BackendResult::Ok(nlohmann::json value, std::string status) {
  BackendResult r;
  r.isSuccess = true;
  r.statusCode = std::move(status);
  r.returnValue = std::move(value);
  return r;
}

BackendResult BackendResult::Fail(std::string status, std::string errorCode, std::string message) {
  BackendResult r;
  r.statusCode = std::move(status);
  r.errorCode = std::move(errorCode);
  r.message = std::move(message);
  return r;
}

}  // namespace backend
