#include "core/ui/NoticeController.h"

#include "core/services/AssetBundleManager.h"
#include "support/AssetPackageFixture.h"

#include "core/services/ServiceBehaviours.h"
#include "engine/Input.h"
#include "engine/ui/UI.h"
#include "platform/Prefs.h"
#include "support/EngineTest.h"

namespace {

class NoticeControllerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Prefs::UseMemory();
    RegisterServiceBehaviours();
    canvas_ = engine::UI::CreateCanvas("Canvas");
    notices_ = engine::Object::Create("NoticeController")->AddComponent<NoticeController>();
    notices_->BuildDefaultViews(canvas_);
    Frames(1, kStep);
  }
  static constexpr float kStep = 0.02f;
  float LocalY(int index) { return notices_->m_listNoticeObj[static_cast<size_t>(index)]->gameObject()->localPosition.y; }
  bool Shown(int index) { return notices_->m_listNoticeObj[static_cast<size_t>(index)]->gameObject()->activeSelf(); }
  CanvasGroupController* Fader(int index) {
    return notices_->m_listNoticeObj[static_cast<size_t>(index)]->m_canvasGroupController;
  }
  engine::Object* canvas_ = nullptr;
  NoticeController* notices_ = nullptr;
};

TEST_F(NoticeControllerTest, ToastsStackAndTheFourthPushesTheFirstOut) {
  notices_->Set_Notice("a");
  notices_->Set_Notice("b");
  notices_->Set_Notice("c");
  Frames(10, kStep);
  ASSERT_EQ(notices_->m_listNoticeObj.size(), 3u);
  EXPECT_EQ(notices_->m_nEnableNotice, 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(i));
  EXPECT_FLOAT_EQ(LocalY(0), 66);
  EXPECT_FLOAT_EQ(LocalY(1), 33);
  EXPECT_FLOAT_EQ(LocalY(2), 0);  // the newest at the spawn point
  EXPECT_EQ(notices_->m_listNoticeObj[2]->m_sNoticeText->text, "c");

  notices_->Set_Notice("d");
  Frames(10, kStep);
  ASSERT_EQ(notices_->m_listNoticeObj.size(), 4u);  // a new object for the fourth text
  EXPECT_TRUE(Fader(0)->Get_IsAlphaDown());
  EXPECT_FLOAT_EQ(LocalY(1), 66);
  EXPECT_FLOAT_EQ(LocalY(3), 0);
  Frames(30, kStep);
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(notices_->m_nEnableNotice, 3);
}

// At the limit the oldest toast in use makes room, never the free toast just taken again nor the newest
// one; so no more than the limit stay shown once the fades end.
TEST_F(NoticeControllerTest, AtTheLimitTheOldestToastInUseMakesRoom) {
  auto Text = [&](size_t i) { return notices_->m_listNoticeObj[i]->m_sNoticeText->text; };
  auto FadingTexts = [&] {
    std::vector<std::string> fading;
    for (NoticeObject* notice : notices_->m_listNoticeObj)
      if (!notice->Get_IsPool() && notice->m_canvasGroupController->Get_IsAlphaDown())
        fading.push_back(notice->m_sNoticeText->text);
    return fading;
  };
  for (const char* text : {"a", "b", "c", "d"}) notices_->Set_Notice(text);
  Frames(30, kStep);  // "a" has faded out and is free again
  ASSERT_EQ(notices_->m_listNoticeObj.size(), 4u);
  ASSERT_TRUE(notices_->m_listNoticeObj[0]->Get_IsPool());
  ASSERT_EQ(notices_->m_nEnableNotice, 3);

  notices_->Set_Notice("e");  // takes the free first toast of the list
  EXPECT_EQ(notices_->m_listNoticeObj.size(), 4u);
  EXPECT_EQ(Text(0), "e");
  EXPECT_FALSE(notices_->m_listNoticeObj[0]->m_canvasGroupController->Get_IsAlphaDown());
  EXPECT_EQ(FadingTexts(), std::vector<std::string>{"b"});
  Frames(30, kStep);
  EXPECT_EQ(notices_->m_nEnableNotice, 3);
  EXPECT_TRUE(Shown(0));  // "e" is still shown

  notices_->Set_Notice("f");  // "b"'s toast is free again, the second of the list; "c" is now the oldest
  EXPECT_EQ(FadingTexts(), std::vector<std::string>{"c"});
  Frames(30, kStep);
  EXPECT_EQ(notices_->m_nEnableNotice, 3);
  int shown = 0;
  for (NoticeObject* notice : notices_->m_listNoticeObj) shown += notice->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);

  // A burst: every toast already fading out is left to finish, and the count falls back to the limit.
  for (int i = 0; i < 6; ++i) notices_->Set_Notice("g");
  Frames(30, kStep);
  EXPECT_LE(notices_->m_nEnableNotice, 3);
}

