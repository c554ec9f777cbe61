// Pages go to the installed opener; without one, or when it refuses, the address is logged instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/Links.h"

namespace {

TEST(LinksTest, TheOpenerGetsTheAddressAndAMissingOrRefusingOneLeavesItInTheLog) {
  engine::Log::ClearCaptured();
  // A null opener stands for none installed, so the address has to reach the log.
  platform::Links::SetOpener(nullptr);
  platform::Links::Open("https://a.example/none");
  EXPECT_TRUE(engine::Log::CapturedContains("https://a.example/none"));

  std::vector<std::string> opened;
  // False means the opener refused. The lambda holds a reference to opened, so it is taken out
  // before that vector goes out of scope.
  platform::Links::SetOpener([&opened](const std::string& address) {
    opened.push_back(address);
    return address != "https://a.example/refused";
  });
  platform::Links::Open("https://a.example/page");
  platform::Links::Open("https://a.example/refused");
  platform::Links::SetOpener(nullptr);
  // The refused address is in the list too: it is handed over first and logged after the refusal.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://a.example/page", "https://a.example/refused"}));
  EXPECT_TRUE(engine::Log::CapturedContains("opening the page https://a.example/refused"));
}

}  // namespace
