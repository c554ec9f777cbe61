/*
 * Implements the toast and template helpers; toasts by code resolve to text first and share one
 * path.
 */
#include "shop/ShopUi.h"

#include "core/data/LanguageManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/ui/NoticeController.h"

namespace shop_ui {

void Toast(const std::string& text) {
  if (text.empty()) return;
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(text);
}

void Toast(int textCode) { Toast(LanguageManager::Get_Text(textCode)); }

bool ReadTemplate(const nlohmann::json& value, std::shared_ptr<const engine::ObjectTemplate>& out) {
  std::string name;
  if (!engine::prop::Read(value, name)) return false;
  // The output is overwritten even when loading fails, leaving it null along with the false
  // result.
  out = AssetBundleManager::Instance().LoadGameObject(name);
  return out != nullptr;
}

}  // namespace shop_ui
