/*
 * Runs the sound manager against a temporary asset package and a silent audio driver, and checks
 * which calls reached the driver. The fixture writes three small clips and loads them through
 * AssetBundleManager; each test then calls Init before it plays anything. The recorded calls tell
 * a restart from a mere volume change, while the manager's kept clips tell what was loaded and
 * under which key.
 */
#include "core/services/SoundManager.h"

#include "core/services/AssetBundleManager.h"
#include "support/AssetPackageFixture.h"
#include "core/services/BtnClickSoundAddListener.h"
#include "core/services/ToggleSoundAddListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace {

class SoundManagerTest : public hgtest::EngineTest {
 protected:
  // The package file and the chart row naming it are in place before the check and the load,
  // because those two steps work from them. Without the load no packaged clip could be found.
  void SetUp() override {
    EngineTest::SetUp();
    folders_ = std::make_unique<hgtest::TempFolders>();
    hgtest::WritePackage(folders_->Data() + "/Bundle/pack.db", {{"Sound_Lobby", "AudioClip", "lobby"},
                                                                {"Sound_Flip", "AudioClip", "flip"},
                                                                {"Hit", "AudioClip", "hit"}});
    hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0");
    std::string size;
    AssetBundleManager::Instance().Check_AssetBundles(size);
    AssetBundleManager::Instance().Load();
  }
  // The folders go last, so the package file still exists while the engine is torn down.
  void TearDown() override {
    EngineTest::TearDown();
    folders_.reset();
  }
  SoundManager& S() { return SoundManager::Instance(); }
  engine::SilentAudioDriver& D() { return *engine::Audio::Silent(); }
  // Counts the recorded calls that match both kind and clip. The clip is the full asset name:
  // Play_BGM("Lobby") is counted under "Sound_Lobby".
  int Plays(const std::string& clip, const std::string& kind) {
    int n = 0;
    for (const auto& c : D().calls())
      if (c.kind == kind && c.clip == clip) ++n;
    return n;
  }
  std::unique_ptr<hgtest::TempFolders> folders_;
};

TEST_F(SoundManagerTest, StoredSwitchesApplyAndAreNormalised) {
  struct Case {
    int bgm, effect;  // -1: not stored
    bool bgmOn, effectOn;
  };
  // Only a stored 1 or a missing value means on. In the last case the stored 2 reads as off and
  // Init writes it back as 0; in the first case both keys are absent and Init writes 1 for each.
  for (const Case& c : std::vector<Case>{{-1, -1, true, true}, {0, 1, false, true}, {2, 0, false, false}}) {
    engine::Engine::Reset();
    platform::Prefs::UseMemory();
    if (c.bgm >= 0) platform::Prefs::SetInt("BGM", c.bgm);
    if (c.effect >= 0) platform::Prefs::SetInt("EffectSound", c.effect);
    S().Init();
    EXPECT_EQ(S().Get_IsBGM(), c.bgmOn);
    EXPECT_EQ(S().Get_IsEffectSound(), c.effectOn);
    EXPECT_EQ(S().m_audioSource_BGM->volume(), c.bgmOn ? 0.5f : 0.0f);
    EXPECT_EQ(S().m_audioSource_Effect->volume(), c.effectOn ? 1.0f : 0.0f);
    EXPECT_EQ(S().m_audioSource_BGM->minDistance, 499.0f);
    EXPECT_EQ(platform::Prefs::GetInt("BGM", -1), c.bgmOn ? 1 : 0);
    EXPECT_EQ(platform::Prefs::GetInt("EffectSound", -1), c.effectOn ? 1 : 0);
  }
  auto* music = S().m_audioSource_BGM;
  S().Init();  // a second Init keeps the sources
  EXPECT_EQ(S().m_audioSource_BGM, music);
}

