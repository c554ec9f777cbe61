// Conversion of plain JSON values to the typed form.
#include "backend/TypedValue.h"

namespace backend {

nlohmann::json ToTyped(const nlohmann::json& plain) {
  using nlohmann::json;
  switch (plain.type()) {
    case json::value_t::string: return {{"S", plain}};
    case json::value_t::boolean: return {{"BOOL", plain}};
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return {{"N", plain.dump()}};
    case json::value_t::array: {
      json list = json::array();
      for (const auto& item : plain) list.push_back(ToTyped(item));
      return {{"L", list}};
    }
    case json::value_t::object: {
      json map = json::object();
      for (const auto& [key, value] : plain.items()) map[key] = ToTyped(value);
      return {{"M", map}};
    }
    default: return {{"NULL", true}};
  }
}

nlohmann::json TypedText(const std::string& text) { return {{"S", text}}; }

}  // namespace backend
