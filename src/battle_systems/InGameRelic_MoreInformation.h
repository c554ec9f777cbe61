// The detail popup of one equipped relic in battle: grade frame, picture, level, name, its explanation
// with the current values, and its experience towards the next level (or "MAX"). While it is open the
// back key closes it and then goes back to the handler it was opened with.
#pragma once

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

class Relic;
namespace engine {
class Image;
class Text;
}  // namespace engine

class InGameRelic_MoreInformation : public engine::Behaviour {
 public:
  void Open(Relic& _relic, UtilManager::void_void _escapeMethod);
  /// Hands the back key back and hides the popup.
  void OnClick_Confirm();
  bool Get_IsOpen() const;

  engine::Image* m_bgImage = nullptr;
  engine::Image* m_relicImage = nullptr;
  engine::Image* m_progressImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_explanationText = nullptr;
  engine::Text* m_expText = nullptr;

 private:
  UtilManager::void_void m_escapeMethod;
};
