/*
 * Brings the asset package onto disk, checks that it is the one the chart names, and serves named
 * assets from it out of memory. Check_AssetBundles fills the chart fields, so it runs first;
 * without a file name from it, downloading and loading are refused. A download is verified on its
 * own thread before it replaces the file, and only its success stores the version that the next
 * check compares. Load opens the database, after which the loaders build on each other, from bytes
 * to JSON to template, with a map of results at each stage. UnloadUnusedAssets thins these maps
 * and UnLoad empties them.
 */
#include "core/services/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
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
#include "platform/Sha256.h"
#include "platform/SqliteDatabase.h"

namespace {

// Statements on the package; the wrapper keeps each prepared, keyed by these literals.
constexpr const char* kSelectAsset = "SELECT bytes FROM assets WHERE kind = ?1 AND name = ?2";
// The fixed order makes the digest independent of how the rows are stored in the file.
constexpr const char* kSelectAll = "SELECT kind, name, bytes FROM assets ORDER BY kind, name";
constexpr const char* kSelectSchema = "SELECT type, sql FROM sqlite_schema WHERE lower(name) = 'assets'";
constexpr const char* kSelectColumns = "SELECT name, hidden FROM pragma_table_xinfo('assets') ORDER BY cid";
// What one read of the package may cost, in SQLite virtual-machine steps: a read of one asset takes a few
// dozen, a digest of a large package a few million; a query that never ends is stopped here.
constexpr uint64_t kStepLimit = 50'000'000;

bool StartsWith(const std::string& text, const char* prefix) {
  size_t n = std::char_traits<char>::length(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool HasControl(const std::string& text, bool orSpace) {
  return std::any_of(text.begin(), text.end(), [orSpace](char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f || (orSpace && u == ' ');
  });
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// Decodes %XX escapes once, as libcurl does for a file address; nullopt for a broken escape.
std::optional<std::string> PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist: in "a%4" the escape starts at 1, and 1 + 2 reaches the size 3, so
    // the text is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The decoded character is not scanned again, so "%2541" becomes "%41" and not "A".
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

/// Escapes every byte of a path but letters, digits, "-._~" and "/", so libcurl's decoding gives it back.
std::string PercentEncodePath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char c : path) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      out += c;
    } else {
      out += '%';
      out += hex[u >> 4];
      out += hex[u & 15];
    }
  }
  return out;
}

/// The loopback host of an http address ("127.x.y.z", "localhost", "[::1]"), with an optional port.
bool IsLoopbackAuthority(const std::string& authority) {
  if (authority.find_first_of("@%\\") != std::string::npos) return false;  // no user part, no escapes
  std::string host = authority, port;
  if (!host.empty() && host[0] == '[') {
    size_t close = host.find(']');
    if (close == std::string::npos) return false;
    port = host.substr(close + 1);
    host = host.substr(0, close + 1);
  } else if (size_t colon = host.find(':'); colon != std::string::npos) {
    port = host.substr(colon);
    host = host.substr(0, colon);
  }
  // What follows the host must be a colon and at least one digit. This also refuses text after a
  // bracket, as "[::1]x" leaves the port "x".
  if (!port.empty() && (port[0] != ':' || port.size() < 2 ||
                        !std::all_of(port.begin() + 1, port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })))
    return false;
  std::string lower = host;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "localhost" || lower == "[::1]") return true;
  // A dotted quad 127.a.b.c in plain decimal.
  int parts = 0;
  size_t at = 0;
  // The bound includes the size so that a trailing dot is noticed: "127.0.0." comes back with at =
  // 8, finds an empty part and is refused.
  while (at <= host.size()) {
    size_t dot = host.find('.', at);
    std::string part = host.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      return false;
    if (std::stoi(part) > 255 || (parts == 0 && part != "127")) return false;
    ++parts;
    if (dot == std::string::npos) break;
    at = dot + 1;
  }
  return parts == 4;
}

/// The part of an address after "scheme://" up to its path, query or fragment.
std::string AuthorityOf(const std::string& url, size_t schemeLength) {
  std::string rest = url.substr(schemeLength);
  return rest.substr(0, rest.find_first_of("/?#"));
}

bool IsDigest(const std::string& text) {
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) { return HexValue(c) >= 0; });
}

