// Gacha offers: daily draws, the cooldown after a draw, its countdown on unscaled time, and the
// offline gap and day change.
#include "core/player/records/Gacha.h"

#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

// The offers need no charts, only the engine clock that Frames moves forward.
class GachaTest : public hgtest::EngineTest {};

TEST_F(GachaTest, EveryDrawButTheDaysLastStartsTheCooldown) {
  // The arguments are the daily maximum, the draws left, the cooldown in seconds and the time
  // still remaining.
  Gacha offer(3, 3, 600, 0.0f);
  EXPECT_FALSE(offer.Get_IsTickTime());
  for (int draw = 1; draw <= 2; ++draw) {
    // The cooldown left by the previous draw is cleared by hand, so the 600 seen below must come
    // from this draw.
    offer.m_fRemainTime = 0.0f;
    offer.m_isTickTime = false;
    offer.Minus_OnedayLimit(1);
    EXPECT_EQ(offer.Get_OnedayLimit(), 3 - draw);
    EXPECT_EQ(offer.Get_RemainTime(), 600.0f);
    EXPECT_TRUE(offer.Get_IsTickTime());
  }
  offer.m_fRemainTime = 0.0f;
  offer.m_isTickTime = false;
  // This takes the last draw, 1 to 0. With nothing left to wait for today, no cooldown starts.
  offer.Minus_OnedayLimit(1);
  EXPECT_EQ(offer.Get_OnedayLimit(), 0);
  EXPECT_FALSE(offer.Get_IsTickTime());

  // With a cooldown of 0 the draw is still counted but no timer runs.
  Gacha noCooldown(3, 3, 0, 0.0f);
  noCooldown.Minus_OnedayLimit(1);
  EXPECT_EQ(noCooldown.Get_OnedayLimit(), 2);
  EXPECT_FALSE(noCooldown.Get_IsTickTime());
}

TEST_F(GachaTest, TheCooldownCountsDownOnUnscaledTimeAndStopsBelowZero) {
  // At time scale 0 the scaled frame time is zero, so the countdown can only move if it reads
  // unscaled time.
  engine::Time::setTimeScale(0.0f);
  Gacha offer(3, 3, 2, 0.0f);
  offer.Minus_OnedayLimit(1);
  // TickTime takes off the current frame's time, so it runs once per frame: 2 - 3 * 0.5 = 0.5.
  // Halves and quarters are exact in binary, which allows EXPECT_EQ on floats.
  for (int i = 0; i < 3; ++i) {
    Frames(1, 0.5f);
    offer.TickTime();
  }
  EXPECT_EQ(offer.Get_RemainTime(), 0.5f);
  EXPECT_TRUE(offer.Get_IsTickTime());
  Frames(1, 0.75f);
  offer.TickTime();
  EXPECT_EQ(offer.Get_RemainTime(), -0.25f);
  EXPECT_FALSE(offer.Get_IsTickTime());
  // The time is left at 0.5 - 0.75 = -0.25 and not raised to zero. Once the timer has stopped,
  // another tick changes nothing.
  offer.TickTime();
  EXPECT_EQ(offer.Get_RemainTime(), -0.25f);
}

TEST_F(GachaTest, GapAndDayChange) {
  struct Case {
    const char* name;
    int max, left, interval;
    float remain;
    int gap, prevDay, currDay;
    int leftAfter;
    float remainAfter;
    bool running;
  } cases[] = {
      {"same day, gap within the cooldown", 3, 2, 600, 100, 30, 5, 5, 2, 70, true},
      {"same day, gap past the cooldown", 3, 2, 600, 100, 150, 5, 5, 2, 0, false},
      {"later day restores the maximum", 3, 0, 600, 100, 30, 5, 6, 3, 0, false},
      {"later day, huge gap", 3, 1, 600, 50, 2147483647, 20513, 20514, 3, 0, false},
      {"an earlier date is no new day", 3, 2, 600, 100, 30, 20514, 20513, 2, 70, true},
      {"no draws left keeps the time but does not run", 3, 0, 600, 100, 30, 5, 5, 0, 100, false},
      {"no daily limit is left alone", 0, 0, 600, 100, 30, 5, 6, 0, 100, false},
      {"no cooldown is left alone on the same day", 3, 1, 0, 0, 30, 5, 5, 1, 0, false},
  };
  // On the same day the gap comes off the remaining time, 100 - 30 = 70, and a gap of 150 gives 0,
  // not -50. A later day refills the draws and clears the time whatever the gap, so even the
  // largest int does no harm there.
  for (const Case& c : cases) {
    Gacha offer(c.max, c.left, c.interval, c.remain);
    offer.GapTime(c.gap, c.prevDay, c.currDay);
    EXPECT_EQ(offer.Get_OnedayLimit(), c.leftAfter) << c.name;
    EXPECT_EQ(offer.Get_RemainTime(), c.remainAfter) << c.name;
    EXPECT_EQ(offer.Get_IsTickTime(), c.running) << c.name;
  }
}

}  // namespace
