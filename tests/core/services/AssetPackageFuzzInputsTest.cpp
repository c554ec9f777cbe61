// The deep templates kept as fuzz inputs, packed into an asset package and read by its loaders.
#include "core/services/AssetBundleManager.h"

#include "engine/Log.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/FuzzInputs.h"

namespace {

using AssetPackageFuzzInputsTest = hgtest::EngineTest;

// The inputs are packed beside one plain template, and both loaders must refuse each input without
// spoiling the package for the rest.
TEST_F(AssetPackageFuzzInputsTest, DeepTemplatesInAPackageAreRefusedAndTheOthersLoad) {
  hgtest::TempFolders folders;
  auto inputs = hgtest::FuzzInputs("template");
  // An empty set would leave the loops below with nothing to refuse, so the test stops here.
  ASSERT_FALSE(inputs.empty());
  std::vector<hgtest::PackedAsset> assets = {{"Good", "GameObject", R"({"name":"Good"})"}};
  for (const auto& input : inputs) {
    // The same text goes in twice under one name, once per kind, so that each loader meets it
    // through its own entry.
    assets.push_back({input.name, AssetBundleManager::kKindGameObject, input.text});
    assets.push_back({input.name, AssetBundleManager::kKindAnimator, input.text});
  }
  hgtest::WritePackage(folders.Data() + "/Bundle/pack.db", assets);
  hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0");
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  std::string size;
  bundle.Check_AssetBundles(size);
  bundle.Load();
  ASSERT_TRUE(bundle.Get_IsOpen());
  // Cleared after the package is opened, so the message looked for below can only come from the
  // loader calls in the loop.
  engine::Log::ClearCaptured();
  for (const auto& input : inputs) {
    EXPECT_EQ(bundle.LoadGameObject(input.name), nullptr) << input.name;
    EXPECT_EQ(bundle.Load_AnimatorController(input.name), nullptr) << input.name;
  }
  EXPECT_TRUE(engine::Log::CapturedContains("nested deeper than"));
  EXPECT_NE(bundle.LoadGameObject("Good"), nullptr);
}

}  // namespace
