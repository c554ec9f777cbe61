#include "core/services/AssetBundleManager.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/Download.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  size_t n = std::char_traits<char>::length(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool ClimbsOut(const std::string& path) {
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return true;
  return false;
}

}  // namespace

AssetBundleManager::~AssetBundleManager() {
  if (m_db) sqlite3_close(m_db);
}

std::string AssetBundleManager::GetDefaultDataPath() { return platform::DataFolder::Path() + "/Bundle"; }

std::string AssetBundleManager::GetBundleDirectory() { return GetDefaultDataPath() + "/"; }

bool AssetBundleManager::IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string AssetBundleManager::ResolveAddress(const std::string& url) {
  if (url.find_first_of(" \t\r\n") != std::string::npos) return "";
  if (StartsWith(url, "http://") || StartsWith(url, "https://")) return url;
  if (!StartsWith(url, "file://")) return "";
  std::string path = url.substr(7);
  if (path.empty() || ClimbsOut(path)) return "";
  if (path[0] == '/') return url;
  std::error_code ec;
  auto root = std::filesystem::absolute(platform::Resources::Root(), ec);
  if (ec) return "";
  return "file://" + (root / path).lexically_normal().string();
}

bool AssetBundleManager::Check_AssetBundles(std::string& size) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart("AssetBundle");
  m_isChartError = ChartCell::RowCount(chart) == 0;
  m_sFileName = ChartCell::Text(chart, 0, "FileName");
  m_sArrUrl[0] = ChartCell::Text(chart, 0, "URL_First");
  m_sArrUrl[1] = ChartCell::Text(chart, 0, "URL_Second");
  m_nVersion = ChartCell::Int(chart, 0, "Version");
  m_sSize = ChartCell::Text(chart, 0, "Size");
  size = m_sSize;
  if (!IsPlainFileName(m_sFileName) || ResolveAddress(m_sArrUrl[0]).empty() || ResolveAddress(m_sArrUrl[1]).empty())
    m_isChartError = true;
  if (m_isChartError) {
    engine::Log::Error("AssetBundle chart row refused: file '{0}', addresses '{1}', '{2}'", m_sFileName, m_sArrUrl[0],
                       m_sArrUrl[1]);
    return false;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(GetBundlePath(), ec)) return false;
  return platform::Prefs::GetInt(VersionKey(), 0) == m_nVersion;
}

void AssetBundleManager::DownloadAssetBundle(eUrlType type, DownloadComplete onComplete) {
  StopAllCoroutines();
  StartCoroutine(DownloadRoutine(type, std::move(onComplete)));
}

bool AssetBundleManager::WaitForDownload(std::chrono::milliseconds limit) const {
  return !m_request || m_request->WaitFor(limit);
}

engine::Routine AssetBundleManager::DownloadRoutine(eUrlType type, DownloadComplete onComplete) {
  auto report = [&](bool ok) {
    if (onComplete) onComplete(ok, type);
  };
  std::string address = ResolveAddress(m_sArrUrl[static_cast<int>(type)]);
  if (m_isChartError || !IsPlainFileName(m_sFileName) || address.empty()) {
    engine::Log::Error("AssetBundle download refused: no usable file name or address");
    report(false);
    co_return;
  }
  if (m_request && !m_request->isDone()) {
    // A transfer still running writes the same temporary file: it ends before the next one starts.
    m_request->Cancel();
    m_request->Wait();
  }
  m_request = platform::Download::Start(address, GetBundlePath());
  while (!m_request->isDone()) co_await engine::NextFrame();
  if (!m_request->succeeded()) {
    engine::Log::Error("AssetBundle download failed: {0}", m_request->error());
    report(false);
    co_return;
  }
  engine::Log::Debug("AssetBundle downloaded: {0} bytes", m_request->downloadedBytes());
  platform::Prefs::SetInt(VersionKey(), m_nVersion);
  report(true);
}

