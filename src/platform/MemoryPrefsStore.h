// A key-value store that lives only in memory: the default before the file store opens, and tests.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/Prefs.h"

namespace platform {

class MemoryPrefsStore : public PrefsStore {
 public:
  bool HasKey(const std::string& key) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;
  int GetInt(const std::string& key, int fallback) override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

 private:
  // A key holds either a text or an integer; reading it as the other kind gives the fallback.
  std::map<std::string, std::variant<std::string, int>> values_;
};

}  // namespace platform
