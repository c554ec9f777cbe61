// Writing and reading the calls' wire form.
#include "backend/remote/WireFormat.h"

#include <climits>

#include "engine/Json.h"

namespace backend::wire {

using nlohmann::json;

// A missing name, a value that is not a string and args that are no object all give "", so a
// caller cannot tell them from a string sent empty.
std::string Text(const json& args, const char* name) {
  if (!args.is_object()) return "";
  auto it = args.find(name);
  return it != args.end() && it->is_string() ? it->get<std::string>() : "";
}

// Returns a copy of the array; its elements are unchecked, so the caller must test each one's
// type.
json List(const json& args, const char* name) {
  if (!args.is_object()) return json::array();
  auto it = args.find(name);
  return it != args.end() && it->is_array() ? *it : json::array();
}

// Nothing is converted: 5 is read as 5, while 5.0 and "5" both give the fallback.
long long Number(const json& args, const char* name, long long fallback) {
  if (!args.is_object()) return fallback;
  auto it = args.find(name);
  if (it == args.end()) return fallback;
  if (it->is_number_integer()) return it->get<long long>();
  if (it->is_number_unsigned()) return it->get<unsigned long long>() > LLONG_MAX ? fallback : it->get<long long>();
  return fallback;
}

// The keys must stay the same as those ResultFromText reads.
json ResultToJson(const BackendResult& r) {
  return {{"isSuccess", r.isSuccess}, {"statusCode", r.statusCode}, {"errorCode", r.errorCode},
          {"message", r.message},     {"returnValue", r.returnValue}};
}

BackendResult ResultFromText(const std::string& text, long httpStatus) {
  engine::ParsedJson parsed = engine::ParseJson(text);
  const json& v = parsed.value;
  // The order matters: v is const, and operator[] on a const json must not be given a missing key,
  // so contains comes first.
  if (!parsed || !v.is_object() || !v.contains("isSuccess") || !v["isSuccess"].is_boolean())
    return BackendResult::Fail(std::to_string(httpStatus), "BadAnswer", "the server's answer cannot be read");
  BackendResult r;
  r.isSuccess = v["isSuccess"].get<bool>();
  r.statusCode = Text(v, "statusCode");
  r.errorCode = Text(v, "errorCode");
  r.message = Text(v, "message");
  // The HTTP status is not used for a readable answer; statusCode comes from the body alone.
  r.returnValue = v.contains("returnValue") ? v["returnValue"] : json::object();
  return r;
}

json WritesToJson(const std::vector<TableWrite>& writes) {
  // Starts as an array because a default json is null, which WritesFromJson would refuse when
  // there are no writes.
  json list = json::array();
  for (const auto& w : writes)
    list.push_back({{"kind", w.kind == TableWrite::Kind::Insert ? "insert" : "update"},
                    {"table", w.table},
                    {"inDate", w.inDate},
                    {"param", w.param}});
  return list;
}

std::optional<std::vector<TableWrite>> WritesFromJson(const json& list) {
  if (!list.is_array()) return std::nullopt;
  std::vector<TableWrite> writes;
  for (const auto& item : list) {
    std::string kind = Text(item, "kind");
    // This also stops items that are no objects, since Text gives "" for them, so the lookups
    // below are sound. One bad item refuses the whole list.
    if (kind != "insert" && kind != "update") return std::nullopt;
    TableWrite w;
    w.kind = kind == "insert" ? TableWrite::Kind::Insert : TableWrite::Kind::Update;
    w.table = Text(item, "table");
    w.inDate = Text(item, "inDate");
    // A missing param becomes null, not an empty object.
    w.param = item.contains("param") ? item["param"] : json();
    writes.push_back(std::move(w));
  }
  return writes;
}

json ReadsToJson(const std::vector<TableRead>& reads) {
  json list = json::array();
  for (const auto& r : reads) list.push_back({{"table", r.table}, {"inDate", r.inDate}, {"ownerInDate", r.ownerInDate}});
  return list;
}

std::optional<std::vector<TableRead>> ReadsFromJson(const json& list) {
  if (!list.is_array()) return std::nullopt;
  std::vector<TableRead> reads;
  for (const auto& item : list) {
    // Needed here because Text would turn a non-object into a read with three empty strings.
    if (!item.is_object()) return std::nullopt;
    reads.push_back({Text(item, "table"), Text(item, "inDate"), Text(item, "ownerInDate")});
  }
  return reads;
}

}  // namespace backend::wire
