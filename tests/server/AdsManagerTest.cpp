// The lobby's rewarded video over the simulated ad: with the reward, closed without it, and not loaded.
#include "server/AdsManager.h"

#include "engine/Object.h"
#include "support/EngineTest.h"

namespace {

struct Panel : IAdsWaitPanel {
  std::vector<std::string> calls;
  void Open_WaitPanel_BlackAlpha() override { calls.push_back("open"); }
  void Close_WaitPanel_BlackAlpha() override { calls.push_back("close"); }
};

class AdsManagerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::RewardedAd::Defaults() = {};  // loads in 0.5 s, plays 3 s
  }
  void TearDown() override {
    platform::RewardedAd::Defaults() = {};
    EngineTest::TearDown();
  }
  AdsManager* Make() {
    AdsManager* ads = engine::Object::Create("Ads")->AddComponent<AdsManager>();
    ads->Set_WaitPanel(&panel_);
    Frames(1);
    return ads;
  }
  Panel panel_;
};

TEST_F(AdsManagerTest, RewardRunsTheActionOnceTwoSecondsLaterBehindTheWaitPanel) {
  AdsManager* ads = Make();
  EXPECT_EQ(AdsManager::Instance(), ads);
  Frames(60);  // one second: loaded
  ASSERT_TRUE(ads->m_rewardAd->IsLoaded());
  int ran = 0;
  ads->ShowAds([&] { ++ran; });
  EXPECT_TRUE(ads->m_isAds);
  ads->ShowAds([&] { ran += 100; });  // ignored while showing
  Frames(190);                         // past the 3 s video: reward, then closed
  EXPECT_EQ(panel_.calls, (std::vector<std::string>{"open"}));
  EXPECT_EQ(ran, 0);
  Frames(125);  // past the 2 s wait
  EXPECT_EQ(panel_.calls, (std::vector<std::string>{"open", "close"}));
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(ads->m_isAds);
  Frames(60);
  EXPECT_TRUE(ads->m_rewardAd->IsLoaded());  // a new video was loaded after the close
  EXPECT_EQ(ran, 1);
}

// Outside the lobby no wait panel blocks a second request during the 2-s reward wait: the earned reward
// must survive it. Once the reward is earned the holder stays "showing" until the reward routine ends.
TEST_F(AdsManagerTest, AShowDuringTheRewardWaitKeepsTheEarnedReward) {
  AdsManager* ads = Make();
  ads->Set_WaitPanel(nullptr);
  Frames(60);
  ASSERT_TRUE(ads->m_rewardAd->IsLoaded());
  int ran = 0;
  ads->ShowAds([&] { ++ran; });
  Frames(190);  // reward earned, video closed; the 2-s wait runs
  EXPECT_TRUE(ads->m_isAds) << "the reward routine has not ended";
  Frames(60);   // one second into the wait: the next video has loaded
  ASSERT_TRUE(ads->m_rewardAd->IsLoaded());
  ads->ShowAds([&] { ran += 100; });  // ignored: the earned reward is still on its way
  EXPECT_EQ(ads->m_showAdsSuccessMethod != nullptr, true);
  Frames(65);  // past the wait
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(ads->m_isAds);
  ads->ShowAds([&] { ran += 10; });  // the loaded video is shown now
  EXPECT_TRUE(ads->m_isAds);
  Frames(190 + 125);
  EXPECT_EQ(ran, 11);
  EXPECT_FALSE(ads->m_isAds);
}

TEST_F(AdsManagerTest, ClosedBeforeTheRewardRunsNothingAndLoadsAnew) {
  platform::RewardedAd::Defaults().closeBeforeReward = true;
  AdsManager* ads = Make();
  Frames(60);
  int ran = 0;
  ads->ShowAds([&] { ++ran; });
  Frames(400);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(panel_.calls.empty());
  EXPECT_FALSE(ads->m_isAds);
  EXPECT_TRUE(ads->m_rewardAd->IsLoaded());
}

TEST_F(AdsManagerTest, NotLoadedDropsTheActionAndRequestsANewVideo) {
  platform::RewardedAd::Defaults().failLoad = true;
  AdsManager* ads = Make();
  Frames(60);
  const platform::RewardedAd* failed = ads->m_rewardAd.get();
  int ran = 0;
  ads->ShowAds([&] { ++ran; });
  EXPECT_FALSE(ads->m_isAds);
  EXPECT_NE(ads->m_rewardAd.get(), failed);  // a new video is loading
  platform::RewardedAd::Defaults().failLoad = false;
  ads->ShowAds([&] { ++ran; });  // the second new one loads this time, but not yet
  Frames(400);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(panel_.calls.empty());
}

TEST_F(AdsManagerTest, AVideoThatFailsToShowDoesNotBlockTheNextRequest) {
  platform::RewardedAd::Defaults().failShow = true;
  AdsManager* ads = Make();
  Frames(60);
  int ran = 0;
  ads->ShowAds([&] { ++ran; });
  EXPECT_FALSE(ads->m_isAds);
  EXPECT_FALSE(ads->m_showAdsSuccessMethod);

  platform::RewardedAd::Defaults().failShow = false;
  ads->ShowAds([&] { ++ran; });  // finds the failed video not loaded and asks for a new one
  Frames(60);
  ASSERT_TRUE(ads->m_rewardAd->IsLoaded());
  ads->ShowAds([&] { ++ran; });
  Frames(190 + 125);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(panel_.calls, (std::vector<std::string>{"open", "close"}));
}

}  // namespace
