// The pictures as the build ships them: every sprite name the scenes, the charts and the code show is a
// picture of the built package, so no screen falls back to a box labelled with a sprite's name.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lobby/card/LobbyCard_Purchase_AnimPanel.h"
#include "social/account/Account_ProfileIcon.h"
#include "support/Files.h"
#include "units/bosses/Boss_16_17_Skill.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const fs::path kSource(HG_SOURCE_DIR);

/// The names of the pictures of the built package.
std::set<std::string> BuiltSprites() {
  std::set<std::string> names;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(HG_BUILT_PACKAGE, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM assets WHERE kind = 'Sprite' AND length(bytes) > 0", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) names.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return names;
}

nlohmann::json Chart(const std::string& name) {
  return nlohmann::json::parse(hgtest::ReadFile((kSource / "data/charts" / (name + ".json")).string()));
}

/// A column of a chart, every row's cell.
Names Column(const std::string& chart, const std::string& column) {
  Names cells;
  const nlohmann::json table = Chart(chart);  // a loop over a temporary's member would outlive it
  for (const auto& row : table["rows"])
    if (row.contains(column)) cells.push_back(row[column]["S"].get<std::string>());
  return cells;
}

Names Range(int count) {
  Names out;
  for (int i = 0; i < count; ++i) out.push_back(std::to_string(i));
  return out;
}

/// The box types the charts' rewards name ("BOX/<type>/..."), every type up to the largest.
Names BoxTypes() {
  int largest = 0;
  const std::regex box(R"(BOX/(\d+))");
  for (const auto& file : fs::directory_iterator(kSource / "data/charts")) {
    const std::string text = hgtest::ReadFile(file.path().string());
    for (std::sregex_iterator it(text.begin(), text.end(), box), end; it != end; ++it)
      largest = std::max(largest, std::stoi((*it)[1].str()));
  }
  return Range(largest + 1);
}

/// The numbers n with a chart file named by the pattern ("Stage_{0}_Info").
Names Numbered(const std::string& before, const std::string& after) {
  Names out;
  for (int n = 0; fs::exists(kSource / "data/charts" / (before + std::to_string(n) + after + ".json")); ++n)
    out.push_back(std::to_string(n));
  return out;
}

/// The projectile pictures: art number 0 of each kind and every number a unit chart's shot names.
Names ProjectileArt(const std::string& family) {
  Names out = {"0"};
  for (const char* chart : {"Ant_Info", "Enemy_Info", "Boss_Info"})
    for (const std::string& cell : Column(chart, "Projectile_Info")) {
      const size_t comma = cell.find(',');
      if (comma == std::string::npos || std::stoi(cell.substr(comma + 1)) <= 0) continue;
      const std::string kind = cell.substr(0, comma);
      const bool ours = family == "Arrow" ? kind.rfind("ARROW", 0) == 0
                        : family == "Ball" ? kind.rfind("BALL", 0) == 0
                                           : kind == "BOOMERANG";
      if (ours) out.push_back(cell.substr(comma + 1));
    }
  if (family == "Ball")  // a castle throws balls of its own code
    for (const std::string& code : Column("Castle_Info", "Code")) out.push_back(code);
  return out;
}

/// The sprite families the code builds names of, "#" standing for each number, with the numbers each
/// takes in play: from the charts where they name them, else the code's own counts.
struct Family {
  std::string pattern;
  std::vector<Names> slots;
};
std::vector<Family> Families() {
  const Names commanders = Numbered("Commander_", "");
  const Names grades = Range(4), boxes = Range(6), classes = Range(3), ants = Column("Ant_Info", "Code");
  const Names castles = Column("Castle_Info", "Code"), mains = Numbered("Stage_", "_Info");
  const Names runeColors = Range(7), runeForms = Range(5);
  Names stores;
  for (const char* chart : {"Store_Normal", "Store_Package", "Store_Subscribe"})
    for (const std::string& uuid : Column(chart, "UUID")) stores.push_back(uuid);
  const Names gachaNums = Column("Card_Gacha", "Gacha_Num");
  return {
      {"Commander_#", {commanders}}, {"Commander_#_GrayScale", {commanders}},
      {"CommanderSkill_#_#", {commanders, Range(2)}}, {"CommanderSkill_#_0", {commanders}},
      {"CommanderSkill_#_1", {commanders}}, {"Characteristic_Private_#_#", {commanders, Range(6)}},
      {"Characteristic_Public_#", {Range(12)}}, {"ProfileIcon_#", {Range(Account_ProfileIcon::m_nMaxIconNum)}},
      {"StagePreview__#", {mains}}, {"StageBlur_#", {mains}}, {"Castle_Center_#", {castles}},
      {"Castle_Barrier_#", {castles}}, {"Castle_Weapon_#", {castles}}, {"Store_#", {stores}},
      {"GradePanel_#", {grades}}, {"Scroll_#", {grades}}, {"UseScroll_#", {grades}}, {"Card_BG_#", {grades}},
      {"Card_Name_#", {grades}}, {"Card_Unit_BG_#", {grades}}, {"Card_Exp_BG_#", {grades}},
      {"Card_Population_#", {grades}}, {"Icon_Class_#", {classes}}, {"Icon_AtkPoint_#", {Range(2)}},
      {"Icon_Ant_#", {ants}}, {"Weapon_#_#", {ants, grades}}, {"Relic_#", {Column("Relic_Info", "Code")}},
      {"Box_#", {boxes}}, {"BoxKey_#", {boxes}}, {"BoxSymbol_#", {BoxTypes()}}, {"EnergyDrink_#", {Range(3)}},
      {"ReinforcedStone_#", {{"RANDOM", "ALL", "0", "1", "2", "3"}}},
      {"Ticket_#_#", {{"CARD", "EQUIPMENT", "RELIC", "RUNE"}, {"1", "10"}}},
      {"Rune_#_#", {runeColors, runeForms}}, {"RuneEmpty_#_#", {runeColors, runeForms}},
      {"RuneEmpty_0_#", {runeForms}}, {"LevelUp_#", {Range(7)}},
      {"Compose_#_#", {grades, Range(LobbyCard_Purchase_AnimPanel::kFrameNum)}}, {"Star_#", {grades}},
      {"Reflect_#", {Range(Boss_16_17_Skill::kPictures)}}, {"Arrow_#", {ProjectileArt("Arrow")}},
      {"Ball_#", {ProjectileArt("Ball")}}, {"Boomerang_#", {ProjectileArt("Boomerang")}},
      {"CardGacha_#", {gachaNums}}, {"EquipmentGacha_#", {Column("Equipment_Gacha", "Gacha_Num")}},
      {"RelicGacha_#", {Column("Relic_Gacha", "Gacha_Num")}}, {"RuneGacha_#", {Column("Rune_Gacha", "Gacha_Num")}},
  };
}

void Expand(const std::string& pattern, const std::vector<Names>& slots, size_t slot, const std::function<void(const std::string&)>& each) {
  const size_t at = pattern.find('#');
  if (at == std::string::npos) {
    each(pattern);
    return;
  }
  for (const std::string& value : slots[slot])
    Expand(pattern.substr(0, at) + value + pattern.substr(at + 1), slots, slot + 1, each);
}

/// The sprite names and name patterns the code sets: the literals of statements that assign an image's or
/// a renderer's sprite, fill a list of sprite names, set the battle window's backdrop or a reward's corner
/// picture, and the sprites
/// the screens' builders give their pictures (after the picture's own name). A literal that a
/// number is formatted into ("X_{0}") or joined to ("X_" + n) becomes a pattern with "#" for the number;
/// a literal compared against ("kind == \"GOLD\"") or joined to the end of a name is no name.
std::set<std::string> CodeSprites() {
  const std::regex statement(R"re((?:(?:->|\.)sprite\s*=|m_\w*Sprite\w*(?:\[\w+\])?\s*(?:=|\{|\.push_back\()|Set_BattlePanelBGImage\(|\bShow_Corner\(|\.sLeftTop\s*=)([^;]*);)re");
  const std::regex literal(R"re((==\s*|!=\s*|\+\s*)?"([A-Za-z][A-Za-z0-9_]*(?:\{\d\}[A-Za-z0-9_]*)*)"(\s*\+)?)re");
  const std::regex builder(R"re(\bPicture\(([^;]*)\);)re");
  const std::regex slot(R"(\{\d\})");
  std::set<std::string> names;
  for (const auto& file : fs::recursive_directory_iterator(kSource / "src")) {
    const std::string ext = file.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string code = hgtest::ReadFile(file.path().string());
    auto take = [&](const std::regex& statements, int skip) {
      for (std::sregex_iterator s(code.begin(), code.end(), statements), end; s != end; ++s) {
        const std::string body = (*s)[1].str();
        int seen = 0;
        for (std::sregex_iterator l(body.begin(), body.end(), literal); l != end; ++l) {
          if ((*l)[1].matched || seen++ < skip) continue;
          std::string name = std::regex_replace((*l)[2].str(), slot, "#");
          if ((*l)[3].matched && name.back() == '_') name += "#";
          names.insert(name);
        }
      }
    };
    take(statement, 0);
    take(builder, 1);
  }
  return names;
}

TEST(SpriteArtTest, EverySpriteTheCodeNamesIsInTheBuiltPackage) {
  const std::set<std::string> built = BuiltSprites();
  const std::set<std::string> named = CodeSprites();
  // The scan finds each kind of statement.
  for (const char* known : {"Icon_Lock", "GradePanel_Standard", "CharacteristicPanel_0", "Commander_#", "StageBlur_0",
                            "StagePreview__#", "Store_#", "CardEdge_0", "ClickEffect_3", "Icon_Deck", "Reflect_#",
                            "LevelUp_#", "HpBar_Frame", "Victory", "SoulStone"})
    EXPECT_TRUE(named.count(known)) << known;
  std::set<std::string> known;
  for (const Family& family : Families()) {
    known.insert(family.pattern);
    Expand(family.pattern, family.slots, 0, [&](const std::string& name) {
      EXPECT_TRUE(built.count(name)) << name << " (of " << family.pattern << ") has no picture in " << HG_BUILT_PACKAGE;
    });
  }
  for (const std::string& name : named) {
    if (name.find('#') != std::string::npos)
      EXPECT_TRUE(known.count(name)) << "the code builds sprite names " << name << ": say above which numbers it takes";
    else
      EXPECT_TRUE(built.count(name)) << name << " has no picture in " << HG_BUILT_PACKAGE;
  }
}

/// Every sprite a scene file names: strings under a property whose name says sprite, at any depth (an
/// image's sprite, a list of frames), and the figures, which show the picture of their object's name or
/// of their skeleton's ("X" for "X_SkeletonData"); a figure whose skeleton the code sets is left to it.
void SceneSprites(const nlohmann::json& object, std::vector<std::pair<std::string, std::string>>& out) {
  std::function<void(const nlohmann::json&, bool)> visit = [&](const nlohmann::json& v, bool sprite) {
    if (v.is_object()) {
      for (const auto& [key, value] : v.items()) {
        std::string lower = key;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        visit(value, lower.find("sprite") != std::string::npos);
      }
    } else if (v.is_array()) {
      for (const auto& item : v) visit(item, sprite);
    } else if (v.is_string() && sprite && !v.get<std::string>().empty()) {
      out.push_back({v.get<std::string>(), ""});
    }
  };
  for (const auto& b : object.value("behaviours", nlohmann::json::array())) {
    visit(b.value("properties", nlohmann::json::object()), false);
    const std::string type = b["type"].get<std::string>();
    const std::string skeleton = b.value("properties", nlohmann::json::object()).value("skeletonDataName", "");
    const std::string suffix = "_SkeletonData";
    if ((type == "SkeletonAnimation" || type == "SkeletonGraphic") && !skeleton.empty())
      out.push_back({object["name"].get<std::string>(),
                     skeleton.size() > suffix.size() ? skeleton.substr(0, skeleton.size() - suffix.size()) : skeleton});
  }
  for (const auto& child : object.value("children", nlohmann::json::array())) SceneSprites(child, out);
}

TEST(SpriteArtTest, EverySpriteTheScenesNameIsInTheBuiltPackage) {
  const std::set<std::string> built = BuiltSprites();
  int scenes = 0;
  for (const auto& file : fs::directory_iterator(kSource / "data/assets/GameObject")) {
    const auto scene = nlohmann::json::parse(hgtest::ReadFile(file.path().string()));
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& root : scene.contains("objects") ? scene["objects"] : nlohmann::json::array({scene})) SceneSprites(root, names);
    for (const auto& [name, orElse] : names)
      EXPECT_TRUE(built.count(name) || (!orElse.empty() && built.count(orElse)))
          << file.path().filename() << " shows " << name << (orElse.empty() ? "" : " or " + orElse) << ", which has no picture";
    ++scenes;
  }
  EXPECT_GT(scenes, 50);
  for (const char* known : {"Lobby_BG", "RuneColor_6", "Icon_Clear", "Ant_1301_Meteor", "Ant_2200_Laser", "Icon_Check"})
    EXPECT_TRUE(built.count(known)) << known;
}

}  // namespace
