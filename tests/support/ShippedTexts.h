// The shipped text table, shown in English, so toasts and labels read as a player sees them.
#pragma once

#include <string>

#include "core/data/LanguageManager.h"
#include "platform/Resources.h"

namespace hgtest {

inline void UseShippedTexts() {
  platform::Resources::SetRoot(std::string(HG_SOURCE_DIR) + "/data");
  LanguageManager::Set_LanguageCode(1);
  LanguageManager::Instance().Load_LanguagePack();
}

}  // namespace hgtest