// The length in front keeps fields apart: without it "ab" + "c" and "a" + "bc" would add the same
// bytes. A field of 3 bytes gets seven zero bytes and a 3 before it.
void AppendField(std::string& out, const std::string& field) {
  uint64_t n = field.size();
  for (int i = 7; i >= 0; --i) out += static_cast<char>((n >> (i * 8)) & 0xff);
  out += field;
}

/// Opens a package file read-only and defensively, with each read bounded, and checks that it holds the
/// package's table: a plain table `assets` with exactly the columns name, kind and bytes.
bool OpenPackage(platform::SqliteDatabase& db, const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return error = "no file " + path, false;
  if (!db.OpenReadOnly(path)) return error = db.LastError(), false;
  db.SetStepLimit(kStepLimit);
  std::vector<platform::SqlRow> rows;
  if (!db.Run(kSelectSchema, {}, &rows)) return error = db.LastError(), false;
  // SQLite lists a virtual table with type "table" too, so the stored SQL has to be looked at: it
  // begins "CREATE VIRTUAL TABLE" and fails the prefix.
  if (rows.size() != 1 || rows[0].Text(0) != "table" || !StartsWith(rows[0].Text(1), "create table"))
    return error = "no plain table 'assets' (a view, a virtual table or none)", false;
  rows.clear();
  if (!db.Run(kSelectColumns, {}, &rows)) return error = db.LastError(), false;
  std::vector<std::string> names;
  for (const auto& row : rows) {
    if (row.Int(1) != 0) return error = "table 'assets' has a computed or hidden column", false;
    std::string name = row.Text(0);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    names.push_back(name);
  }
  // Order counts as well as names, since the rows arrive by column position.
  if (names != std::vector<std::string>{"name", "kind", "bytes"})
    return error = "table 'assets' does not have the columns name, kind, bytes", false;
  return true;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares SqliteDatabase, and
// unique_ptr needs the full type to delete it.
AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

std::string AssetBundleManager::GetDefaultDataPath() { return platform::DataFolder::Path() + "/Bundle"; }

std::string AssetBundleManager::GetBundleDirectory() { return GetDefaultDataPath() + "/"; }

bool AssetBundleManager::IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A zero byte would end the path early in calls that take C strings, so the name checked and the
  // file opened could differ.
  return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// An empty result means refusal. A file address is searched for control characters twice, as
// written and again after decoding, because "%0A" only then becomes a line break. A space is
// refused as written but allowed as "%20".
std::string AssetBundleManager::ResolveAddress(const std::string& url) {
  if (HasControl(url, true)) return "";
  if (StartsWith(url, "https://")) return AuthorityOf(url, 8).empty() ? "" : url;
  if (StartsWith(url, "http://")) return IsLoopbackAuthority(AuthorityOf(url, 7)) ? url : "";
  if (!StartsWith(url, "file://")) return "";
  // libcurl decodes the escapes of a file address, so the check reads the path as libcurl will.
  std::optional<std::string> path = PercentDecode(url.substr(7));
  if (!path || path->empty() || HasControl(*path, false) || path->find_first_of("?#") != std::string::npos) return "";
  std::optional<std::string> inside = platform::Resources::PathInside(*path);
  if (!inside) return "";
  return "file://" + PercentEncodePath(*inside);
}

std::string AssetBundleManager::PackageDigest(const std::string& path, std::string& error) {
  platform::SqliteDatabase db;
  if (!OpenPackage(db, path, error)) return "";
  if (!db.CheckIntegrity(true)) return error = db.LastError(), "";
  std::string rows;
  auto add = [&rows](const platform::SqlRow& row) {
    AppendField(rows, row.Text(0));
    AppendField(rows, row.Text(1));
    // Each asset adds its 32-byte hash instead of its content, so the text hashed at the end stays
    // small even for a large package.
    platform::Digest256 bytes = platform::Sha256(row.Text(2));
    rows.append(bytes.begin(), bytes.end());
    return true;
  };
  if (!db.ForEach(kSelectAll, {}, add)) return error = db.LastError(), "";
  return platform::ToHex(platform::Sha256(rows));
}

bool AssetBundleManager::VerifyPackage(const std::string& path, const std::string& digest, std::string& error) {
  std::string actual = PackageDigest(path, error);
  if (actual.empty()) return false;
  std::string want = digest;
  std::transform(want.begin(), want.end(), want.begin(), [](unsigned char c) { return std::tolower(c); });
  if (actual != want) return error = "content digest " + actual + " is not the chart's " + want, false;
  return true;
}

bool AssetBundleManager::Check_AssetBundles(std::string& size) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart("AssetBundle");
  // Set afresh on each call, so a good row clears an earlier refusal.
  m_isChartError = ChartCell::RowCount(chart) == 0;
  m_sFileName = ChartCell::Text(chart, 0, "FileName");
  m_sArrUrl[0] = ChartCell::Text(chart, 0, "URL_First");
  m_sArrUrl[1] = ChartCell::Text(chart, 0, "URL_Second");
  m_nVersion = ChartCell::Int(chart, 0, "Version");
  m_sSize = ChartCell::Text(chart, 0, "Size");
  m_sDigest = ChartCell::Text(chart, 0, "Digest");
  std::transform(m_sDigest.begin(), m_sDigest.end(), m_sDigest.begin(), [](unsigned char c) { return std::tolower(c); });
  size = m_sSize;
  if (!IsPlainFileName(m_sFileName) || ResolveAddress(m_sArrUrl[0]).empty() || ResolveAddress(m_sArrUrl[1]).empty() ||
      !IsDigest(m_sDigest))
    m_isChartError = true;
  if (m_isChartError) {
    engine::Log::Error("AssetBundle chart row refused: file '{0}', addresses '{1}', '{2}', digest '{3}'", m_sFileName,
                       m_sArrUrl[0], m_sArrUrl[1], m_sDigest);
    return false;
  }
  // The checks run from cheap to costly: existence, stored version, and only then the digest,
  // which reads the whole package. With no stored version the key reads 0, so a chart version of 1
  // asks for a download.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(GetBundlePath(), ec)) return false;
  if (platform::Prefs::GetInt(VersionKey(), 0) != m_nVersion) return false;
  std::string why;
  if (!VerifyPackage(GetBundlePath(), m_sDigest, why)) {
    engine::Log::Error("AssetBundle {0} is damaged or not the chart's package; it is downloaded again: {1}",
                       GetBundlePath(), why);
    return false;
  }
  return true;
}

