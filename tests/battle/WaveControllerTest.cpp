#include "battle/WaveController.h"

#include <gtest/gtest.h>

#include "battle/BattleScreenFixture.h"
#include "battle/BossWarningPanel.h"
#include "engine/ui/Image.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/ShippedTexts.h"

namespace hgtest {
namespace {

using Kind = GetItemController::eItemType;

class WaveControllerTest : public BattleScreenTest {
 protected:
  static constexpr float kStep = 0.1f;
  // A notice is recorded as the item's type number and the amount: "0:30" for 30 red jelly, while
  // jelly pieces use the prefix 1.
  std::string RedJellyNotice(int amount) const { return "0:" + std::to_string(amount); }
};

TEST_F(WaveControllerTest, StartingEarlyPaysSkipMoneyForEachWholeSecondLeft) {
  struct Case {
    int frames;  // of 0.1 s on the countdown before the button
    int bonus;   // -1: no bonus and no notice
  };
  // The countdown is 60 s and each whole second left pays 1.5. After 143 frames 45.7 s remain,
  // counted as 45, and 67.5 is cut to 67; without dropping the fraction of the second first it
  // would be 68. After 592 frames only 0.8 s remain, which is no whole second.
  for (const Case& c : {Case{143, 67}, Case{592, -1}, Case{0, 90}}) {
    SCOPED_TRACE(c.frames);
    // All cases run inside one test, so the engine is reset and the battle started anew for each;
    // the exact notice list and the store count of 1 hold only for a fresh battle.
    engine::Engine::Reset();
    Start(Stage(3));
    realWave->Start_WaveReadyTickTime();
    Frames(c.frames, kStep);
    const int before = realMoney->Get_RedJelly();
    realWave->OnClick_Start_Wave();
    EXPECT_EQ(realMoney->Get_RedJelly() - before, std::max(c.bonus, 0));
    EXPECT_EQ(feed->notices, c.bonus < 0 ? std::vector<std::string>{} : std::vector<std::string>{RedJellyNotice(c.bonus)});
    EXPECT_EQ(hub->Get_StageStatus(), Status::E_BATTLE);
    EXPECT_FALSE(realWave->Get_IsWaveReadyTime());
    EXPECT_TRUE(realWave->Get_IsTickWaveTime());
    EXPECT_TRUE(realMoney->Get_IsPerSecIncome());
    EXPECT_FALSE(realWave->m_waveStartBtnObj->activeSelf());
    EXPECT_EQ(Count("Store.Start_Wave"), 1) << "the battle store counts its purchases afresh";
  }
}

TEST_F(WaveControllerTest, InTheFirstBattleTheCountdownStandsStillAndOnlyTheButtonStarts) {
  Start(Stage(3));
  tutorial->running = true;
  tutorial->step = 9;
  realWave->Start_WaveReadyTickTime();
  // 70 s pass, ten more than the countdown lasts, so a countdown that still ran would have started
  // the wave by now.
  Frames(700, kStep);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_READY);
  EXPECT_EQ(realWave->m_waveReadyTimeText->text, "60");
  realWave->OnClick_Start_Wave();
  EXPECT_EQ(feed->notices, std::vector<std::string>{RedJellyNotice(90)});  // r = 60, 1.5 each
  EXPECT_EQ(Count("Tutorial.End 9"), 1);
}

TEST_F(WaveControllerTest, ACountdownThatRunsOutStartsTheWaveWithoutABonus) {
  Start(Stage(3));
  realWave->Start_WaveReadyTickTime();
  Frames(30, kStep);
  EXPECT_EQ(realWave->m_waveReadyTimeText->text, "57");
  const int before = realMoney->Get_RedJelly();
  // With the 3 s above this makes 61 s, just past the end of the countdown.
  Frames(58, 1.0f);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_BATTLE);
  EXPECT_TRUE(feed->notices.empty());
  EXPECT_EQ(realMoney->Get_RedJelly(), before);
  EXPECT_EQ(realWave->m_waveReadyTimeText->text, "60");
  EXPECT_FALSE(realWave->Get_IsWaveReadyTime());
}

