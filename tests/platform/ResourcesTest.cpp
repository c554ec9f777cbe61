/*
 * Checks how resource names and paths resolve against a single root folder held as static state by
 * Resources. The first test reads from the default root; the other two build a small tree in a
 * temporary folder and point the root at it. They then read by name, or resolve paths without
 * reading, and compare against expected answers that include refusals. Both call SetRoot again at
 * the end, because a changed root would carry over into later tests of the same process.
 */
#include "platform/Resources.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using platform::Resources;

TEST(ResourcesTest, DefaultRootHoldsTheLanguagePack) {
  EXPECT_TRUE(std::filesystem::is_regular_file(Resources::Root() + "/LanguagePack.json")) << Resources::Root();
  auto pack = Resources::ReadText("LanguagePack");
  ASSERT_TRUE(pack);
  EXPECT_NE(pack->find("\"Code\""), std::string::npos);
}

TEST(ResourcesTest, ReadsByNameWithOrWithoutExtensionAndRefusesEscapes) {
  hgtest::TempFolder temp;
  std::filesystem::create_directories(temp.File("res/sub"));
  std::ofstream(temp.File("res/table.csv")) << "a,b\n1,2\n";
  std::ofstream(temp.File("res/sub/deep.json")) << "[]";
  // This lies beside res, one level above the root, where "../secret" and "sub/../../secret" lead.
  std::ofstream(temp.File("secret.txt")) << "outside";
  Resources::SetRoot(temp.File("res"));

  EXPECT_EQ(Resources::ReadText("table").value_or("?"), "a,b\n1,2\n");
  EXPECT_EQ(Resources::ReadText("table.csv").value_or("?"), "a,b\n1,2\n");
  EXPECT_EQ(Resources::ReadText("sub/deep").value_or("?"), "[]");
  for (const char* bad : {"missing", "", "../secret", "sub/../../secret", "/etc/hostname"})
    EXPECT_FALSE(Resources::ReadText(bad)) << bad;

  Resources::SetRoot("");
  EXPECT_NE(Resources::Root(), temp.File("res"));
}

// What the asset package's file addresses may name: only what lies inside the resources folder once
// "..", absolute paths and links are resolved.
TEST(ResourcesTest, PathInsideTheFolderOnly) {
  hgtest::TempFolder temp;
  std::filesystem::create_directories(temp.File("res/sub"));
  std::ofstream(temp.File("res/pack.db")) << "package";
  std::filesystem::create_symlink("/etc", temp.File("res/etc"));
  std::filesystem::create_symlink(temp.File("res/pack.db"), temp.File("res/sub/link.db"));
  Resources::SetRoot(temp.File("res"));
  // PathInside answers with resolved paths, so the expected prefix is resolved too; if the
  // temporary folder were itself reached through a link, the plain path would not match.
  std::string root = std::filesystem::weakly_canonical(temp.File("res")).string();

  struct Case {
    std::string path;
    std::optional<std::string> inside;
  };
  // In the NUL case the explicit length of 9 keeps the NUL and the x behind it. Without it the
  // string would end at "pack.db", which is a valid path, and the case would test nothing.
  const std::vector<Case> cases = {
      {"pack.db", root + "/pack.db"},
      {"sub/../pack.db", root + "/pack.db"},
      {"./sub/new.db", root + "/sub/new.db"},  // need not exist
      {root + "/pack.db", root + "/pack.db"},
      {"sub/link.db", root + "/pack.db"},  // a link that stays inside
      {"../secret", std::nullopt},
      {"sub/../../secret", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {root + "/../secret", std::nullopt},
      {root + "-other/pack.db", std::nullopt},  // a sibling folder that shares the name's start
      {"etc/passwd", std::nullopt},             // a link out of the folder
      {"", std::nullopt},
      {".", std::nullopt},  // the folder itself
      {std::string("pack.db\0x", 9), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Resources::PathInside(c.path), c.inside) << c.path;
  Resources::SetRoot("");
}

}  // namespace
