// Device id creation and storage.
#include "platform/DeviceId.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/FileModes.h"

namespace platform {

namespace {
constexpr const char* kFileName = "device_id";
constexpr const char* kCopySuffix = ".copy";  // the same id again, read when the first is damaged

struct Cache {
  std::string folder;
  std::string id;
};
Cache& Cached() {
  static Cache cache;
  return cache;
}

std::string MakeId() {
  std::random_device device;
  std::string id;
  static const char* digits = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) id += digits[device() & 15u];
  return id;
}

std::string ReadStored(const std::string& file) {
  std::ifstream in(file);
  std::string id;
  if (in) std::getline(in, id);
  return id;
}

/// Writes through a temporary file and a rename, so a crash never leaves half an id. The id is the
/// player's sign-in: the owner's alone.
bool Store(const std::string& file, const std::string& id) {
  std::string temp = file + ".tmp";
  if (!MakePrivateFile(temp)) return false;
  {
    std::ofstream out(temp, std::ios::trunc);
    out << id << '\n';
    if (!out.good()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

/// An error the player must see even with the log quietened: the log, and stderr.
void ReportLoudly(const std::string& text) {
  engine::Log::Error("{0}", text);
  if (engine::Log::Level() > engine::LogLevel::Error) std::fprintf(stderr, "hillguard: %s\n", text.c_str());
}

/// The stored id from the file or its copy, mending the other one; a new id only when neither was ever
/// written. When both are there and neither can be read, the damaged file is kept beside the new one.
std::string LoadOrMake(const std::string& file) {
  const std::string copy = file + kCopySuffix;
  const std::string stored = ReadStored(file), kept = ReadStored(copy);
  if (DeviceId::IsValid(stored)) {
    if (kept != stored && !Store(copy, stored)) engine::Log::Warning("device id: cannot write its copy {0}", copy);
    if (!MakePrivateFile(file)) engine::Log::Warning("device id: cannot make {0} the owner's alone", file);
    return stored;
  }
  if (DeviceId::IsValid(kept)) {
    engine::Log::Warning("device id: {0} is damaged or missing; the id is taken from its copy {1}", file, copy);
    if (!Store(file, kept)) engine::Log::Error("device id: cannot restore {0} from its copy", file);
    return kept;
  }
  const std::string id = MakeId();
  if (!stored.empty() || !kept.empty()) {
    const std::string& damaged = stored.empty() ? copy : file;
    const std::string aside = damaged + ".damaged";
    std::error_code ec;
    std::filesystem::rename(damaged, aside, ec);
    ReportLoudly("device id: " + file + " and its copy cannot be read, so this device signs in as a new player; " +
                 (ec ? "the damaged file could not be set aside" : "the damaged file was kept as " + aside));
  }
  if (!DataFolder::Ensure() || !Store(file, id) || !Store(copy, id))
    engine::Log::Error("device id: cannot store the id in {0}; it lasts for this run only", file);
  return id;
}
}  // namespace

bool DeviceId::IsValid(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string DeviceId::Get() {
  Cache& cache = Cached();
  std::string folder = DataFolder::Path();
  if (cache.folder == folder && !cache.id.empty()) return cache.id;
  std::string id = LoadOrMake(DataFolder::File(kFileName));
  cache = {folder, id};
  return id;
}

}  // namespace platform
