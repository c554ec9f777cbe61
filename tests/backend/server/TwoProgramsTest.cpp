// Two programs with accounts of their own on one server: the first's best time is in the second's stage
// ranking, and they chat, each line arriving as it was typed.
#include <gtest/gtest.h>

#include "backend/server/ServerEnvironment.h"
#include "support/ChildProgram.h"

namespace {

using hgtest::ChildProgram;
using hgtest::ServerEnvironment;
using Lines = std::vector<std::string>;

class TwoProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override { ServerEnvironment::Get().Reset(); }
  ChildProgram Player() {
    return ChildProgram({HG_REMOTE_PLAYER, ServerEnvironment::Get().Url(), hgtest::BackendHarness::kKey});
  }
};

TEST_F(TwoProgramsTest, TheFirstsBestTimeIsInTheSecondsRankingAndTheyChat) {
  ChildProgram ann = Player();
  ChildProgram bob = Player();
  ASSERT_EQ(ann.Ask("signin ua Ann"), Lines{"ok"});
  ASSERT_EQ(bob.Ask("signin ub Bob"), Lines{"ok"});
  ASSERT_EQ(ann.Ask("best 1 2 4242"), Lines{"ok"});
  EXPECT_EQ(bob.Ask("ranking 1 2"), (Lines{"rank Ann 4242", "ok -1"}));  // Bob has no time of his own yet
  ASSERT_EQ(bob.Ask("best 1 2 3900"), Lines{"ok"});
  EXPECT_EQ(ann.Ask("ranking 1 2"), (Lines{"rank Bob 3900", "rank Ann 4242", "ok 1"}));

  ASSERT_EQ(ann.Ask("join public-1"), Lines{"ok"});
  ASSERT_EQ(bob.Ask("join public-1"), Lines{"ok"});
  ASSERT_EQ(ann.Ask("say hello Bob"), Lines{"ok"});
  EXPECT_EQ(bob.Ask("hear 1"), (Lines{"heard Ann|hello Bob", "ok"}));
  // Others' texts are stored and delivered as given; the client escapes them when it shows them.
  ASSERT_EQ(bob.Ask("say <color=red>hi</color> Ann & co"), Lines{"ok"});
  EXPECT_EQ(ann.Ask("hear 1"), (Lines{"heard Bob|<color=red>hi</color> Ann & co", "ok"}));
  EXPECT_EQ(ann.Ask("quit"), Lines{"ok"});
  EXPECT_EQ(bob.Ask("quit"), Lines{"ok"});
}

}  // namespace
