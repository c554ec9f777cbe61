// Total reads of one stored save section. A stored value is typed ({"N": "12"}, {"S": "text"},
// {"BOOL": true}, {"L": [...]}, {"M": {...}}); a section is {"M": {inner key: {"M": fields}}}. A read that
// finds a field missing or of another form records the first failure, with the field's path, and gives a
// default, so a reader runs to its end or returns early and the driver ends the load with that failure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class SectionReader {
 public:
  /// The fields of a stored section; `stored` may be null (the row holds no such section), and then every
  /// required read fails. Failures are written to *failure, which must outlive the reader.
  static SectionReader OfSection(const nlohmann::json* stored, const std::string& innerKey, std::string* failure);
  SectionReader(const nlohmann::json* fields, std::string path, std::string* failure);

  bool Ok() const { return m_failure->empty(); }
  const std::string& Failure() const { return *m_failure; }
  /// Records a failure of a field of this record (the first one recorded stays).
  void Fail(std::string_view field, std::string_view why);

  // Required fields: a failure when missing or of another form.
  int Int(std::string_view field);
  /// A whole number of zero or more (an amount the player holds).
  int Count(std::string_view field);
  bool Bool(std::string_view field);
  std::string Text(std::string_view field);
  /// The elements of an "L" field.
  const nlohmann::json* List(std::string_view field);
  /// The entries of an "M" field (entry name to typed value).
  const nlohmann::json* Map(std::string_view field);
  /// The record stored as entry `key` of a map from Map ({"M": fields}); a failure when it is not there.
  SectionReader Entry(const nlohmann::json* map, const std::string& key);
  /// The same, with failures going to another sink (a record read on its own, reset when it fails).
  SectionReader Entry(const nlohmann::json* map, const std::string& key, std::string* failure) const;

  /// A whole number that may be missing: nullopt, and no failure, when it is absent or unreadable.
  std::optional<int> TryInt(std::string_view field) const;
  /// A truth value that may be missing: nullopt, and no failure, when it is absent or unreadable.
  std::optional<bool> TryBool(std::string_view field) const;
  /// The elements of an "L" field that may be missing: nullptr, and no failure, when it is absent.
  const nlohmann::json* TryList(std::string_view field) const;

  // Elements of lists and maps; nullopt (or nullptr) for another form.
  /// "N" holding a whole 32-bit decimal text.
  static std::optional<int> ToInt(const nlohmann::json& typed);
  /// The same, and not below zero.
  static std::optional<int> ToCount(const nlohmann::json& typed);
  /// "BOOL" holding true or false, or their text in any letter case.
  static std::optional<bool> ToBool(const nlohmann::json& typed);
  static std::optional<std::string> ToText(const nlohmann::json& typed);
  static const nlohmann::json* ToList(const nlohmann::json& typed);
  static const nlohmann::json* ToMap(const nlohmann::json& typed);

 private:
  /// The typed value of the field; a failure ("is missing") and nullptr when there is none.
  const nlohmann::json* Find(std::string_view field);
  const nlohmann::json* FindQuiet(std::string_view field) const;
  template <class T, class Read>
  T Required(std::string_view field, Read read, const char* form, T fallback);

  const nlohmann::json* m_fields;  // the record's field map, or nullptr when the record is not there
  std::string m_path;              // "Money" or "Castle.DicCastle.Castle_2", for the failure text
  std::string* m_failure;
};
