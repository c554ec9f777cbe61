// Writing plain JSON values in the typed form.
#include "backend/TypedValue.h"

#include <charconv>
#include <cmath>

namespace backend {

namespace {

using nlohmann::json;

// Bytes of the well-formed UTF-8 sequence at p (Unicode's table 3-7: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0 when the bytes there are not one.
size_t WellFormedSequence(const unsigned char* p, const unsigned char* end) {
  unsigned char lead = p[0];
  auto continuation = [&](size_t k, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return p + k < end && p[k] >= low && p[k] <= high;
  };
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    return continuation(1, low, high) && continuation(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

// The text as a JSON string, escaped exactly as nlohmann's dump() escapes it (the stored form is
// compared and read back as that): quote, backslash and control characters escaped, the short forms
// where JSON has them and \u00xx otherwise, every other character as its UTF-8 bytes.
void AppendQuoted(const std::string& text, std::string& out) {
  static const char* hex = "0123456789abcdef";
  size_t start = out.size();
  out.push_back('"');
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  const auto* run = p;  // bytes not yet copied, none needing an escape
  while (p < end) {
    unsigned char c = *p;
    if (c >= 0x80) {
      size_t n = WellFormedSequence(p, end);
      if (n == 0) {
        // Broken UTF-8: dump() refuses it with its own error, as the typed text always did.
        out.resize(start);
        out += json(text).dump();
        return;
      }
      p += n;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++p;
      continue;
    }
    out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
    char shortForm = c == '"' ? '"' : c == '\\' ? '\\' : c == '\b' ? 'b' : c == '\t' ? 't' : c == '\n' ? 'n'
                   : c == '\f' ? 'f' : c == '\r' ? 'r' : 0;
    if (shortForm) {
      out.push_back('\\');
      out.push_back(shortForm);
    } else {
      const char escape[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
      out.append(escape, sizeof escape);
    }
    run = ++p;
  }
  out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
  out.push_back('"');
}

template <typename Integer>
void AppendInteger(Integer value, std::string& out) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, static_cast<size_t>(result.ptr - buffer));
}

// As dump() prints a double: its shortest round-trip digits (nlohmann's own conversion), "null" when
// not finite.
void AppendFloat(double value, std::string& out) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[64];
  char* last = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, static_cast<size_t>(last - buffer));
}

}  // namespace

// Straight into the buffer: no temporary JSON value or string per leaf or key.
void AppendTypedText(const nlohmann::json& plain, std::string& out) {
  switch (plain.type()) {
    case json::value_t::string:
      out += "{\"S\":";
      AppendQuoted(plain.get_ref<const json::string_t&>(), out);
      out += '}';
      return;
    case json::value_t::boolean: out += plain.get<bool>() ? "{\"BOOL\":true}" : "{\"BOOL\":false}"; return;
    case json::value_t::number_integer:
      out += "{\"N\":\"";
      AppendInteger(plain.get<json::number_integer_t>(), out);
      out += "\"}";
      return;
    case json::value_t::number_unsigned:
      out += "{\"N\":\"";
      AppendInteger(plain.get<json::number_unsigned_t>(), out);
      out += "\"}";
      return;
    case json::value_t::number_float:
      out += "{\"N\":\"";
      AppendFloat(plain.get<json::number_float_t>(), out);
      out += "\"}";
      return;
    case json::value_t::array: {
      out += "{\"L\":[";
      bool first = true;
      for (const auto& item : plain.get_ref<const json::array_t&>()) {
        if (!first) out += ',';
        first = false;
        AppendTypedText(item, out);
      }
      out += "]}";
      return;
    }
    case json::value_t::object: {
      out += "{\"M\":{";
      bool first = true;
      for (const auto& [key, value] : plain.get_ref<const json::object_t&>()) {
        if (!first) out += ',';
        first = false;
        AppendQuoted(key, out);
        out += ':';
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
