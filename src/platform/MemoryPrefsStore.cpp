// In-memory key-value store.
#include "platform/MemoryPrefsStore.h"

namespace platform {

bool MemoryPrefsStore::HasKey(const std::string& key) { return values_.count(key) > 0; }

// Looks up with find, not operator[], so reading a missing key does not add it.
std::string MemoryPrefsStore::GetString(const std::string& key, const std::string& fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // get_if gives null when the variant holds the int: after SetInt("a", 5), HasKey("a") is true
  // while GetString("a", "x") returns "x".
  const std::string* text = std::get_if<std::string>(&it->second);
  return text ? *text : fallback;
}

int MemoryPrefsStore::GetInt(const std::string& key, int fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* number = std::get_if<int>(&it->second);
  return number ? *number : fallback;
}

// Assignment replaces the whole variant, so the last write decides the kind as well as the value.
void MemoryPrefsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
void MemoryPrefsStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void MemoryPrefsStore::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryPrefsStore::DeleteAll() { values_.clear(); }

}  // namespace platform
