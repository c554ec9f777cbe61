#include "app/PackageTextures.h"

#include "app/TextureCache.h"
#include "core/services/AssetBundleManager.h"

namespace app {

void PackageTextures::UseAsSource() {
  if (TextureCache::HasImageSource()) return;
  TextureCache::SetImageSource([](const std::string& name) -> AssetBundleManager::Bytes {
    return AssetBundleManager::HasInstance() ? AssetBundleManager::Instance().LoadSpriteAsset(name) : nullptr;
  });
}

void PackageTextures::Follow() {
  const bool has = AssetBundleManager::HasInstance();
  // Sprites come from the package once it is open; what was looked up before is looked up again.
  const bool open = has && AssetBundleManager::Instance().Get_IsOpen();
  if (open != open_) {
    open_ = open;
    TextureCache::Invalidate();
  }
  // The game let go of what the scene before used: the textures the coming frame does not draw go too.
  const int releases = has ? AssetBundleManager::Instance().Get_ReleaseCount() : 0;
  if (releases != releases_) {
    releases_ = releases;
    TextureCache::ReleaseUnused();
  }
}

}  // namespace app