TEST_F(SoundManagerTest, MutedMusicKeepsPlayingSilently) {
  S().Init();
  S().Play_BGM("Lobby", true, true);
  ASSERT_EQ(Plays("Sound_Lobby", "Play"), 1);
  EXPECT_TRUE(S().m_audioSource_BGM->isPlaying());
  EXPECT_TRUE(S().m_audioSource_BGM->loop);

  // Switching the music off only sets the source's volume to 0. A stop here would lose the
  // position and need a second Play when the switch comes back on.
  S().Set_IsBGM(false);
  EXPECT_TRUE(S().m_audioSource_BGM->isPlaying());
  EXPECT_EQ(D().calls().back().kind, "SetVolume");
  EXPECT_EQ(D().calls().back().volume, 0.0f);
  S().Set_IsBGM(true);
  EXPECT_EQ(D().calls().back().volume, 0.5f);
  EXPECT_EQ(Plays("Sound_Lobby", "Play"), 1);  // resumed where it was, not restarted
  EXPECT_EQ(D().Count("Stop"), 0);

  S().Stop_BGM();
  EXPECT_FALSE(S().m_audioSource_BGM->isPlaying());
}

TEST_F(SoundManagerTest, KeptClipsLoadOnceAndRememberMisses) {
  S().Init();
  S().Play_BGM("Lobby", true, true);
  AssetBundleManager::Instance().UnLoad();  // from here only kept clips can play
  S().Play_BGM("Lobby", true, true);
  EXPECT_EQ(Plays("Sound_Lobby", "Play"), 2);
  S().Play_BGM("Lobby", true, false);  // without keep: the closed package gives nothing, the music stops
  EXPECT_FALSE(S().m_audioSource_BGM->isPlaying());

  EXPECT_EQ(S().Get_AudioClip("Nope"), nullptr);
  EXPECT_TRUE(S().KeptClips().count("Nope"));  // a miss is kept too
  // The package is closed by now, so this clip can only come from the kept ones: Play_BGM stored
  // it under the short name "Lobby", not "Sound_Lobby".
  EXPECT_NE(S().Get_AudioClip("Lobby"), nullptr);
  EXPECT_EQ(S().Get_AudioClip("Lobby"), S().KeptClips().at("Lobby"));
}

TEST_F(SoundManagerTest, EffectSoundsObeyTheSwitch) {
  S().Init();
  S().Play_EffectSound("Flip", true);
  // The third argument false turns the "Sound_" prefix off, so the asset played is "Hit" itself.
  // The next call does not ask to keep the clip and still plays, which makes two.
  S().Play_EffectSound("Hit", true, false);
  S().Play_EffectSound("Hit", false, false);
  EXPECT_EQ(Plays("Sound_Flip", "PlayOneShot"), 1);
  EXPECT_EQ(Plays("Hit", "PlayOneShot"), 2);
  EXPECT_TRUE(S().KeptClips().count("Sound_Flip"));  // the named effect call keys by the asset name
  EXPECT_TRUE(S().KeptClips().count("Hit"));
  S().Play_ClickSound();
  EXPECT_EQ(Plays("Sounds/Sound_Click", "PlayOneShot"), 1);

  S().Set_IsEffectSound(false);
  // Forgets the plays from above, so the count below covers only calls made with the switch off.
  D().Clear();
  S().Play_EffectSound("Lobby", true);
  S().Play_ClickSound();
  // Get_AudioClip may keep this clip, but under "Lobby", so the check for the key "Sound_Lobby"
  // still speaks for the named effect call alone.
  S().Play_EffectSound(S().Get_AudioClip("Lobby"));
  EXPECT_EQ(D().Count("PlayOneShot"), 0);
  EXPECT_FALSE(S().KeptClips().count("Sound_Lobby"));  // nothing loaded or kept while off
}

TEST_F(SoundManagerTest, ButtonsAndTogglesClick) {
  S().Init();
  auto* b = engine::Object::Create("Button");
  auto* button = b->AddComponent<engine::Button>();
  b->AddComponent<BtnClickSoundAddListener>();
  auto* t = engine::Object::Create("Toggle");
  auto* toggle = t->AddComponent<engine::Toggle>();
  t->AddComponent<ToggleSoundAddListener>();
  Frames(1);  // the listeners are added when first shown

  button->onClick.Invoke();
  EXPECT_EQ(Plays("Sounds/Sound_Click", "PlayOneShot"), 1);
  // A toggle clicks only when it turns on: the count rises to 2 here and stays there when it is
  // turned off.
  toggle->setIsOn(true);
  EXPECT_EQ(Plays("Sounds/Sound_Click", "PlayOneShot"), 2);
  toggle->setIsOn(false);
  EXPECT_EQ(Plays("Sounds/Sound_Click", "PlayOneShot"), 2);
}

}  // namespace
