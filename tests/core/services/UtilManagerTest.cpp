/*
 * Checks the back-key chain, the text formatters, the vibration switch and the shared coroutine
 * waits. The back key runs whichever callback is current, and closing a panel makes the one below
 * current, so open panels form a chain that ends at the final handler. The jumps walk that chain
 * by running handlers until the target is current, which depends on callbacks comparing by
 * identity. The formatters are checked with tables of values chosen around the points where the
 * text changes form.
 */
#include "core/services/UtilManager.h"

#include <vector>

#include "core/services/YieldInstructionCache.h"
#include "engine/Log.h"
#include "platform/Prefs.h"
#include "platform/Vibration.h"
#include "support/EngineTest.h"

namespace {

// Preferences stay in memory, and the captured log is emptied so that a message found later was
// written by the test itself.
class UtilManagerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Prefs::UseMemory();
    engine::Log::ClearCaptured();
  }
  UtilManager& U() { return UtilManager::Instance(); }
};

// A stack of panels whose close actions hand the back key to the panel below.
struct PanelStack {
  explicit PanelStack(UtilManager& u) : util(u) {}
  UtilManager& util;
  std::vector<std::string> closed;
  // Kept so that a test can name an open panel as a jump target. It must be this callback or a
  // copy of it, since one built anew from the same code would not compare equal.
  std::vector<UtilManager::void_void> handlers;
  int finalRuns = 0;

  UtilManager::void_void Final() {
    return UtilManager::void_void([this] { ++finalRuns; });
  }
  void Open(const std::string& name) {
    // Taken by value when the panel opens, so each handler remembers its own predecessor. With b
    // opened over a, closing b makes a current again, and closing a restores what was there
    // before. The handler also points to this stack, so it must not run once the stack is gone.
    UtilManager::void_void below = util.OnCurrEscape;
    handlers.push_back(UtilManager::void_void([this, name, below] {
      closed.push_back(name);
      util.Set_CurrEscape(below);
    }));
    util.Set_CurrEscape(handlers.back());
  }
};

TEST_F(UtilManagerTest, BackKeyRunsTheTopHandlerOnlyWhenOn) {
  PanelStack panels(U());
  U().Set_FinalEscape(panels.Final());
  // Set_FinalEscape also makes its handler current, so with no panel open the key runs it.
  U().Press_BackKey();
  EXPECT_EQ(panels.finalRuns, 1);

  panels.Open("a");
  U().Press_BackKey();
  EXPECT_EQ(panels.closed, std::vector<std::string>{"a"});
  // Closing "a" only hands the key back to the final handler; running that takes another press.
  EXPECT_EQ(panels.finalRuns, 1);

  U().Set_IsEscape(false);
  U().Press_BackKey();
  EXPECT_EQ(panels.finalRuns, 1);
  // A new scene root turns the key back on.
  U().Set_FinalEscape(panels.Final());
  U().Press_BackKey();
  EXPECT_EQ(panels.finalRuns, 2);

  U().OnCurrEscape = nullptr;
  U().Press_BackKey();  // nothing current: nothing runs
  EXPECT_EQ(panels.finalRuns, 2);
}

