#include "platform/Resources.h"

#include <filesystem>
#include <fstream>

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

}  // namespace
