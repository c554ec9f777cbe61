// Entry keys, reals as text and the save code's JSON reader.
#include "server/save/SaveFormat.h"

#include <charconv>
#include <cmath>

#include "engine/Json.h"

std::string SaveFormat::EntryKey(std::string_view prefix, int index) {
  return std::string(prefix) + "_" + std::to_string(index);
}

std::string SaveFormat::RealToText(float value) {
  // Not-a-number and infinities have no decimal text that reads back; they are kept as 0.
  if (!std::isfinite(value)) value = 0.0f;
  // Shortest form needs far less than this: a float takes at most nine significant digits, plus
  // sign, point and exponent.
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string SaveFormat::RealListToText(const std::vector<float>& values) {
  std::string text;
  // The last value gets its '/' too, and an empty list gives "", which TextToRealList reads back
  // as an empty list.
  for (float value : values) text += RealToText(value) + "/";
  return text;
}

std::optional<float> SaveFormat::TextToReal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  float value = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses "1.5x", where parsing stops at the x. "inf" and "nan" do parse, so they
  // need the finite test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::vector<float>> SaveFormat::TextToRealList(std::string_view text) {
  std::vector<float> values;
  size_t start = 0;
  while (start < text.size()) {
    size_t slash = text.find('/', start);
    const size_t length = slash == std::string_view::npos ? std::string_view::npos : slash - start;
    std::optional<float> value = TextToReal(text.substr(start, length));
    // An empty piece fails as well, so "1.5//20" is refused as a whole, while "1.5/20" and
    // "1.5/20/" both give two values.
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return values;
}

nlohmann::json SaveFormat::ParseText(std::string_view text) {
  return engine::ParseJson(text).value;
}