TEST_F(NoticeControllerTest, ToastFadesInThenOutAfterItsLife) {
  notices_->Set_Notice("hello");
  Frames(18, kStep);  // a third of a second, and the frame in which the new toast starts
  EXPECT_FLOAT_EQ(Fader(0)->Group()->alpha, 1);
  Frames(78, kStep);  // 1.92 s
  EXPECT_FALSE(Fader(0)->Get_IsAlphaDown());
  Frames(6, kStep);  // 2.04 s
  EXPECT_TRUE(Fader(0)->Get_IsAlphaDown());
  Frames(21, kStep);  // 2.46 s
  EXPECT_TRUE(Shown(0));
  Frames(4, kStep);  // 2.54 s
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(notices_->m_nEnableNotice, 0);
  EXPECT_TRUE(notices_->m_listNoticeObj[0]->Get_IsPool());

  notices_->Set_Notice("again");
  EXPECT_EQ(notices_->m_listNoticeObj.size(), 1u);  // the free toast is reused
  EXPECT_FLOAT_EQ(LocalY(0), 0);
}

TEST_F(NoticeControllerTest, EveryHidingPathGivesTheCountBack) {
  notices_->Set_Notice("a");
  notices_->Set_Notice("b");
  Frames(5, kStep);
  notices_->m_listNoticeObj[0]->Release_Direct();
  EXPECT_EQ(notices_->m_nEnableNotice, 1);
  notices_->m_listNoticeObj[1]->Release();
  Frames(5, kStep);
  notices_->m_listNoticeObj[1]->gameObject()->SetActive(false);  // switched off mid fade-out
  EXPECT_EQ(notices_->m_nEnableNotice, 0);

  // The spawn point switched off and on again: the toasts it hid are free, and they stay hidden
  // instead of standing on screen uncounted.
  notices_->Set_Notice("c");
  Frames(5, kStep);
  notices_->m_spawnPos->SetActive(false);
  EXPECT_EQ(notices_->m_nEnableNotice, 0);
  notices_->m_spawnPos->SetActive(true);
  Frames(200, kStep);
  for (size_t i = 0; i < notices_->m_listNoticeObj.size(); ++i) {
    EXPECT_TRUE(notices_->m_listNoticeObj[i]->Get_IsPool()) << i;
    EXPECT_FALSE(Shown(static_cast<int>(i))) << i;
  }

  // Bursts never leave the count stuck at the limit, so the list stops growing.
  for (int burst = 0; burst < 20; ++burst) {
    for (int i = 0; i < 5; ++i) notices_->Set_Notice("x");
    Frames(150, kStep);
    EXPECT_EQ(notices_->m_nEnableNotice, 0) << burst;
  }
  EXPECT_LE(notices_->m_listNoticeObj.size(), 8u);
}

TEST_F(NoticeControllerTest, DialogTakesTheBackKeyAndHandsItToCancel) {
  auto& util = UtilManager::Instance();
  int base = 0, cancels = 0, yeses = 0;
  util.Set_FinalEscape(UtilManager::void_void([&] { ++base; }));
  UtilManager::void_void cancel([&] { ++cancels; });
  notices_->Open_NoticePanel("Quit?", UtilManager::void_void([&] { ++yeses; }), cancel);
  EXPECT_TRUE(notices_->m_noticePanel->activeSelf());
  EXPECT_EQ(notices_->m_noticePanelNoticeText->text, "Quit?");

  engine::Input::InjectKeyDown(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_FALSE(notices_->m_noticePanel->activeSelf());
  EXPECT_EQ(cancels, 0);
  EXPECT_TRUE(util.OnCurrEscape == cancel);
  engine::Input::InjectKeyDown(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(yeses, 0);

  notices_->Open_NoticePanel("Go?", UtilManager::void_void([&] { ++yeses; }), cancel);
  Frames(1);
  ASSERT_TRUE(engine::UI::Click("Canvas/NoticePanel/Box/Yes"));
  EXPECT_EQ(yeses, 1);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(notices_->m_noticePanel->activeSelf());

  notices_->Open_NoticePanel("Nothing", nullptr, nullptr);
  notices_->OnClick_Yes();  // no yes handler: only closes
  EXPECT_FALSE(notices_->m_noticePanel->activeSelf());
  EXPECT_EQ(yeses, 1);
  EXPECT_FALSE(util.OnCurrEscape);
}

TEST_F(NoticeControllerTest, ShippedTemplatesServeToastsAndTheDialog) {
  hgtest::TempFolders folders;
  hgtest::WritePackage(folders.Data() + "/Bundle/pack.db", hgtest::ShippedAssets());
  hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0");
  std::string size;
  AssetBundleManager::Instance().Check_AssetBundles(size);
  AssetBundleManager::Instance().Load();
  auto* canvas = engine::UI::CreateCanvas("Packaged");
  auto* notices = engine::Object::Create("Notices")->AddComponent<NoticeController>();
  notices->BuildDefaultViews(canvas);
  ASSERT_NE(notices->m_NoticeObjPrefab, nullptr);
  notices->Set_Notice("from the package");
  EXPECT_EQ(notices->m_listNoticeObj[0]->m_sNoticeText->text, "from the package");
  EXPECT_NE(notices->m_listNoticeObj[0]->gameObject()->GetComponent<CanvasGroupController>(), nullptr);

  int yeses = 0;
  notices->Open_NoticePanel("Sure?", UtilManager::void_void([&] { ++yeses; }), nullptr);
  Frames(2);
  EXPECT_TRUE(engine::UI::Click("Packaged/NoticePanel/Box/Yes"));
  EXPECT_EQ(yeses, 1);
  EXPECT_FALSE(notices->m_noticePanel->activeSelf());
}

}  // namespace
