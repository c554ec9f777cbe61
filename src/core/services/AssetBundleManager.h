// The asset package: one file of named assets, checked against chart "AssetBundle", downloaded from its
// first or second address, opened once and read by typed loaders by name for the rest of the run.
// The file is an SQLite database with one table: assets(name, kind, bytes). It comes from outside, so it
// is read only through a read-only, defensive connection whose schema is checked first, each read is
// bounded, and a copy counts as current only when it is sound and its content digest is the chart's.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Service.h"

namespace platform {
class Download;
class SqliteDatabase;
}

class AssetBundleManager : public engine::Behaviour, public engine::Service<AssetBundleManager> {
 public:
  enum class eUrlType { E_FIRST = 0, E_SECOND = 1 };
  /// Told when a download ends: whether the file is in place, and which address was used.
  using DownloadComplete = std::function<void(bool success, eUrlType type)>;
  using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

  /// The text code shown when the package cannot be had (bad chart row, or both addresses failed).
  static constexpr int kFailTextCode = 20;

  // Asset kinds as the package stores them.
  static constexpr const char* kKindGameObject = "GameObject";
  static constexpr const char* kKindSprite = "Sprite";
  static constexpr const char* kKindAudioClip = "AudioClip";
  static constexpr const char* kKindAnimator = "AnimatorController";
  static constexpr const char* kKindSkeleton = "SkeletonData";

  AssetBundleManager();
  ~AssetBundleManager() override;

  /// Reads chart row 0, hands back its Size text and answers whether the stored file is current: it
  /// exists, its version key is the chart's, and it is sound with the chart's digest (a damaged copy is
  /// logged as an error and answers false, so it is downloaded again). A row with an unsafe file name or
  /// address, or without a digest, also answers false and sets Get_HasChartError.
  bool Check_AssetBundles(std::string& size);
  /// True when the chart row cannot be used (missing, a file name with a path, a foreign address, no
  /// digest): the caller shows text code 20 instead of offering a download.
  bool Get_HasChartError() const { return m_isChartError; }

  /// Fetches the package from the address of that type; the completion runs on the main thread. The
  /// download takes the file's place only when it is a sound package with the chart's digest.
  void DownloadAssetBundle(eUrlType type, DownloadComplete onComplete);
  /// The download in progress or last finished (progress 0..1, bytes); nullptr before the first.
  const std::shared_ptr<platform::Download>& GetWebRequest() const { return m_request; }
  /// Blocks until the download in progress ends or the time is up; true when none is running any more.
  /// For tests and headless tools: the completion still runs on a later frame.
  bool WaitForDownload(std::chrono::milliseconds limit) const;
  const std::string& Get_Size() const { return m_sSize; }

  /// Opens the package file once; a file that cannot be opened, or whose schema is not the package's,
  /// leaves every loader empty.
  void Load();
  /// For a scene opened without the start-up before it: fetches the package from the first address when
  /// it is missing or stale (unless its chart row is refused), then opens it. The scene's own preparing
  /// routine awaits it.
  static engine::Routine Prepare_ForScene();
  /// Closes the package and drops every asset loaded from it.
  void UnLoad();
  /// Drops every loaded asset that nothing outside this manager holds any more (what only a scene that
  /// is gone used), and the remembered misses; the next load of one reads it from the package again.
  /// The count of releases goes up, so the caches kept outside the game (the window's textures) follow.
  /// Returns how many assets were dropped.
  size_t UnloadUnusedAssets();
  int Get_ReleaseCount() const { return m_nReleaseCount; }
  /// Whether the asset of that kind and name is held in memory now (a template is of kind "GameObject").
  bool IsLoaded(const std::string& kind, const std::string& name) const;
  bool Get_IsLoading() const { return m_isLoading; }
  bool Get_IsOpen() const { return m_db != nullptr; }

  // Typed loaders: the asset of that name, or nothing.
  std::shared_ptr<const engine::ObjectTemplate> LoadGameObject(const std::string& name);
  Bytes LoadSpriteAsset(const std::string& name);
  engine::AudioClipPtr LoadAudioClip(const std::string& name);
  std::shared_ptr<const nlohmann::json> Load_AnimatorController(const std::string& name);
  /// Skeleton data stored as "{0}_SkeletonData".
  std::shared_ptr<const nlohmann::json> Load_SkeletonDataAsset(const std::string& name);
  /// The raw bytes of any asset of that kind and name, or nothing.
  Bytes LoadBytes(const std::string& kind, const std::string& name);

  /// The package folder without a trailing "/"; GetBundleDirectory adds it.
  static std::string GetDefaultDataPath();
  static std::string GetBundleDirectory();
  /// The package file's path for the chart's file name.
  std::string GetBundlePath() const { return GetBundleDirectory() + m_sFileName; }
  /// The address as handed to the download, empty when it is not allowed: https as is; http only to the
  /// loopback host (tests); "file://" only inside the installed data folder (the default install), its
  /// percent escapes decoded before the check and the checked absolute path encoded again.
  static std::string ResolveAddress(const std::string& url);
  static bool IsPlainFileName(const std::string& name);

  /// The content digest of a package: SHA-256 over its rows in (kind, name) order, each row as the
  /// 8-byte big-endian length and bytes of its kind, the same of its name, then the SHA-256 of its bytes;
  /// lowercase hex. tools/packer/pack.py computes the same from data/assets. Empty with the reason in
  /// `error` when the file is not a sound package. Any thread.
  static std::string PackageDigest(const std::string& path, std::string& error);
  /// True when the file is a package (schema, integrity) whose content digest is `digest`; else false with
  /// the reason. Any thread.
  static bool VerifyPackage(const std::string& path, const std::string& digest, std::string& error);

  std::string m_sFileName;
  std::array<std::string, 2> m_sArrUrl;
  int m_nVersion = 0;
  std::string m_sSize;
  /// Column "Digest": the package's content digest, 64 lowercase hex digits.
  std::string m_sDigest;

 private:
  engine::Routine DownloadRoutine(eUrlType type, DownloadComplete onComplete);
  std::shared_ptr<const nlohmann::json> LoadJson(const std::string& kind, const std::string& name);
  std::string VersionKey() const { return m_sFileName + "_Version"; }

  std::shared_ptr<platform::Download> m_request;
  std::unique_ptr<platform::SqliteDatabase> m_db;  // the opened package
  bool m_isLoading = false;
  bool m_isChartError = false;
  int m_nReleaseCount = 0;
  std::map<std::string, Bytes> m_loadedBytes;  // by kind + "/" + name, nullptr for a missing asset
  std::map<std::string, std::shared_ptr<const nlohmann::json>> m_loadedJson;
  std::map<std::string, engine::AudioClipPtr> m_loadedClips;
  std::map<std::string, std::shared_ptr<const engine::ObjectTemplate>> m_loadedTemplates;
};
