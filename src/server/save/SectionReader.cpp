// Typed-value reads with their failure texts.
#include "server/save/SectionReader.h"

#include <algorithm>
#include <cctype>

#include "core/data/ChartCell.h"

using nlohmann::json;

namespace {

// Unwraps one typed value: {"N": "12"} with tag "N" gives the inner "12"; a non-object or another
// tag gives nullptr. The result points into the caller's JSON, so it is usable only while that
// document stays alive and unchanged.
const json* Tagged(const json& typed, const char* tag) {
  if (!typed.is_object()) return nullptr;
  auto it = typed.find(tag);
  return it == typed.end() ? nullptr : &*it;
}

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative char values
  // other than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// Walks two levels: the outer map, then the innerKey entry, which must be a map too. When either
// step fails the reader is still returned, with a null record and the failure noted, so later
// required reads yield defaults instead of crashing.
SectionReader SectionReader::OfSection(const json* stored, const std::string& innerKey, std::string* failure) {
  const json* outer = stored ? ToMap(*stored) : nullptr;
  const json* record = nullptr;
  if (outer) {
    auto it = outer->find(innerKey);
    if (it != outer->end()) record = ToMap(*it);
  }
  SectionReader reader(record, innerKey, failure);
  // The backend hands over stored text that is not JSON as nothing: both read as a missing section.
  if (!record)
    reader.Fail("", stored && !stored->is_null() ? "is not a stored section" : "is missing or cannot be read");
  return reader;
}

SectionReader::SectionReader(const json* fields, std::string path, std::string* failure)
    : m_fields(fields), m_path(std::move(path)), m_failure(failure) {}

void SectionReader::Fail(std::string_view field, std::string_view why) {
  // The sink doubles as the status flag: a non-empty text means failed. Readers sharing one sink
  // therefore keep the first failure among them all.
  if (!m_failure->empty()) return;
  *m_failure = m_path;
  // An empty field name stands for the record itself, so the text becomes "Money is missing or
  // cannot be read", with no dot.
  if (!field.empty()) *m_failure += "." + std::string(field);
  *m_failure += " " + std::string(why);
}

const json* SectionReader::FindQuiet(std::string_view field) const {
  if (!m_fields || !m_fields->is_object()) return nullptr;
  auto it = m_fields->find(field);
  return it == m_fields->end() ? nullptr : &*it;
}

const json* SectionReader::Find(std::string_view field) {
  // A record that is not there has failed already, and the first failure is the one kept.
  const json* value = FindQuiet(field);
  if (!value) Fail(field, "is missing");
  return value;
}

// The converter returns an optional, and an empty one means the wrong form. Count on {"N": "-3"}
// records "is not a whole number of zero or more" and returns 0; a caller can tell that from a
// stored 0 only through Ok().
template <class T, class Read>
T SectionReader::Required(std::string_view field, Read read, const char* form, T fallback) {
  const json* value = Find(field);
  if (!value) return fallback;
  auto result = read(*value);
  if (!result) {
    Fail(field, std::string("is not ") + form);
    return fallback;
  }
  return *result;
}

int SectionReader::Int(std::string_view field) { return Required(field, &ToInt, "a whole number", 0); }
int SectionReader::Count(std::string_view field) {
  return Required(field, &ToCount, "a whole number of zero or more", 0);
}
bool SectionReader::Bool(std::string_view field) { return Required(field, &ToBool, "true or false", false); }
std::string SectionReader::Text(std::string_view field) { return Required(field, &ToText, "a text", std::string()); }

// The elements of the returned array are still typed values, to be unwrapped with ToInt, ToMap and
// the like. Check for nullptr before iterating.
const json* SectionReader::List(std::string_view field) {
  const json* value = Find(field);
  if (!value) return nullptr;
  const json* list = ToList(*value);
  if (!list) Fail(field, "is not a list");
  return list;
}

const json* SectionReader::Map(std::string_view field) {
  const json* value = Find(field);
  if (!value) return nullptr;
  const json* map = ToMap(*value);
  if (!map) Fail(field, "is not a map");
  return map;
}

// Shares this reader's sink, so one bad entry fails the whole section.
SectionReader SectionReader::Entry(const json* map, const std::string& key) { return Entry(map, key, m_failure); }

// Accepts the nullptr that Map gives after a failure; the entry is then a failed reader too.
SectionReader SectionReader::Entry(const json* map, const std::string& key, std::string* failure) const {
  const json* record = nullptr;
  if (map) {
    auto it = map->find(key);
    if (it != map->end()) record = ToMap(*it);
  }
  // Just the entry key is appended: a reader at "Castle" given key "Castle_2" reports under
  // "Castle.Castle_2".
  SectionReader entry(record, m_path + "." + key, failure);
  if (!record) entry.Fail("", "is missing or not a record");
  return entry;
}

// Absent and unreadable look the same here; use Int when the difference must be reported.
std::optional<int> SectionReader::TryInt(std::string_view field) const {
  const json* value = FindQuiet(field);
  return value ? ToInt(*value) : std::nullopt;
}

std::optional<bool> SectionReader::TryBool(std::string_view field) const {
  const json* value = FindQuiet(field);
  return value ? ToBool(*value) : std::nullopt;
}

// A field that is present but not a list also gives nullptr without recording a failure.
const json* SectionReader::TryList(std::string_view field) const {
  const json* value = FindQuiet(field);
  return value ? ToList(*value) : nullptr;
}

std::optional<int> SectionReader::ToInt(const json& typed) {
  const json* number = Tagged(typed, "N");
  int value = 0;
  // The number must be stored as text, so a bare {"N": 12} is rejected. The is_string test has to
  // precede get_ref, which throws on another type.
  if (!number || !number->is_string() || !ChartCell::ParseInt(number->get_ref<const std::string&>(), value))
    return std::nullopt;
  return value;
}

std::optional<int> SectionReader::ToCount(const json& typed) {
  std::optional<int> value = ToInt(typed);
  return value && *value >= 0 ? value : std::nullopt;
}

std::optional<bool> SectionReader::ToBool(const json& typed) {
  const json* flag = Tagged(typed, "BOOL");
  if (!flag) return std::nullopt;
  // Accepts a JSON true or the texts "True" and "TRUE"; a number or a text such as "1" gives
  // nullopt.
  if (flag->is_boolean()) return flag->get<bool>();
  if (!flag->is_string()) return std::nullopt;
  std::string text = Lower(flag->get<std::string>());
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// An empty text is a value: {"S": ""} gives an empty string, not nullopt.
std::optional<std::string> SectionReader::ToText(const json& typed) {
  const json* text = Tagged(typed, "S");
  if (!text || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

const json* SectionReader::ToList(const json& typed) {
  const json* list = Tagged(typed, "L");
  return list && list->is_array() ? list : nullptr;
}

const json* SectionReader::ToMap(const json& typed) {
  const json* map = Tagged(typed, "M");
  return map && map->is_object() ? map : nullptr;
}
