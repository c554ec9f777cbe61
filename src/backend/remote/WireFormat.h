// How backend calls travel between RemoteBackend and the shared server: a call is "POST /api/NAME" with
// a JSON object of its arguments, and its answer a JSON object of the BackendResult's fields. Both ends
// read the other's JSON with these total functions: a wrong shape is a refusal, never a throw.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/BackendService.h"

namespace backend::wire {

nlohmann::json ResultToJson(const BackendResult& result);
/// The answer in the text; a body that is not one reads as a failure with the HTTP status given.
BackendResult ResultFromText(const std::string& text, long httpStatus);

nlohmann::json WritesToJson(const std::vector<TableWrite>& writes);
std::optional<std::vector<TableWrite>> WritesFromJson(const nlohmann::json& list);
nlohmann::json ReadsToJson(const std::vector<TableRead>& reads);
std::optional<std::vector<TableRead>> ReadsFromJson(const nlohmann::json& list);

/// The argument's text, or "" when it is missing or not a text.
std::string Text(const nlohmann::json& args, const char* name);
/// The argument's list, or an empty list when it is missing or not a list.
nlohmann::json List(const nlohmann::json& args, const char* name);
/// The argument's whole number, or the fallback when it is missing or not one.
long long Number(const nlohmann::json& args, const char* name, long long fallback);

}  // namespace backend::wire
