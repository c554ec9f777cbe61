// Writing plain JSON values in the typed form.
#include "backend/TypedValue.h"

namespace backend {

void AppendTypedText(const nlohmann::json& plain, std::string& out) {
  using nlohmann::json;
  switch (plain.type()) {
    case json::value_t::string: out += "{\"S\":", out += plain.dump(), out += "}"; return;
    case json::value_t::boolean: out += plain.get<bool>() ? "{\"BOOL\":true}" : "{\"BOOL\":false}"; return;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: out += "{\"N\":\"", out += plain.dump(), out += "\"}"; return;
    case json::value_t::array: {
      out += "{\"L\":[";
      bool first = true;
      for (const auto& item : plain) {
        if (!first) out += ",";
        first = false;
        AppendTypedText(item, out);
      }
      out += "]}";
      return;
    }
    case json::value_t::object: {
      out += "{\"M\":{";
      bool first = true;
      for (const auto& [key, value] : plain.items()) {
        if (!first) out += ",";
        first = false;
        out += json(key).dump(), out += ":";
        AppendTypedText(value, out);
      }
      out += "}}";
      return;
    }
    default: out += "{\"NULL\":true}"; return;
  }
}

nlohmann::json TypedText(const std::string& text) { return {{"S", text}}; }

}  // namespace backend