TEST_F(UtilManagerTest, JumpsCloseDownTheChain) {
  PanelStack panels(U());
  U().Set_FinalEscape(panels.Final());
  U().Jump_FinalEscape();  // final already current: runs nothing
  EXPECT_EQ(panels.finalRuns, 0);

  panels.Open("a");
  panels.Open("b");
  panels.Open("c");
  // Runs c, which makes b current, then b, which makes a current. That is the target, so the jump
  // ends there and a stays open.
  U().Jump_ParameterEscape(panels.handlers[0]);
  EXPECT_EQ(panels.closed, (std::vector<std::string>{"c", "b"}));
  EXPECT_TRUE(U().OnCurrEscape == panels.handlers[0]);

  // Runs a, the one panel left, and stops as soon as the final handler is current, without running
  // it.
  U().Jump_FinalEscape();
  EXPECT_EQ(panels.closed, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_TRUE(U().OnCurrEscape == U().OnFinalEscape);
  EXPECT_EQ(panels.finalRuns, 0);

  // A handler that is never reached: the jump stops at the final handler without running it.
  panels.Open("d");
  U().Jump_ParameterEscape(UtilManager::void_void([] {}));
  EXPECT_EQ(panels.closed.back(), "d");
  EXPECT_EQ(panels.finalRuns, 0);
}

TEST_F(UtilManagerTest, JumpsGiveUpAfterFiftyRunsOfAStuckHandler) {
  int runs = 0;
  U().Set_FinalEscape(UtilManager::void_void([] {}));
  // It never hands the key on, so neither jump below can reach its target, and only the limit of
  // 50 runs ends the loop.
  UtilManager::void_void stuck([&runs] { ++runs; });  // leaves itself current
  U().Set_CurrEscape(stuck);

  U().Jump_ParameterEscape(UtilManager::void_void([] {}));
  EXPECT_EQ(runs, 50);
  EXPECT_TRUE(engine::Log::CapturedContains("Jump Parameter Escape Count : 50"));

  runs = 0;
  U().Jump_FinalEscape();
  EXPECT_EQ(runs, 50);
  EXPECT_TRUE(engine::Log::CapturedContains("Jump Final Escape Count : 50"));
  Frames(1);  // the rest waits for the next frame
  EXPECT_EQ(runs, 100);
  // Making the final handler current meets the jump's goal, so the two frames that follow add no
  // runs and the count stays at 100.
  U().Set_CurrEscape_Equal_FinalEscape();
  Frames(2);
  EXPECT_EQ(runs, 100);
}

TEST_F(UtilManagerTest, CallbacksCompareByIdentity) {
  struct Panel {
    int n = 0;
    void Close() { ++n; }
    void Open() { --n; }
  } p, q;
  // Two callbacks built separately are equal when both the object and the member function match; a
  // difference in either one makes them unequal.
  EXPECT_TRUE(UtilManager::void_void(&p, &Panel::Close) == UtilManager::void_void(&p, &Panel::Close));
  EXPECT_FALSE(UtilManager::void_void(&p, &Panel::Close) == UtilManager::void_void(&q, &Panel::Close));
  EXPECT_FALSE(UtilManager::void_void(&p, &Panel::Close) == UtilManager::void_void(&p, &Panel::Open));
  // Callbacks made from lambdas have no object and method to compare, so identity comes from
  // creation: a copy equals its source, while f and g differ although both do nothing.
  UtilManager::void_void f([] {}), g([] {});
  UtilManager::void_void copy = f;
  EXPECT_TRUE(copy == f);
  EXPECT_FALSE(f == g);
  EXPECT_TRUE(UtilManager::void_void() == nullptr);
}

TEST_F(UtilManagerTest, TimeTextsAreMinutesAndSecondsThenHoursEachWithTwoDigits) {
  struct Case {
    long long seconds;
    const char* text;
  };
  // Hours appear only above 3600 seconds: 3600 itself still reads "60 : 00", and 3601 becomes "01
  // : 00 : 01". Two digits are a minimum, so 100 hours keep all three, and a negative time shows
  // as zero.
  for (const Case& c : std::vector<Case>{{0, "00 : 00"},
                                         {5, "00 : 05"},
                                         {60, "01 : 00"},
                                         {169, "02 : 49"},
                                         {3600, "60 : 00"},
                                         {3601, "01 : 00 : 01"},
                                         {36000 + 59, "10 : 00 : 59"},
                                         {100LL * 3600 + 61, "100 : 01 : 01"},
                                         {-5, "00 : 00"}})
    EXPECT_EQ(UtilManager::CalcTimeToString(c.seconds), c.text) << c.seconds;
}

TEST_F(UtilManagerTest, MoneyTexts) {
  struct Case {
    long long value;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{0, "0"}, {100, "100"}, {999, "999"}, {1000, "1,000"},
                                         {100000, "100,000"}, {1000000, "1,000,000"}, {-1234, "-1,234"}}) {
    EXPECT_EQ(UtilManager::CalcMoneyToString(c.value), c.text) << c.value;
  }
  EXPECT_EQ(UtilManager::CalcMoneyToString(1234567), "1,234,567");
  // The fraction is cut off, not rounded: 1234.9 gives 1,234.
  EXPECT_EQ(UtilManager::CalcMoneyToString(1234.9f), "1,234");
  EXPECT_EQ(UtilManager::CalcMoneyToString(0.0f), "0");
  // Past the range of long long the text stops at its ends.
  EXPECT_EQ(UtilManager::CalcMoneyToString(1e30f), "9,223,372,036,854,775,807");
  // Just past the upper end, which is 2^63 - 1 or about 9.22e18, so the text stops there.
  EXPECT_EQ(UtilManager::CalcMoneyToString(9.3e18f), "9,223,372,036,854,775,807");
  EXPECT_EQ(UtilManager::CalcMoneyToString(-1e30f), "-9,223,372,036,854,775,808");
  // Exactly the lowest long long, so this value is in range. The next one, 2^62, is in range too
  // and must come out digit for digit.
  EXPECT_EQ(UtilManager::CalcMoneyToString(-0x1p63f), "-9,223,372,036,854,775,808");
  EXPECT_EQ(UtilManager::CalcMoneyToString(0x1p62f), "4,611,686,018,427,387,904");
  EXPECT_EQ(UtilManager::CalcMoneyToString(std::string("0")), "0");
  EXPECT_EQ(UtilManager::CalcMoneyToString(std::string("12345")), "12,345");
}

