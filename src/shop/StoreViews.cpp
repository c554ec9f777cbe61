/*
 * Looks up template parts by path and logs each miss, returning a bool so callers can chain
 * lookups with && and stop at the first missing part.
 */
#include "shop/StoreViews.h"

#include "engine/Log.h"

namespace store_views {

void Report_Missing(engine::Object* root, const std::string& path) {
  engine::Log::Error("store template {0}: no part {1}", root ? root->name() : "(none)", path);
}

bool Find(engine::Object* root, const std::string& path, engine::Object*& out) {
  out = root ? root->FindChild(path) : nullptr;
  if (!out) Report_Missing(root, path);
  return out != nullptr;
}

bool OnClick(engine::Object* root, const std::string& path, std::function<void()> handler) {
  engine::Button* button = nullptr;
  // A miss is already logged by Find.
  if (!Find(root, path, button)) return false;
  button->onClick.AddListener(std::move(handler));
  return true;
}

}  // namespace store_views
