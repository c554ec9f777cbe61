// Device id creation and storage.
#include "platform/DeviceId.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/Log.h"
#include "platform/DataFolder.h"

namespace platform {

namespace {
constexpr const char* kFileName = "device_id";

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

/// Writes through a temporary file and a rename, so a crash never leaves half an id.
bool Store(const std::string& file, const std::string& id) {
  std::string temp = file + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << id << '\n';
    if (!out.good()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  return !ec;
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
  std::string file = DataFolder::File(kFileName);
  std::string id = ReadStored(file);
  if (!IsValid(id)) {
    if (!id.empty()) engine::Log::Warning("device id: the stored id in {0} is malformed, making a new one", file);
    id = MakeId();
    if (!DataFolder::Ensure() || !Store(file, id))
      engine::Log::Error("device id: cannot store the id in {0}; it lasts for this run only", file);
  }
  cache = {folder, id};
  return id;
}

}  // namespace platform
