// Test helpers for the asset package: a temporary data folder, the chart row, and package files
// written the way the packing tool writes them.
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/ChartManager.h"
#include "engine/Json.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Sha256.h"
#include "support/Files.h"

namespace hgtest {

struct PackedAsset {
  std::string name, kind, bytes;
};

inline void WritePackage(const std::string& path, const std::vector<PackedAsset>& assets) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // A test's package is scratch: one transaction and no syncs (one commit per row cost a second per test).
  sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE assets(name TEXT NOT NULL, kind TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY(kind, name))",
               nullptr, nullptr, nullptr);
  for (const auto& a : assets) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO assets VALUES(?1, ?2, ?3)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, a.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, a.kind.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_blob(st, 3, a.bytes.data(), static_cast<int>(a.bytes.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}


/// The assets the game ships (data/assets/<kind>/<name>.<ext>) and the build's placeholders, as the packing
/// tool packs them.
inline std::vector<PackedAsset> ShippedAssets() {
  std::vector<PackedAsset> assets;
  std::filesystem::path root = std::filesystem::path(HG_SOURCE_DIR) / "data" / "assets";
  for (const auto& kind : std::filesystem::directory_iterator(root)) {
    if (!kind.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(kind.path()))
      if (file.is_regular_file())
        assets.push_back({file.path().stem().string(), kind.path().filename().string(), ReadFile(file.path().string())});
  }
#ifdef HG_PLACEHOLDER_ART_DIR
  // The build's placeholder sprites fill in the sprite names that have no art of their own, as the packer does.
  std::set<std::string> sprites;
  for (const PackedAsset& a : assets)
    if (a.kind == "Sprite") sprites.insert(a.name);
  const std::filesystem::path art(HG_PLACEHOLDER_ART_DIR);
  if (std::filesystem::is_directory(art))
    for (const auto& file : std::filesystem::directory_iterator(art))
      if (file.is_regular_file() && file.path().extension() == ".png" && !sprites.count(file.path().stem().string()))
        assets.push_back({file.path().stem().string(), "Sprite", ReadFile(file.path().string())});
#endif
#ifdef HG_PLACEHOLDER_SOUND_DIR
  // And the placeholder sounds the clip names that have none.
  std::set<std::string> clips;
  for (const PackedAsset& a : assets)
    if (a.kind == "AudioClip") clips.insert(a.name);
  const std::filesystem::path sounds(HG_PLACEHOLDER_SOUND_DIR);
  if (std::filesystem::is_directory(sounds))
    for (const auto& file : std::filesystem::directory_iterator(sounds))
      if (file.is_regular_file() && file.path().extension() == ".wav" && !clips.count(file.path().stem().string()))
        assets.push_back({file.path().stem().string(), "AudioClip", ReadFile(file.path().string())});
#endif
  return assets;
}

/// The content digest of these assets as tools/packer/pack.py defines it, written here apart from the
/// game's reader so that the two check each other: SHA-256 over the rows in (kind, name) byte order, each
/// as 8-byte big-endian length + kind, the same for the name, then SHA-256 of the bytes.
inline std::string PackageDigest(std::vector<PackedAsset> assets) {
  std::sort(assets.begin(), assets.end(),
            [](const PackedAsset& a, const PackedAsset& b) { return std::tie(a.kind, a.name) < std::tie(b.kind, b.name); });
  auto field = [](std::string& out, const std::string& text) {
    for (int i = 7; i >= 0; --i) out += static_cast<char>((static_cast<uint64_t>(text.size()) >> (i * 8)) & 0xff);
    out += text;
  };
  std::string rows;
  for (const auto& a : assets) {
    field(rows, a.kind);
    field(rows, a.name);
    platform::Digest256 bytes = platform::Sha256(a.bytes);
    rows.append(bytes.begin(), bytes.end());
  }
  return platform::ToHex(platform::Sha256(rows));
}

/// A well-formed digest that no package has: for tests that open a package without checking it.
inline const std::string kNoPackageDigest(64, '0');

inline nlohmann::json Cell(const std::string& text) { return {{"S", text}}; }

/// Chart "AssetBundle" with one row; an empty digest leaves the column out.
inline void SetBundleChart(const std::string& file, const std::string& first, const std::string& second,
                           const std::string& version, const std::string& size = "1.5",
                           const std::string& digest = kNoPackageDigest) {
  nlohmann::json row = {{"FileName", Cell(file)}, {"URL_First", Cell(first)}, {"URL_Second", Cell(second)},
                        {"Version", Cell(version)}, {"Size", Cell(size)}};
  if (!digest.empty()) row["Digest"] = Cell(digest);
  ChartManager::Instance().SetChart("AssetBundle", {{"rows", nlohmann::json::array({row})}});
}

/// A fresh temporary data folder and resource folder per test, removed afterwards.
class TempFolders {
 public:
  TempFolders() {
    root_ = std::filesystem::temp_directory_path() /
            ("hg_services_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "res");
    platform::DataFolder::SetOverride((root_ / "data").string());
    platform::Resources::SetRoot((root_ / "res").string());
    platform::Prefs::UseMemory();
  }
  ~TempFolders() {
    platform::DataFolder::SetOverride("");
    platform::Resources::SetRoot("");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string Data() const { return (root_ / "data").string(); }
  std::string Res() const { return (root_ / "res").string(); }

 private:
  std::filesystem::path root_;
  static inline int counter_ = 0;
};

/// The shipped package installed in the folders' data folder, with the named shipped charts loaded: what
/// a test of the real battle scene needs.
inline void UseShippedPackage(const TempFolders& folders, std::initializer_list<const char*> charts) {
  const auto assets = ShippedAssets();
  WritePackage(folders.Data() + "/Bundle/pack.db", assets);
  SetBundleChart("pack.db", "https://a/x", "https://b/x", "0", "1.5", PackageDigest(assets));
  for (const char* name : charts)
    ChartManager::Instance().SetChart(
        name, engine::ParseJson(ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/" + name + ".json")).value);
}

}  // namespace hgtest
