// The stored form that every save section shares, apart from the typed values the backend writes itself:
// entry keys of collections, the placeholder entry of an empty collection, reals kept as text, and the one
// reader of stored or answered JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class SaveFormat {
 public:
  /// The id (or, for the inventory, the text "-100") of the one entry that stands for an empty collection.
  static constexpr int kEmptyCollectionUUID = -100;
  static constexpr const char* kEmptyCollectionText = "-100";

  /// "Item_{0}" with the index: the key of an entry of a collection.
  static std::string EntryKey(std::string_view prefix, int index);

  /// A real as its shortest decimal text that reads back to the same value ("1.5", "20", "0.25").
  static std::string RealToText(float value);
  /// Each value's text followed by '/': {1.5, 20, 0.25} gives "1.5/20/0.25/".
  static std::string RealListToText(const std::vector<float>& values);
  /// nullopt unless the whole text is one decimal real.
  static std::optional<float> TextToReal(std::string_view text);
  /// The pieces before each '/' (a last piece after the final '/' is ignored when empty); nullopt when a
  /// piece is not a real.
  static std::optional<std::vector<float>> TextToRealList(std::string_view text);

  /// Parses stored or answered JSON text; a discarded value when it is not JSON. Every parse of such text
  /// in the save code goes through here, so the limits of the reader are set in one place.
  static nlohmann::json ParseText(std::string_view text);
};
