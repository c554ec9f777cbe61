// The reader of outside JSON: the depth it refuses, and the deep templates kept as fuzz inputs.
#include "engine/Json.h"

#include <gtest/gtest.h>

#include "engine/ObjectTemplate.h"
#include "support/FuzzInputs.h"

namespace {

// Nested(2, "1") gives [[1]].
std::string Nested(int depth, const std::string& inside = "") {
  return std::string(static_cast<size_t>(depth), '[') + inside + std::string(static_cast<size_t>(depth), ']');
}

// NestedObjects(2) gives {"a":{"a":1}}; the number inside adds no level.
std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "1" + std::string(static_cast<size_t>(depth), '}');
}

// Depth is the number of brackets open at one time. The two sibling lists open 400 in all but
// never more than 201 together, so they pass, while 300 lists inside one object make 301 and fail.
// Brackets within a string do not count, which needs the reader to follow quotes and escapes.
TEST(JsonTest, TextNestedPastTheLimitIsRefusedWithItsReason) {
  // The limit is written out in this text, so changing kMaxJsonDepth means changing it here too.
  const std::string deep = "nested deeper than 256 levels";
  struct Case {
    std::string name, text, error;  // error: the start of the reason, empty when read
  } cases[] = {
      {"at the limit", Nested(engine::kMaxJsonDepth), ""},
      {"one past", Nested(engine::kMaxJsonDepth + 1), deep},
      {"objects count too", NestedObjects(engine::kMaxJsonDepth + 1), deep},
      {"objects at the limit", NestedObjects(engine::kMaxJsonDepth), ""},
      {"mixed lists and objects", "{\"a\":" + Nested(300) + "}", deep},
      {"brackets in a string", "[\"" + std::string(1000, '[') + "\"]", ""},
      {"an escaped quote keeps the string open", "[\"\\\"" + std::string(1000, '{') + "\"]", ""},
      {"siblings do not add up", "[" + Nested(200) + "," + Nested(200) + "]", ""},
      {"broken", "{broken", "not valid JSON"},
      {"empty", "", "not valid JSON"},
  };
  for (const Case& c : cases) {
    engine::ParsedJson parsed = engine::ParseJson(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(parsed) << c.name << ": " << parsed.error;
      EXPECT_FALSE(parsed.value.is_discarded()) << c.name;
    } else {
      EXPECT_FALSE(parsed) << c.name;
      EXPECT_TRUE(parsed.value.is_discarded()) << c.name;
      // Searching backwards from position 0 can match only at the start, so the rest of the
      // message is left open.
      EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.name << ": " << parsed.error;
    }
  }
}

TEST(JsonTest, DeepTemplatesAreRefusedByTheTemplateReader) {
  auto inputs = hgtest::FuzzInputs("template");
  // Without this an empty set of inputs would pass, as the loop would check nothing.
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) {
    std::string error;
    EXPECT_EQ(engine::ObjectTemplate::Parse(input.text, &error), nullptr) << input.name;
    // A null result alone could come from some other mistake in the template; the reason shows
    // that depth was the cause.
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << input.name << ": " << error;
  }
}

}  // namespace
