// The Prefs facade: forwards to the current store, in memory until UseFile opens prefs.db.
#include "platform/Prefs.h"

#include "engine/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/SqlitePrefsStore.h"

namespace platform {

namespace {
// Built on first use, so Prefs also works from static initialisers. It hands out the pointer by
// reference so that UseFile and UseMemory can replace the store.
std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
  return store;
}
}  // namespace

// The reference is good only until the next UseFile or UseMemory, which destroys the store it
// names.
PrefsStore& Prefs::Store() { return *Current(); }

bool Prefs::UseFile(const std::string& path) {
  std::string error;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(path, error);
  if (!store) {
    engine::Log::Error("prefs: cannot open {0}: {1}", path, error);
    return false;
  }
  // Values set in the previous store are not carried over, so UseFile has to come before any write
  // that should last.
  Current() = std::move(store);
  return true;
}

void Prefs::UseMemory() { Current() = std::make_unique<MemoryPrefsStore>(); }

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  return Store().GetString(key, fallback);
}
int Prefs::GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void Prefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void Prefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace platform