// A new call replaces the one under way: its routine is stopped, so its completion is not called.
// The transfer itself is not ended here but left to DownloadRoutine, which cancels it before
// starting another.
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
  // File name and address are checked again here, so a call made before Check_AssetBundles, when
  // the name is still empty, is refused.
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
  // The check runs on the download's thread, on the complete file before it takes the package's place.
  auto verify = [digest = m_sDigest](const std::string& path, std::string& error) {
    // The digest is a copy and VerifyPackage is static, so the download's thread reads no member
    // of this object.
    return VerifyPackage(path, digest, error);
  };
  m_request = platform::Download::Start(address, GetBundlePath(), verify);
  while (!m_request->isDone()) co_await engine::NextFrame();
  if (!m_request->succeeded()) {
    engine::Log::Error("AssetBundle download failed: {0}", m_request->error());
    report(false);
    co_return;
  }
  engine::Log::Debug("AssetBundle downloaded: {0} bytes", m_request->downloadedBytes());
  // Written only once the file is in place. If an update from version 3 to 4 stops before this
  // line, the key still says 3 and the next check answers false.
  platform::Prefs::SetInt(VersionKey(), m_nVersion);
  report(true);
}

engine::Routine AssetBundleManager::Prepare_ForScene() {
  AssetBundleManager& bundle = Instance();
  // An open package was checked when it was opened; the scenes that follow use it as it is.
  if (bundle.m_db) co_return;
  std::string size;
  if (!bundle.Check_AssetBundles(size) && !bundle.Get_HasChartError()) {
    // The flag lives in this routine's frame while it waits, so the lambda may hold a reference to
    // it. A failed download sets it too, so the wait ends and Load runs either way.
    bool done = false;
    bundle.DownloadAssetBundle(eUrlType::E_FIRST, [&done](bool, eUrlType) { done = true; });
    while (!done) co_await engine::NextFrame();
  }
  bundle.Load();
}

void AssetBundleManager::Load() {
  if (m_isLoading) return;
  // Stays set after a failed open too, so further calls do nothing until UnLoad; Get_IsOpen tells
  // whether the package is there.
  m_isLoading = true;
  std::string why = "the chart row is refused";
  if (!m_isChartError && IsPlainFileName(m_sFileName)) {
    auto db = std::make_unique<platform::SqliteDatabase>();
    // m_db is filled only after the schema check has passed, so the loaders do not read from a
    // package that failed it.
    if (OpenPackage(*db, GetBundlePath(), why)) m_db = std::move(db);
  }
  if (m_db) {
    engine::Log::Debug("Successed to load AssetBundle!");
  } else {
    engine::Log::Debug("Failed to load AssetBundle!");
    engine::Log::Error("Asset package {0} cannot be opened: {1}", GetBundlePath(), why);
  }
}

