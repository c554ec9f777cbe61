// The sounds as the build ships them: every clip name the code and the charts play is a clip of the built
// package, the two clips built into the app lie beside the program, and the clips keep the download light.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/DamageController.h"
#include "battle/DamageText.h"
#include "core/services/SoundManager.h"
#include "platform/Resources.h"
#include "support/Files.h"
#include "units/ConditionManager.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource(HG_SOURCE_DIR);

/// The clips of the built package: {name: bytes}.
std::map<std::string, std::string> BuiltClips() {
  std::map<std::string, std::string> clips;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(HG_BUILT_PACKAGE, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, bytes FROM assets WHERE kind = 'AudioClip'", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
      clips[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
          std::string(static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return clips;
}

/// The codes of a chart's rows.
std::vector<int> Codes(const std::string& chart) {
  std::vector<int> codes;
  auto json = nlohmann::json::parse(hgtest::ReadFile((kSource / "data/charts" / (chart + ".json")).string()));
  for (const auto& row : json["rows"]) codes.push_back(std::stoi(row["Code"]["S"].get<std::string>()));
  return codes;
}

/// The names of the animation events of a unit's skeleton in the shipped assets.
std::set<std::string> SkeletonEvents(const std::string& unit) {
  std::set<std::string> events;
  fs::path file = kSource / "data/assets/SkeletonData" / (unit + "_SkeletonData.json");
  if (!fs::exists(file)) return events;
  const auto skeleton = nlohmann::json::parse(hgtest::ReadFile(file.string()));
  for (const auto& animation : skeleton["animations"])
    for (const auto& e : animation["events"]) events.insert(e["name"].get<std::string>());
  return events;
}

/// The package asset of each sound name the code plays by literals: the named effect and music calls (with
/// the "Sound_" prefix unless the effect call turns it off) and the battle store's own Play helper. A name
/// made by joining ("Stage_" + number) is left to the chart rules below.
std::set<std::string> LiteralSounds() {
  const std::regex call(R"re((Play_EffectSound|Play_BGM|(?:^|[\s;{(])Play)\(([^;]*?)\);)re");
  const std::regex literal(R"re("([^"]*)")re");
  std::set<std::string> names;
  for (const auto& file : fs::recursive_directory_iterator(kSource / "src")) {
    if (file.path().extension() != ".cpp") continue;
    const std::string code = hgtest::ReadFile(file.path().string());
    for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m) {
      const std::string args = (*m)[2].str();
      if (args.empty() || args.find('"') == std::string::npos) continue;  // a clip, or a variable's name
      const size_t comma = args.find(',', args.rfind('"'));
      const std::string first = args.substr(0, comma);
      if (first.find('+') != std::string::npos) continue;
      const bool bare = (*m)[1] == "Play_EffectSound" && args.size() > 5 && args.rfind("false") == args.size() - 5 &&
                        std::count(args.begin(), args.end(), ',') == 2;
      for (std::sregex_iterator l(first.begin(), first.end(), literal); l != end; ++l)
        names.insert(bare ? (*l)[1].str() : "Sound_" + (*l)[1].str());
    }
  }
  return names;
}

/// Every package clip the game can ask for: the literals, the damage numbers' hit sounds, the heal's
/// sound, each main stage's music and each unit's attack and skill sounds.
std::set<std::string> PlayedSounds() {
  std::set<std::string> names = LiteralSounds();
  using D = DamageController;
  for (int options : {static_cast<int>(D::E_MISS), D::E_CRITICAL | D::E_ENEMY, D::E_ANT | D::E_MINUS, D::E_ENEMY | D::E_MINUS | D::E_AD,
                      D::E_ENEMY | D::E_MINUS | D::E_AP})
    for (int draw = 0; draw < 64; ++draw) {  // the plain hits draw one of several sounds
      const std::string sound = DamageText::Get_Style(10, options).sound;
      if (!sound.empty()) names.insert("Sound_" + sound);
    }
  names.insert("Sound_" + ConditionManager::TypeName(ConditionManager::eBuffDebuff::Heal));
  for (int main = 0; fs::exists(kSource / "data/charts" / ("Stage_" + std::to_string(main) + "_Info.json")); ++main)
    names.insert("Sound_Stage_" + std::to_string(main));
  for (int code : Codes("Ant_Info")) {
    const std::string unit = "Ant_" + std::to_string(code);
    for (const char* event : {"Sound", "Sound_1"})
      if (SkeletonEvents(unit).count(event)) names.insert(unit + "_" + event);
  }
  for (int code : Codes("Boss_Info")) {  // a pair of codes shares the even code's skeleton and sounds
    const std::string unit = "Boss_" + std::to_string(code / 2 * 2);
    for (const char* event : {"Sound", "Sound_1"})
      if (SkeletonEvents(unit).count(event)) names.insert(unit + "_" + event);
  }
  return names;
}

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  double seconds = 0;
};

/// The format of a PCM WAV file; zero channels when it is not one.
Wav ReadWav(const std::string& bytes) {
  Wav w;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return w;
  auto u16 = [&](size_t at) { return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16; };
  size_t at = 12;
  uint32_t data = 0;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = u32(at + 4);
    if (id == "fmt " && u16(at + 8) == 1) {
      w.channels = u16(at + 10);
      w.rate = static_cast<int>(u32(at + 12));
      w.bits = u16(at + 22);
    } else if (id == "data") {
      data = size;
    }
    at += 8 + size + (size & 1);
  }
  if (w.channels == 0 || w.rate == 0 || data == 0) return Wav{};
  w.seconds = static_cast<double>(data) / (w.channels * w.rate * (w.bits / 8));
  return w;
}

TEST(SoundClipsTest, EveryClipTheGamePlaysIsInTheBuiltPackage) {
  const auto clips = BuiltClips();
  const std::set<std::string> played = PlayedSounds();
  // The scan finds the calls at all: a sound of each kind of call.
  for (const char* known : {"Sound_Lobby", "Sound_Victory", "Sound_Upgrade_Gold", "Sound_Hit_3", "Sound_Hit_Critical",
                            "Sound_Stage_0", "Ant_0_Sound_1", "Boss_0_Sound"})
    EXPECT_TRUE(played.count(known)) << known;
  for (const std::string& name : played) {
    auto clip = clips.find(name);
    ASSERT_NE(clip, clips.end()) << name << " is played but not in " << HG_BUILT_PACKAGE;
    EXPECT_GT(ReadWav(clip->second).channels, 0) << name << " is not a readable WAV";
  }
}

TEST(SoundClipsTest, TheSoundsBuiltIntoTheAppLieBesideTheProgram) {
  // The program's data folder is the one the build packs the package into.
  platform::Resources::SetRoot(fs::path(HG_BUILT_PACKAGE).parent_path().string());
  for (const char* name : {"Sounds/Sound_Click", "Sounds/Sound_Login"}) {
    engine::AudioClipPtr clip = SoundManager::BuiltInClip(name);
    ASSERT_TRUE(fs::is_regular_file(clip->path)) << clip->path;
    EXPECT_GT(ReadWav(hgtest::ReadFile(clip->path)).seconds, 0) << clip->path;
  }
  platform::Resources::SetRoot("");
}

TEST(SoundClipsTest, TheClipsAreShortMonoAndLight) {
  const auto clips = BuiltClips();
  size_t total = 0;
  for (const auto& [name, bytes] : clips) {
    const Wav w = ReadWav(bytes);
    EXPECT_EQ(w.channels, 1) << name;
    EXPECT_LE(w.rate, 22050) << name;
    // Effects are short; a music loop is long enough not to tire at once and short enough to download.
    const bool music = name == "Sound_Lobby" || name.rfind("Sound_Stage_", 0) == 0;
    if (music) {
      EXPECT_GE(w.seconds, 4) << name;
      EXPECT_LE(w.seconds, 15) << name;
    } else {
      EXPECT_LE(w.seconds, 2) << name;
    }
    total += bytes.size();
  }
  EXPECT_LT(total, 2u << 20) << "the clips make the package download heavy";
}

}  // namespace