TEST_F(UtilManagerTest, ByteTexts) {
  const uint64_t KB = 1024, MB = KB * KB, GB = MB * KB;
  struct Case {
    uint64_t bytes;
    const char* text;
  };
  // The unit changes only above a full 1024 of the smaller one: 1024 stays in Bytes and 1025
  // becomes 1 KB. One decimal is kept, and dropped when it is zero. MB - 200 is 1023.80 KB and
  // reads 1023.8, while MB - 50 is 1023.95 KB and rounds to 1024 without moving on to MB.
  for (const Case& c : std::vector<Case>{{0, "0 Bytes"}, {1, "0 Bytes"}, {2, "2 Bytes"}, {1024, "1024 Bytes"},
                                         {1025, "1 KB"}, {1536, "1.5 KB"}, {MB, "1024 KB"}, {5 * MB, "5 MB"},
                                         {GB + 1, "1 GB"}, {MB - 200, "1023.8 KB"}, {MB - 50, "1024 KB"}, {3 * GB / 2, "1.5 GB"}}) {
    EXPECT_EQ(UtilManager::FormatBytes(c.bytes), c.text) << c.bytes;
  }
}

TEST_F(UtilManagerTest, VibrationFollowsTheStoredSwitch) {
  struct Case {
    bool stored;
    int value;
    bool on;
  };
  // A missing value counts as on, and of the stored ones only 1 does, so 2 is off.
  for (const Case& c : std::vector<Case>{{false, 0, true}, {true, 1, true}, {true, 0, false}, {true, 2, false}}) {
    engine::Engine::Reset();
    platform::Prefs::UseMemory();
    if (c.stored) platform::Prefs::SetInt("Vibe", c.value);
    platform::Vibration::ResetCount();
    // Called before the switch is queried, so the very first vibration must already obey the
    // stored value.
    U().Viberation();
    EXPECT_EQ(U().Get_IsVibration(), c.on);
    EXPECT_EQ(platform::Vibration::Count(), c.on ? 1 : 0);
  }
  U().Set_IsVibration(false);
  EXPECT_EQ(platform::Prefs::GetInt("Vibe", -1), 0);
  EXPECT_EQ(U().Get_Version(), "1.1.10");
}

TEST_F(UtilManagerTest, CachedWaitsAreSharedPerDuration) {
  const auto& a = YieldInstructionCache::WaitForSeconds(0.5f);
  const auto& b = YieldInstructionCache::WaitForSeconds(0.5f);
  const auto& c = YieldInstructionCache::WaitForSeconds(0.25f);
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &c);
  // Three requests for two durations leave two entries, which holds only if the cache starts empty
  // for this test.
  EXPECT_EQ(YieldInstructionCache::CachedCount(), 2u);

  struct Waiter : engine::Behaviour {
    int done = 0;
    engine::Routine Twice() {
      co_await YieldInstructionCache::WaitForSeconds(0.5f);
      ++done;
      co_await YieldInstructionCache::WaitForSeconds(0.5f);
      ++done;
    }
  };
  auto* w = engine::Object::Create("W")->AddComponent<Waiter>();
  w->StartCoroutine(w->Twice());
  // 29 frames are about 0.483 s, just short of the wait; two more make 0.517 s and pass it.
  Frames(29, 1.0f / 60);
  EXPECT_EQ(w->done, 0);
  Frames(2, 1.0f / 60);
  EXPECT_EQ(w->done, 1);  // the shared wait starts afresh at each await
  // Not yet 0.5 s since the first wait ended, so the second is still running. Had the shared
  // object kept its elapsed time, done would already be 2. The last six frames carry it past the
  // end.
  Frames(25, 1.0f / 60);
  EXPECT_EQ(w->done, 1);
  Frames(6, 1.0f / 60);
  EXPECT_EQ(w->done, 2);
}

}  // namespace
