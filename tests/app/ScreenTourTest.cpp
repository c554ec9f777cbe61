// The screen tour in both languages. Each language's tour runs in a program of its own (a fresh player
// in a fresh process); what it finds is compared with the faults still known, listed below.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenTour.h"
#include "support/Files.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

// Faults the tour still finds: one line per language, screen and check, each with its reason. A line
// whose fault is mended fails the test until it is deleted.
struct Expected {
  const char* language;  // "ko", "en" or "*" for both
  const char* screen;
  const char* check;
  const char* reason;
  bool always = true;  // false: the fault shows in some runs only (the bot's timing decides)
};
const std::vector<Expected> kExpectedFailures = {
    {"*", "start-up/language", "back key", "the back key leaves it open"},
    {"*", "tutorial/step 2", "placeholder", "no art for Commander_0, Commander_1_GrayScale, Commander_2_GrayScale ..."},
    {"*", "tutorial/step 3", "placeholder", "no art for CommanderSkill_0_0, CommanderSkill_0_1, Commander_0 ..."},
    {"*", "tutorial/step 6", "placeholder", "no art for Ant_0_SkeletonData, Ant_100_SkeletonData, Ant_1_SkeletonData ..."},
    {"*", "tutorial/step 6", "outside tap", "MessagePanel take taps over the panel"},
    {"*", "tutorial/step 8", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_100_SkeletonData ..."},
    {"*", "tutorial/step 9", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_1_SkeletonData ..."},
    {"*", "tutorial/step 9", "tap at centre", "covered: FrontLineBtn_L (LeftSpawnBtn, FrontLineBtn_R (RightSpawnBt, OptionBtn (CardSelectPanel) ..."},
    {"*", "tutorial/step 13", "outside tap", "MessagePanel takes taps over the panel when it opens with it", false},
    {"*", "tutorial/step 13", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_100_SkeletonData ..."},
    {"*", "tutorial/step 17", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_1_SkeletonData ..."},
    {"*", "tutorial/step 17", "outside tap", "RelicBtn take taps over the panel"},
    {"*", "tutorial/step 19", "placeholder", "no art for Ant_1001_SkeletonData, Ant_100_SkeletonData, Ant_1_SkeletonData ..."},
    {"*", "tutorial/step 19", "outside tap", "MessagePanel take taps over the panel"},
    {"*", "tutorial/step 20", "placeholder", "no art for Ant_1001_SkeletonData, Ant_100_SkeletonData, Ant_1_SkeletonData ..."},
    {"*", "tutorial/step 23", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_100_SkeletonData ..."},
    {"*", "tutorial/step 23", "tap at centre", "covered: FrontLineBtn_L (LeftSpawnBtn, FrontLineBtn_R (RightSpawnBt, OptionBtn (CardSelectPanel) ..."},
    {"*", "tutorial/step 24", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_100_SkeletonData ..."},
    {"*", "tutorial/result", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_100_SkeletonData ..."},
    {"*", "lobby", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/AccountSummary", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/BattleButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/ChatButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/NoticeButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/QuestButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, BoxKey_0 ..."},
    {"*", "lobby/MailButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/EventButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/EventButton/ListTab", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/EventButton/AttendanceTab", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, BoxSymbol_0 ..."},
    {"*", "lobby/EventButton/BonusTab", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, BoxKey_2 ..."},
    {"*", "lobby/EventButton/BonusTab", "outside tap", "AttendanceTab, BonusTab, Close ... take taps over the panel"},
    {"*", "lobby/AttendanceButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, BoxSymbol_0 ..."},
    {"*", "lobby/CardButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/CardButton", "tap at centre", "covered: LobbyCardObject (BoxButton), LobbyCardObject (InventoryBu"},
    {"*", "lobby/CardButton", "outside tap", "BoxButton, InventoryButton take taps over the panel"},
    {"*", "lobby/EquipmentButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/RuneButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/RelicButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/OptionButton", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/quit", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, Lobby_BG ..."},
    {"*", "lobby/stage", "placeholder", "no art for Ant_100_SkeletonData, Ant_2000_SkeletonData, BoxSymbol_0 ..."},
    {"*", "lobby/stage", "outside tap", "BoxButton, InventoryButton, StageSelectContent take taps over the panel"},
    {"*", "lobby/stage", "first row", "SubStageList opens past its first row"},
    {"*", "battle/commander", "placeholder", "no art for Commander_0, Commander_1_GrayScale, Commander_2_GrayScale ..."},
    {"*", "battle/opening hand", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_1_SkeletonData ..."},
    {"*", "battle/opening hand", "outside tap", "Card_0, Card_1, Card_2 ... take taps over the panel"},
    {"*", "battle", "placeholder", "no art for Ant_0_SkeletonData, Ant_1001_SkeletonData, Ant_1_SkeletonData ..."},
    {"*", "battle", "tap at centre", "covered: ConfirmBtn (nothing)"},
    {"*", "battle/store", "placeholder", "no art for Ant_*_SkeletonData, CardEdge_0, CommanderSkill_0_0, Icon_Lock ..."},
    {"*", "battle/store", "tap at centre", "each locked slot's Lock cover lies over its DetailBtn"},
    {"*", "battle/store", "outside tap", "RelicBtn is drawn and takes taps above the store's dimming"},
    {"*", "battle/store", "back key", "the back key leaves the store open"},
    {"*", "battle/scrolls", "placeholder", "no art for Ant_*_SkeletonData, CommanderSkill_0_0, Icon_Active ..."},
    {"*", "battle/scrolls", "outside tap", "RelicBtn, StoreBtn take taps above the list's dimming"},
    {"*", "battle/synergies", "placeholder", "no art for Ant_*_SkeletonData, CharacteristicPanel_0, CommanderSkill_0_0 ..."},
    {"*", "battle/synergies", "outside tap", "RelicBtn, ScrollBtn, StoreBtn take taps above the panel's dimming"},
    {"*", "battle/synergies/Tab_0", "placeholder", "no art for Ant_*_SkeletonData, CharacteristicPanel_0 ..."},
    {"*", "battle/synergies/Tab_1", "placeholder", "no art for Ant_*_SkeletonData, CharacteristicPanel_0 ..."},
    {"*", "battle/synergies/Tab_2", "placeholder", "no art for Ant_*_SkeletonData, CharacteristicPanel_0 ..."},
    {"*", "battle/synergies/Tab_3", "placeholder", "no art for Ant_*_SkeletonData, CharacteristicPanel_0 ..."},
    {"*", "battle/synergies/Tab_4", "placeholder", "no art for Ant_*_SkeletonData, CharacteristicPanel_0 ..."},
    {"*", "battle/relics", "placeholder", "no art for Ant_*_SkeletonData, CommanderSkill_0_0, Icon_Active ..."},
    {"*", "battle/relics", "outside tap", "RelicBtn is built after its panel and stays above the dimming"},
    {"*", "battle/enemies", "placeholder", "no art for Ant_*_SkeletonData, Enemy_0_SkeletonData, CommanderSkill_0_0 ..."},
    {"*", "battle/enemies", "outside tap", "RelicBtn, ScrollBtn, StoreBtn, SynergyBtn take taps above the preview's dimming"},
    {"*", "battle/options", "placeholder", "no art for Ant_*_SkeletonData, CommanderSkill_0_0, Icon_Active ..."},
    {"*", "battle/options/surrender", "placeholder", "no art for Ant_*_SkeletonData, CommanderSkill_0_0, Icon_Active ..."},
    {"*", "battle/replacement", "placeholder", "no art for Ant_*_SkeletonData, CommanderSkill_0_0, Icon_Active ..."},
    {"*", "battle/result", "placeholder", "no art for Ant_1001_SkeletonData, Ant_1_SkeletonData, Ant_2000_SkeletonData ..."},
    {"ko", "start-up/download", "text table", "not from the table: 'Hillguard', 'OK', 'Ver 1.1.10' ..."},
    {"ko", "start-up", "text table", "not from the table: 'Hillguard', 'Language', 'Tap to start' ..."},
    {"ko", "start-up/language", "text table", "not from the table: 'English', 'Hillguard', 'Language' ..."},
    {"ko", "tutorial/step 2", "text table", "not from the table: 'II', 'RELIC', 'SCROLL' ..."},
    {"ko", "tutorial/step 3", "text table", "not from the table: 'II', 'RELIC', 'SCROLL' ..."},
    {"ko", "tutorial/step 6", "text table", "not from the table: 'ENEMIES', 'II', 'OK' ..."},
    {"ko", "tutorial/step 8", "text table", "not from the table: 'ENEMIES', 'II', 'RELIC' ..."},
    {"ko", "tutorial/step 9", "text table", "not from the table: 'FRONT', 'II', 'RELIC' ..."},
    {"ko", "tutorial/step 13", "text table", "not from the table: '0 <size=8><color=#969696>(↓, 'BUY', 'C L E A R' ..."},
    {"ko", "tutorial/step 17", "text table", "not from the table: 'C L E A R', 'CRITLCAL 53', 'II' ..."},
    {"ko", "tutorial/step 19", "text table", "not from the table: '<color=#C8C8C8>검객개미</color>, 'ENEMIES', 'II' ..."},
    {"ko", "tutorial/step 20", "text table", "not from the table: '<color=#C8C8C8>검객개미</color>, '<color=#C8C8C8>치유의 주문서</col, 'ENEMIES' ..."},
    {"ko", "tutorial/step 23", "text table", "not from the table: '<color=#C8C8C8>치유의 주문서</col, 'FRONT', 'II' ..."},
    {"ko", "tutorial/step 24", "text table", "not from the table: 'C L E A R', 'II', 'RELIC' ..."},
    {"ko", "tutorial/result", "text table", "not from the table: 'ENEMIES', 'HOME', 'II' ..."},
    {"ko", "lobby", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/AccountSummary", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/BattleButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/ChatButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/NoticeButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/QuestButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/MailButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/EventButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/EventButton/ListTab", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/EventButton/AttendanceTab", "text table", "not from the table: '1 일차', '2 일차', '3 일차' ..."},
    {"ko", "lobby/EventButton/BonusTab", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/AttendanceButton", "text table", "not from the table: '1 일차', '10 일차', '11 일차' ..."},
    {"ko", "lobby/CardButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/EquipmentButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/RuneButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/RelicButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/OptionButton", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/quit", "text table", "not from the table: 'BAG', 'BOX', 'Battle' ..."},
    {"ko", "lobby/stage", "text table", "not from the table: '1 - 10 클리어 보상', '1 - 15 클리어 보상', '1 - 5 클리어 보상' ..."},
    {"ko", "battle/commander", "text table", "not from the table: 'II', 'OK', 'RELIC' ..."},
    {"ko", "battle/opening hand", "text table", "not from the table: 'II', 'OK', 'RELIC' ..."},
    {"ko", "battle", "text table", "not from the table: 'ENEMIES', 'II', 'OK' ..."},
    {"ko", "battle/store", "text table", "literals in code: 'BUY', 'i', 'Lv.0', 'X' and the HUD's 'STORE', 'RELIC' ..."},
    {"ko", "battle/scrolls", "text table", "literals in code: 'SCROLLS', 'X' and the HUD's 'SCROLL', 'START' ..."},
    {"ko", "battle/synergies", "text table", "literals in code: the tabs 'ALL', 'OTHER' ..., 'No.{n}', 'X' ..."},
    {"ko", "battle/synergies/Tab_0", "text table", "literals in code: the tabs 'ALL', 'OTHER' ..., 'No.{n}' ..."},
    {"ko", "battle/synergies/Tab_1", "text table", "literals in code: the tabs 'ALL', 'OTHER' ..., 'No.{n}' ..."},
    {"ko", "battle/synergies/Tab_2", "text table", "literals in code: the tabs 'ALL', 'OTHER' ..., 'No.{n}' ..."},
    {"ko", "battle/synergies/Tab_3", "text table", "literals in code: the tabs 'ALL', 'OTHER' ..., 'No.{n}' ..."},
    {"ko", "battle/synergies/Tab_4", "text table", "literals in code: the tabs 'ALL', 'OTHER' ..., 'No.{n}' ..."},
    {"ko", "battle/relics", "text table", "literals in code: 'RELICS', 'LOCK', 'X' and the HUD's ..."},
    {"ko", "battle/enemies", "text table", "literals in code: 'ENEMIES', 'X', the count 'x1' ..."},
    {"ko", "battle/options", "text table", "literals in code: 'Music', 'SURRENDER', 'CONTINUE', 'LOCK'; the title composed in code"},
    {"ko", "battle/options/surrender", "text table", "literals in code: 'SURRENDER?', 'YES', 'NO' ..."},
    {"ko", "battle/replacement", "text table", "literals in code: 'LEFT', 'RIGHT', 'SWAP SIDES', 'SELL'; toasts composed in code"},
    {"ko", "battle/result", "text table", "not from the table: 'FRONT', 'HOME', 'II' ..."},
};

std::vector<hgtest::TourFinding> Read(const std::string& file) {
  std::vector<hgtest::TourFinding> out;
  std::istringstream in(hgtest::ReadFile(file));
  for (std::string line; std::getline(in, line);) {
    size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    out.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
  }
  return out;
}

void Tour(const std::string& language) {
  hgtest::TempFolder temp;
  const std::string findings = temp.File("findings.tsv");
  const char* shots = std::getenv("HG_TOUR_SHOTS");
  std::string command = "exec env HG_TOUR_LANGUAGE=" + language + " HG_TOUR_FINDINGS='" + findings +
                        "' HG_TOUR_DATA='" + temp.File("data") + "' HOME='" + temp.Path() + "' '/proc/" +
                        std::to_string(getpid()) + "/exe' --gtest_also_run_disabled_tests "
                        "--gtest_filter=ScreenTourTest.DISABLED_OneLanguage";
  hgtest::ProgramOutcome run = hgtest::RunProgram({"/bin/sh", "-c", command}, temp.Path());
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::vector<hgtest::TourFinding> found = Read(findings);
  auto expected = [&](const hgtest::TourFinding& f) {
    return std::any_of(kExpectedFailures.begin(), kExpectedFailures.end(), [&](const Expected& e) {
      return (e.language == std::string("*") || e.language == language) && f.screen == e.screen && f.check == e.check;
    });
  };
  for (const hgtest::TourFinding& f : found)
    EXPECT_TRUE(expected(f)) << language << " " << f.screen << " [" << f.check << "]: " << f.detail;
  for (const Expected& e : kExpectedFailures) {
    if (!e.always || (e.language != std::string("*") && e.language != language)) continue;
    const bool still = std::any_of(found.begin(), found.end(), [&](const hgtest::TourFinding& f) {
      return f.screen == e.screen && f.check == e.check;
    });
    EXPECT_TRUE(still) << language << " " << e.screen << " [" << e.check << "] is mended: delete its line";
  }
  if (shots) std::printf("screens of the %s tour in %s\n", language.c_str(), shots);
}

TEST(ScreenTourTest, Korean) { Tour("ko"); }
TEST(ScreenTourTest, English) { Tour("en"); }

// The tour of one language, run by the tests above in a program of its own.
TEST(ScreenTourTest, DISABLED_OneLanguage) {
  const char* language = std::getenv("HG_TOUR_LANGUAGE");
  ASSERT_NE(language, nullptr);
  const char* shots = std::getenv("HG_TOUR_SHOTS");
  std::vector<hgtest::TourFinding> found =
      hgtest::RunScreenTour(language, std::getenv("HG_TOUR_DATA"), shots ? shots : "");
  std::ofstream out(std::getenv("HG_TOUR_FINDINGS"));
  for (const hgtest::TourFinding& f : found) {
    std::string detail = f.detail;
    std::replace(detail.begin(), detail.end(), '\n', ' ');
    std::replace(detail.begin(), detail.end(), '\t', ' ');
    out << f.screen << '\t' << f.check << '\t' << detail << '\n';
  }
}

}  // namespace
