// The typed text written straight into the buffer is byte for byte what the form built from dump()
// wrote before it, on every kind of value, and refuses what that form refused.
#include "backend/TypedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using nlohmann::json;

// The former writer, kept here as the reference: a dump() per leaf, a json(key).dump() per key.
void ReferenceTypedText(const json& plain, std::string& out) {
  // Each value becomes an object with one key naming its kind, and containers recurse: {"a": 1}
  // gives {"M":{"a":{"N":"1"}}}. Integers, unsigned numbers and floats share the kind N.
  switch (plain.type()) {
    // dump() supplies the quotes and escapes, and it throws on text that is not valid UTF-8, which
    // the broken UTF-8 test relies on.
    case json::value_t::string: out += "{\"S\":", out += plain.dump(), out += "}"; return;
    case json::value_t::boolean: out += plain.get<bool>() ? "{\"BOOL\":true}" : "{\"BOOL\":false}"; return;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    // A number is written as quoted text. dump() writes infinities and NaN as null, so those come
    // out as {"N":"null"}, not as the NULL kind.
    case json::value_t::number_float: out += "{\"N\":\"", out += plain.dump(), out += "\"}"; return;
    case json::value_t::array: {
      out += "{\"L\":[";
      bool first = true;
      for (const auto& item : plain) {
        if (!first) out += ",";
        first = false;
        ReferenceTypedText(item, out);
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
        // A key goes through dump() as well, so it is escaped and checked for UTF-8 exactly like a
        // text value.
        out += json(key).dump(), out += ":";
        ReferenceTypedText(value, out);
      }
      out += "}}";
      return;
    }
    default: out += "{\"NULL\":true}"; return;
  }
}

std::string Reference(const json& value) {
  std::string out;
  ReferenceTypedText(value, out);
  return out;
}

std::string Typed(const json& value) {
  std::string out;
  backend::AppendTypedText(value, out);
  return out;
}

std::string EveryControlCharacter() {
  std::string s;
  // Counting from 0 puts a NUL first, so a writer that stopped at a NUL would lose the rest of the
  // text.
  for (int c = 0; c < 0x20; ++c) s += static_cast<char>(c);
  return s + "\x7f";
}

TEST(TypedValueTest, VariedTreeMatchesTheFormerTextByteForByte) {
  json tree = {
      {"plain", "hello"},
      {"empty text", ""},
      {"quotes \"and\" \\backslashes\\ /slash", "say \"hi\" \\ / done"},
      {"escapes", "\b\f\n\r\t"},
      {"controls", EveryControlCharacter()},
      {"nul inside", std::string("a\0b", 3)},
      {"unicode \xea\xb0\x9c", "\xea\xb0\x9c\xeb\xaf\xb8 caf\xc3\xa9 \xf0\x9f\x90\x9c \xe2\x80\xa8 \xef\xbf\xbf \xf4\x8f\xbf\xbf"},
      {"integers", {0, 1, -1, 42, -42, 1234567890123LL, std::numeric_limits<int64_t>::min(),
                    std::numeric_limits<int64_t>::max()}},
      {"unsigned", {0u, 7u, std::numeric_limits<uint64_t>::max()}},
      {"floats", {0.0, -0.0, 1.5, -1.5, 0.1, 0.25, 1.0 / 3.0, 100.0, 1e15, 1e16, 1e17, 1e20, 1e-4, 1e-5, 1e-7,
                  123456.789, -9.87654321e-300, 1.7976931348623157e308, 4.9e-324, 2.5e-8}},
      {"not finite", {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                      std::nan("")}},
      {"booleans", {true, false}},
      {"null", nullptr},
      {"empty array", json::array()},
      {"empty object", json::object()},
      {"nested", {{"a", {{"b", {{"c", {1, {2, {3, json::array(), json::object()}}}}}}}}, {"", "empty key"}}},
      {"mixed array", {1, "two", 3.0, true, nullptr, {{"k", "v"}}, {json::array()}}},
  };
  EXPECT_EQ(Typed(tree), Reference(tree));
  // The entries are compared again one by one so that a failure names the entry that differs.
  for (const auto& [key, value] : tree.items()) EXPECT_EQ(Typed(value), Reference(value)) << key;
  // These two expectations are spelled out, so they hold the format itself and not just agreement
  // between the two writers.
  EXPECT_EQ(Typed("x"), "{\"S\":\"x\"}");
  EXPECT_EQ(Typed(-0.0), "{\"N\":\"-0.0\"}");
}

