#include "core/ui/NoticeDemoController.h"

#include <chrono>

#include "core/services/AssetBundleManager.h"
#include "support/AssetPackageFixture.h"
#include "core/services/ClickEffectManager.h"
#include "core/services/GameScenes.h"
#include "core/data/LanguageManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "platform/Download.h"
#include "support/EngineTest.h"

namespace {

class NoticeDemoTest : public hgtest::EngineTest {};

// The default install: the data folder beside the program with the packed assets and the chart that
// points at them with a file address.
TEST_F(NoticeDemoTest, DefaultInstallShowsToastAndDialog) {
  hgtest::TempFolders folders;
  namespace fs = std::filesystem;
  fs::path source = fs::path(HG_SOURCE_DIR) / "data";
  fs::create_directories(fs::path(folders.Res()) / "charts");
  fs::copy_file(source / "LanguagePack.json", fs::path(folders.Res()) / "LanguagePack.json");
  fs::copy_file(source / "charts" / "AssetBundle.json", fs::path(folders.Res()) / "charts" / "AssetBundle.json");
  hgtest::WritePackage(folders.Res() + "/hillguard.assets", hgtest::ShippedAssets());

  game::RegisterGameScenes();
  engine::SceneManager::LoadSceneImmediate("Demo");
  auto* demo = engine::Object::Find("NoticeDemo")->GetComponent<NoticeDemoController>();
  // The download runs on a thread: the test waits on the download itself, bounded, never on a number of
  // frames (in an optimised build 5000 frames went by before the thread had copied the file).
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  ASSERT_TRUE(engine::Engine::RunUntil([&] { return bundle.GetWebRequest() != nullptr; }, 5));
  ASSERT_TRUE(bundle.WaitForDownload(std::chrono::seconds(60)));
  EXPECT_TRUE(bundle.GetWebRequest()->succeeded()) << bundle.GetWebRequest()->error();
  ASSERT_TRUE(engine::Engine::RunUntil([&] { return demo->Get_IsReady(); }, 5));  // the completion's frame
  EXPECT_TRUE(AssetBundleManager::Instance().Get_IsOpen());
  EXPECT_NE(NoticeController::Instance()->m_NoticeObjPrefab, nullptr);  // the package's toast
  EXPECT_NE(ClickEffectManager::Instance().m_effectPrefab, nullptr);
  Frames(2);

  EXPECT_NE(LanguageManager::Get_Text(9003), "#9003");
  ASSERT_TRUE(engine::UI::Click("DemoCanvas/ShowNotice"));
  ASSERT_EQ(NoticeController::Instance()->m_listNoticeObj.size(), 1u);
  EXPECT_EQ(NoticeController::Instance()->m_listNoticeObj[0]->m_sNoticeText->text, LanguageManager::Get_Text(9003));

  ASSERT_TRUE(engine::UI::Click("DemoCanvas/OpenDialog"));
  Frames(1);
  EXPECT_TRUE(NoticeController::Instance()->m_noticePanel->activeSelf());
  EXPECT_FALSE(engine::UI::Click("DemoCanvas/ShowNotice"));  // the dialog covers the buttons
  ASSERT_TRUE(engine::UI::Click("DemoCanvas/NoticePanel/Box/Yes"));
  EXPECT_FALSE(NoticeController::Instance()->m_noticePanel->activeSelf());
  EXPECT_EQ(NoticeController::Instance()->m_listNoticeObj.back()->m_sNoticeText->text, LanguageManager::Get_Text(9007));
}

TEST_F(NoticeDemoTest, WithoutAPackageTheBuiltInViewsServe) {
  hgtest::TempFolders folders;
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(HG_SOURCE_DIR) / "data" / "LanguagePack.json", fs::path(folders.Res()) / "LanguagePack.json");
  game::RegisterGameScenes();
  engine::SceneManager::LoadSceneImmediate("Demo");
  auto* demo = engine::Object::Find("NoticeDemo")->GetComponent<NoticeDemoController>();
  ASSERT_TRUE(engine::Engine::RunUntil([&] { return demo->Get_IsReady(); }, 100));
  Frames(2);
  ASSERT_TRUE(engine::UI::Click("DemoCanvas/OpenDialog"));
  Frames(1);
  ASSERT_TRUE(engine::UI::Click("DemoCanvas/NoticePanel/Box/Cancel"));
  EXPECT_FALSE(NoticeController::Instance()->m_noticePanel->activeSelf());
}

}  // namespace