TEST_F(WaveControllerTest, ACountdownRunningOutAfterASurrenderOnlyResetsItself) {
  Start(Stage(3));
  realWave->Start_WaveReadyTickTime();
  hub->Set_StageStatus(Status::E_GAMEOVER);
  // The countdown still expires after the game is over, but it must not turn the status back to
  // battle.
  Frames(61, 1.0f);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_GAMEOVER);
  EXPECT_FALSE(realWave->Get_IsTickWaveTime());
  EXPECT_FLOAT_EQ(realWave->Get_WaveReadyTime(), 60);
}

TEST_F(WaveControllerTest, LabelsCountWavesFromOneAndTheLastClearPaysNothing) {
  UseShippedTexts();
  Start(Stage(3));
  EXPECT_EQ(realWave->m_waveReadyWaveText->text, "WAVE 1 / 3");
  realWave->OnClick_Start_Wave();
  EXPECT_EQ(realWave->m_waveNumText->text, "WAVE\n<size=20>1 / 3</size>");
  ClearWave();
  EXPECT_EQ(realWave->m_waveReadyWaveText->text, "WAVE 2 / 3");
  EXPECT_FALSE(realWave->Get_IsTickWaveTime());
  ClearWave();
  // Read after two clears have paid, so the comparison below isolates the third and last one.
  const int jelly = realMoney->Get_RedJelly();
  EXPECT_TRUE(realWave->Clear_Wave());
  // The wave index counts from zero, so after the last of three waves it stands one past the end.
  EXPECT_EQ(realWave->Get_Curr_Wave(), 3);
  EXPECT_EQ(realMoney->Get_RedJelly(), jelly);
}

TEST_F(WaveControllerTest, TheClockShowsMinutesAndSecondsWithTwoDigitsEach) {
  // Fractions are cut, not rounded: 75.9 s is one minute and 15 s. Two digits are a minimum, so
  // 6001 s shows as 100 minutes and 1 s.
  for (auto [seconds, text] : {std::pair{0.0f, "00 : 00"}, {9.99f, "00 : 09"}, {75.9f, "01 : 15"}, {600.0f, "10 : 00"},
                               {6001.0f, "100 : 01"}})
    EXPECT_EQ(WaveController::Format_WaveTime(seconds), text) << seconds;
  Start(Stage(3));
  realWave->OnClick_Start_Wave();
  Frames(65, 1.0f);
  EXPECT_EQ(realWave->m_waveTimeText->text, "01 : 05");
}

TEST_F(WaveControllerTest, AClearPaysItsRewardWithNoticesAnalyticsAndTheRelicTrigger) {
  RecordedAnalytics analytics;
  Start(Stage(3, "30/2"));
  // Turns on the commander's bonus of a quarter of the red jelly: 30 / 4 is 7.5, paid as 7. The
  // notice, the relic trigger and the analytics event below still carry the plain 30.
  commander->level25 = true;
  const int jelly = realMoney->Get_RedJelly();
  ClearWave();
  EXPECT_EQ(realMoney->Get_RedJelly() - jelly, 30 + 7);  // the commander's quarter, rounded down
  EXPECT_EQ(realMoney->Get_JellyPiece(), 2);
  EXPECT_EQ(feed->notices, (std::vector<std::string>{"0:30", "1:2"}));
  EXPECT_EQ(Count("Relic.18 30/2"), 1);
  std::vector<nlohmann::json> items;
  // Only the "item get" events are kept, in the order they were sent: red jelly, then jelly
  // pieces. Their values are read by position.
  for (const auto& e : analytics.Recorded())
    if (e["event"] == "item get") items.push_back(e["values"]);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0][2], "RJ");
  EXPECT_EQ(items[0][3], 30);
  EXPECT_EQ(items[0][5], "E_STAGE");
  EXPECT_EQ(items[0][6], "0-0");
  EXPECT_EQ(items[1][2], "JP");
  EXPECT_EQ(items[1][3], 2);
}

TEST_F(WaveControllerTest, AnEmptyRewardGivesNoNoticeAndNoEvent) {
  RecordedAnalytics analytics;
  Start(Stage(3, "0/0"));
  ClearWave();
  EXPECT_TRUE(feed->notices.empty());
  // The relic trigger fires even when the reward is zero; only the notices and events are left
  // out.
  EXPECT_EQ(Count("Relic.18 0/0"), 1);
  for (const auto& e : analytics.Recorded()) EXPECT_NE(e["event"], "item get");
}