TEST(TypedValueTest, AppendsToWhatTheBufferHolds) {
  std::string out = "kept:";
  // The braces build the object {"a": 1}. The text already in the buffer must stay in front of it.
  backend::AppendTypedText({{"a", 1}}, out);
  EXPECT_EQ(out, "kept:{\"M\":{\"a\":{\"N\":\"1\"}}}");
}

// Random trees of every kind, with texts of random bytes that are valid UTF-8.
json RandomValue(std::mt19937_64& random, int depth) {
  auto text = [&] {
    // Each piece is a whole UTF-8 sequence, so any joining of them is valid. The last two are
    // U+D7FF and U+E000, the neighbours of the surrogate range.
    static const std::string pieces[] = {"a", "Z", "0", " ", "\"", "\\", "/", "\n", "\t", "\x01", "\x1f", "\x7f",
                                         "\xc3\xa9", "\xea\xb0\x9c", "\xf0\x9f\x90\x9c", "\xed\x9f\xbf", "\xee\x80\x80"};
    std::string s;
    for (int n = static_cast<int>(random() % 12); n > 0; --n) s += pieces[random() % std::size(pieces)];
    return s;
  };
  // At depth 0 only the six leaf cases can be drawn, which ends the recursion.
  switch (random() % (depth > 0 ? 8 : 6)) {
    case 0: return text();
    // The random shift of 0 to 63 bits spreads the values over all magnitudes, where unshifted
    // draws would nearly all be huge. This case gives signed integers, the next one unsigned.
    case 1: return static_cast<int64_t>(random()) >> (random() % 64);
    case 2: return random() >> (random() % 64);
    case 3: {
      double d = std::ldexp(static_cast<double>(random() % 1000000) - 500000, static_cast<int>(random() % 200) - 100);
      // Dividing by 7 mostly gives doubles that need many digits, which tests the shortest-form
      // printing.
      return random() % 2 ? d : d / 7.0;
    }
    case 4: return random() % 2 == 0;
    case 5: return nullptr;
    case 6: {
      json a = json::array();
      for (int n = static_cast<int>(random() % 5); n > 0; --n) a.push_back(RandomValue(random, depth - 1));
      return a;
    }
    default: {
      json o = json::object();
      // A key drawn twice overwrites the earlier value, so the object may end up with fewer
      // entries than were drawn.
      for (int n = static_cast<int>(random() % 5); n > 0; --n) o[text()] = RandomValue(random, depth - 1);
      return o;
    }
  }
}

TEST(TypedValueTest, RandomTreesMatchTheFormerText) {
  // The fixed seed gives the same trees on every run, so a failure can be repeated.
  std::mt19937_64 random(12);
  for (int i = 0; i < 2000; ++i) {
    json value = RandomValue(random, 4);
    ASSERT_EQ(Typed(value), Reference(value)) << value.dump();
  }
}

// Broken UTF-8 in a text or a key is refused with dump()'s own error, as before.
TEST(TypedValueTest, BrokenUtf8IsRefusedAsBefore) {
  // Among these are stray and missing continuation bytes, overlong forms, a surrogate and code
  // points above U+10FFFF.
  const std::string broken[] = {"\xff", "a\x80", "\xc3", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80",
                                "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "ok \xe2\x82", "\xc3\xa9\xa9"};
  for (const auto& text : broken) {
    // Each broken text is tried as a bare value, as a key and inside a nested array.
    for (const json& value : {json(text), json{{text, 1}}, json{{"k", {1, text}}}}) {
      std::string expected, got;
      try {
        Reference(value);
      } catch (const json::exception& e) {
        expected = e.what();
      }
      try {
        Typed(value);
      } catch (const json::exception& e) {
        got = e.what();
      }
      // Without this check, two writers that both accepted the text would compare equal as empty
      // strings.
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(got, expected);
    }
  }
}

}  // namespace
