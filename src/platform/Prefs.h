// The device's local key-value store of texts and integers, kept in prefs.db in the data folder.
// An in-memory store stands in for tests. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace platform {

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual bool HasKey(const std::string& key) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
  virtual int GetInt(const std::string& key, int fallback) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
};

/// The store every caller uses: the file store once `UseFile` has run, otherwise an in-memory one.
class Prefs {
 public:
  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  /// Opens (or creates) the SQLite store at this path; a damaged file there is moved aside and a fresh
  /// store made. False with a logged reason when no store can be had there (the current one stays).
  static bool UseFile(const std::string& path);
  /// Switches to a fresh in-memory store (tests).
  static void UseMemory();
  static PrefsStore& Store();
};

}  // namespace platform