void AssetBundleManager::Load() {
  if (m_isLoading) return;
  m_isLoading = true;
  bool ok = false;
  if (!m_isChartError && IsPlainFileName(m_sFileName)) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(GetBundlePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      // Opening is lazy: a file that is not a package only shows itself on the first statement.
      sqlite3_stmt* probe = nullptr;
      ok = sqlite3_prepare_v2(db, "SELECT bytes FROM assets WHERE kind = ?1 AND name = ?2", -1, &probe, nullptr) ==
           SQLITE_OK;
      sqlite3_finalize(probe);
    }
    if (ok) m_db = db;
    else if (db) sqlite3_close(db);
  }
  engine::Log::Debug(ok ? "Successed to load AssetBundle!" : "Failed to load AssetBundle!");
}

void AssetBundleManager::UnLoad() {
  if (!m_isLoading) return;
  m_isLoading = false;
  if (m_db) sqlite3_close(m_db);
  m_db = nullptr;
  m_loadedBytes.clear();
  m_loadedJson.clear();
  m_loadedClips.clear();
  m_loadedTemplates.clear();
}

AssetBundleManager::Bytes AssetBundleManager::LoadBytes(const std::string& kind, const std::string& name) {
  if (!m_db) return nullptr;
  std::string key = kind + "/" + name;
  auto found = m_loadedBytes.find(key);
  if (found != m_loadedBytes.end()) return found->second;
  Bytes bytes;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(m_db, "SELECT bytes FROM assets WHERE kind = ?1 AND name = ?2", -1, &st, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(st, 1, kind.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) {
      auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(st, 0));
      int n = sqlite3_column_bytes(st, 0);
      bytes = std::make_shared<const std::vector<uint8_t>>(data, data + (data ? n : 0));
    }
  } else {
    engine::Log::Error("Asset package read failed: {0}", sqlite3_errmsg(m_db));
  }
  sqlite3_finalize(st);
  m_loadedBytes[key] = bytes;
  return bytes;
}

std::shared_ptr<const nlohmann::json> AssetBundleManager::LoadJson(const std::string& kind, const std::string& name) {
  std::string key = kind + "/" + name;
  auto found = m_loadedJson.find(key);
  if (found != m_loadedJson.end()) return found->second;
  std::shared_ptr<const nlohmann::json> result;
  if (Bytes bytes = LoadBytes(kind, name)) {
    engine::ParsedJson parsed =
        engine::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed) engine::Log::Error("Asset {0} '{1}' is refused: {2}", kind, name, parsed.error);
    else result = std::make_shared<const nlohmann::json>(std::move(parsed.value));
  }
  if (m_db) m_loadedJson[key] = result;
  return result;
}

std::shared_ptr<const engine::ObjectTemplate> AssetBundleManager::LoadGameObject(const std::string& name) {
  auto found = m_loadedTemplates.find(name);
  if (found != m_loadedTemplates.end()) return found->second;
  std::shared_ptr<const engine::ObjectTemplate> result;
  if (auto json = LoadJson(kKindGameObject, name)) {
    std::string error;
    result = engine::ObjectTemplate::FromJson(*json, &error);
    if (!result) engine::Log::Error("Template '{0}' is not usable: {1}", name, error);
  }
  if (m_db) m_loadedTemplates[name] = result;
  return result;
}

AssetBundleManager::Bytes AssetBundleManager::LoadSpriteAsset(const std::string& name) {
  return LoadBytes(kKindSprite, name);
}

engine::AudioClipPtr AssetBundleManager::LoadAudioClip(const std::string& name) {
  auto found = m_loadedClips.find(name);
  if (found != m_loadedClips.end()) return found->second;
  engine::AudioClipPtr clip;
  if (Bytes bytes = LoadBytes(kKindAudioClip, name)) {
    auto made = std::make_shared<engine::AudioClip>();
    made->name = name;
    made->bytes = bytes;
    clip = made;
  }
  if (m_db) m_loadedClips[name] = clip;
  return clip;
}

std::shared_ptr<const nlohmann::json> AssetBundleManager::Load_AnimatorController(const std::string& name) {
  return LoadJson(kKindAnimator, name);
}

std::shared_ptr<const nlohmann::json> AssetBundleManager::Load_SkeletonDataAsset(const std::string& name) {
  return LoadJson(kKindSkeleton, engine::Format("{0}_SkeletonData", name));
}