TEST_F(WaveControllerTest, BannersSlideAndTheNextCountdownStartsAfterTheClearBanner) {
  Start(Stage(3));
  realWave->OnClick_Start_Wave();
  engine::Object* banner = realWave->m_waveImgObj;
  engine::Object* number = realWave->m_startWaveNumText->gameObject();
  const engine::Text* style = realWave->m_startWaveNumText;
  EXPECT_EQ(realWave->m_startWaveNumText->text, "1");
  EXPECT_FLOAT_EQ(banner->localPosition.x, -1200);
  EXPECT_TRUE(style->bold && style->italic) << "the number slants as it slides in";
  // 0.4 s in, the slide from -1200 has ended and both parts rest at the centre.
  Frames(4, kStep);
  EXPECT_FLOAT_EQ(banner->localPosition.x, 0);
  EXPECT_FLOAT_EQ(number->localPosition.x, 0);
  EXPECT_TRUE(style->bold && !style->italic) << "the number stands upright while it rests";
  Frames(19, kStep);  // 2.3 s: the number is leaving
  EXPECT_TRUE(style->bold && style->italic) << "the number slants as it slides out";
  Frames(5, kStep);  // 2.8 s: both have left to the right and hide
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_FALSE(number->activeSelf());

  // The clear banner reuses the start banner's objects, which were hidden just above, so they have
  // to be shown again and their text replaced.
  ClearWave();
  EXPECT_EQ(realWave->m_startWaveNumText->text, "C L E A R");
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_TRUE(style->italic);
  Frames(4, kStep);
  EXPECT_FALSE(style->italic);
  // This is 2.1 s after the clear, with the banner still resting. Two frames later, at 2.3 s, the
  // number is leaving and the next countdown has begun.
  Frames(17, kStep);
  EXPECT_FALSE(realWave->Get_IsWaveReadyTime());
  Frames(2, kStep);
  EXPECT_TRUE(realWave->Get_IsWaveReadyTime());
  EXPECT_TRUE(style->italic);
  EXPECT_TRUE(realWave->m_waveStartBtnObj->activeSelf());
  Frames(10, kStep);
  EXPECT_TRUE(banner->activeSelf());  // the clear banner rests off screen
  EXPECT_FLOAT_EQ(number->localPosition.x, 1200);
}

TEST_F(WaveControllerTest, ABossWaveBlinksTheWarningThreeTimesAndHidesIt) {
  WaveRow w;
  w.rightMonster = "0";
  w.rightTimes = "1";
  w.leftBoss = "0";
  w.leftBossTimes = "1";
  Start(StageChart({2}, {w, w}));
  engine::Object* panelObject = engine::Object::Create("BossWarning");
  auto* warning = panelObject->AddComponent<BossWarningPanel>();
  warning->m_alphaPanel = panelObject->AddComponent<engine::Image>();
  // The panel is attached after Start and before the button, since starting the wave is what shows
  // the warning.
  realWave->m_bossWarningPanel = warning;
  realWave->OnClick_Start_Wave();
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_NEAR(warning->m_alphaPanel->color.a * 255, 95, 0.01);
  // A copy of the colour as first shown, because the blinking goes on changing the panel's own.
  const engine::Color tint = warning->m_alphaPanel->color;
  EXPECT_FLOAT_EQ(tint.r, 1);
  EXPECT_NEAR(tint.g * 255, 50, 0.01);
  double shown = 0;
  // The 10 s cap ends the loop if the panel never hides; the upper bound below then fails the
  // test.
  while (panelObject->activeSelf() && shown < 10) {
    Frames(1, 0.005f);
    shown += 0.005;
  }
  EXPECT_EQ(warning->Get_Count(), 3);
  // 119 waits come to 1.19 s, and the bound leaves one 0.005 s frame of slack for the measurement.
  EXPECT_GE(shown, 1.185);  // 119 waits of 0.01 s after the first step
  EXPECT_LT(shown, 2);
}

}  // namespace
}  // namespace hgtest
