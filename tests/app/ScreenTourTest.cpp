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
    {"*", "tutorial/step 6", "outside tap", "MessagePanel takes taps over the panel when it opens with it", false},
    {"*", "tutorial/step 9", "tap at centre", "the field buttons lie under the card choice and the spawn buttons"},
    {"*", "tutorial/step 19", "outside tap", "MessagePanel takes taps over the panel"},
    {"*", "tutorial/step 23", "tap at centre", "the field buttons lie under the card choice and the spawn buttons"},
    {"*", "lobby/StoreButton", "outside tap", "the daily shortcut takes taps over the store"},
    {"*", "battle/opening hand", "tap at centre", "the seventh dealt card lies over the sixth one's centre"},
    {"*", "battle/opening hand", "outside tap", "the commander skills are drawn over the opening hand and take its taps"},
    {"*", "tutorial/step 13", "outside tap", "MessagePanel takes taps over the panel when it opens with it", false},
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
