// Damaged stored sections (kept under fixtures/fuzz/save_section, one file per case, named
// <fail|ok>.<section>.<what>.txt): each is written into a player's row as damage outside the game would
// leave it, and the load runs. A "fail" case ends the load as failed with a notice naming the section; an
// "ok" case is one the section reads tolerantly. Nothing crashes, and nothing is written over the stored
// data afterwards, since the saves are refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/SaveFixture.h"

namespace {

using hgtest::SaveTest;

TEST_F(SaveTest, ADamagedSectionFailsTheLoadWithANoticeAndNothingIsWrittenOverIt) {
  NewPlayer();
  int seen = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(HG_FIXTURES_DIR) / "fuzz/save_section")) {
    const std::string file = entry.path().filename().string();
    const size_t dot = file.find('.');
    const std::string outcome = file.substr(0, dot);
    const std::string section = file.substr(dot + 1, file.find('.', dot + 1) - dot - 1);
    const std::string original = StoredText(section);
    ASSERT_FALSE(original.empty()) << file << ": no stored section " << section;

    Damage(section, hgtest::ReadText(entry.path()));
    const std::vector<std::string> damaged = Everything();
    Restart();
    backend::BackendResult r = S().Load();
    if (outcome == "fail") {
      EXPECT_FALSE(r.isSuccess) << file;
      EXPECT_NE(r.message.find("\"" + section + "\""), std::string::npos) << file << ": " << r.message;
      EXPECT_FALSE(Driver().Get_IsLoaded()) << file;
      bool ran = false;
      S().Manager().Async_Start_DataSave("Base/Money/Castle/Battle/Commander/Inventory", [&] { ran = true; });
      S().Manager().Start_DataSave("Money", nullptr);
      S().Pump();
      EXPECT_TRUE(ran) << file << ": the caller still goes on";
      EXPECT_EQ(Everything(), damaged) << file << ": nothing written over the stored data";
    } else {
      EXPECT_TRUE(r.isSuccess) << file << ": " << r.ToString();
    }
    Damage(section, original);
    ++seen;
  }
  EXPECT_GE(seen, 20);
}

}  // namespace