void AssetBundleManager::UnLoad() {
  if (!m_isLoading) return;
  m_isLoading = false;
  // Assets already handed out live on, as their holders share ownership; only the maps let go.
  m_db.reset();
  m_loadedBytes.clear();
  m_loadedJson.clear();
  m_loadedClips.clear();
  m_loadedTemplates.clear();
}

namespace {
/// Erases the entries whose asset only the map holds; how many went.
template <class Map>
size_t EraseUnheld(Map& map) {
  // The map's own pointer counts 1 and an empty one, a remembered miss, counts 0, so both go.
  return std::erase_if(map, [](const auto& entry) { return entry.second.use_count() <= 1; });
}
}  // namespace

size_t AssetBundleManager::UnloadUnusedAssets() {
  // The release count rises even when nothing is dropped. The result counts map entries, not
  // names: a template that no one holds can add three, for itself, its JSON and its bytes.
  ++m_nReleaseCount;
  // Holders first: a clip holds its bytes, so the bytes go only once the clip has gone.
  size_t dropped = EraseUnheld(m_loadedTemplates);
  dropped += EraseUnheld(m_loadedClips);
  dropped += EraseUnheld(m_loadedJson);
  dropped += EraseUnheld(m_loadedBytes);
  return dropped;
}

// Templates and clips are keyed by bare name, the other two maps by kind and name. A remembered
// miss is a null entry and does not count as loaded, while a template whose JSON or bytes alone
// are still in memory does.
bool AssetBundleManager::IsLoaded(const std::string& kind, const std::string& name) const {
  auto held = [](const auto& map, const std::string& key) {
    auto found = map.find(key);
    return found != map.end() && found->second != nullptr;
  };
  if (kind == kKindGameObject && held(m_loadedTemplates, name)) return true;
  if (kind == kKindAudioClip && held(m_loadedClips, name)) return true;
  return held(m_loadedJson, kind + "/" + name) || held(m_loadedBytes, kind + "/" + name);
}

AssetBundleManager::Bytes AssetBundleManager::LoadBytes(const std::string& kind, const std::string& name) {
  if (!m_db) return nullptr;
  std::string key = kind + "/" + name;
  auto found = m_loadedBytes.find(key);
  if (found != m_loadedBytes.end()) return found->second;
  Bytes bytes;
  std::vector<platform::SqlRow> rows;
  if (m_db->Run(kSelectAsset, {kind, name}, &rows)) {
    if (!rows.empty()) {
      const std::string& data = rows[0].Text(0);
      // An asset of zero length gives a pointer to an empty vector, while a missing one stays
      // null, so callers can tell them apart.
      bytes = std::make_shared<const std::vector<uint8_t>>(data.begin(), data.end());
    }
  } else {
    engine::Log::Error("Asset package read failed: {0}", m_db->LastError());
  }
  // A failed read is remembered as null just like a miss, so asking again runs no query and logs
  // no second error until the entry is dropped.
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
  // With no open package nothing is remembered; otherwise a request made before Load would leave a
  // null that hides the asset afterwards.
  if (m_db) m_loadedJson[key] = result;
  return result;
}

// Looks in its own map first, then goes through LoadJson and LoadBytes, so a first load fills
// three maps. An asset that is simply missing logs nothing here; JSON that cannot become a
// template does.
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
  // As in LoadJson, a null result is remembered only while the package is open.
  if (m_db) m_loadedClips[name] = clip;
  return clip;
}

std::shared_ptr<const nlohmann::json> AssetBundleManager::Load_AnimatorController(const std::string& name) {
  return LoadJson(kKindAnimator, name);
}

// For "hero" the package is asked for "hero_SkeletonData", and the map key is
// "SkeletonData/hero_SkeletonData".
std::shared_ptr<const nlohmann::json> AssetBundleManager::Load_SkeletonDataAsset(const std::string& name) {
  return LoadJson(kKindSkeleton, engine::Format("{0}_SkeletonData", name));
}
