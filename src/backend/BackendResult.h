// The answer of one backend request: success flag, status and error code texts, message and the
// returned value as a JSON tree. Every call of BackendService completes with one.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace backend {

/// A parameter set of a request: a JSON object from key to value.
using Param = nlohmann::json;

/// The error code of an Initialize whose store file is damaged; the message is "<file>: <reason>".
inline constexpr const char* kDamagedStore = "DatabaseDamaged";

struct BackendResult {
  bool isSuccess = false;
  std::string statusCode;  // "200", "401", "403", "409", ...
  std::string errorCode;
  std::string message;
  nlohmann::json returnValue;

  bool IsSuccess() const { return isSuccess; }
  const std::string& GetStatusCode() const { return statusCode; }
  const std::string& GetErrorCode() const { return errorCode; }
  const std::string& GetMessage() const { return message; }
  const nlohmann::json& GetReturnValuetoJSON() const { return returnValue; }

  /// One labelled line per present item: "statusCode : 401\nerrorCode : ...".
  std::string ToString() const;

  static BackendResult Ok(nlohmann::json value = nlohmann::json::object(), std::string status = "200");
  static BackendResult Fail(std::string status, std::string errorCode, std::string message);
};

}  // namespace backend
