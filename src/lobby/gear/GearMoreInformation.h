// The information card of one gear item, shared by the three families: its grade, picture, level and
// name, and its experience toward the next level as a bar and a text, or "MAX" at the top level. It
// fades in above the lobby, takes the back key and gives it back to whoever opened it.
#pragma once

#include <string>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

class CanvasGroupController;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GearMoreInformation : public engine::Behaviour {
 public:
  /// "{0} / {1} ({2}%)" with the experience, the need and the share in tenths of a percent, or "MAX" from
  /// the top level on.
  static std::string Exp_Text(int exp, int need, int level, int maxLevel);
  /// The bar's share: experience over need, full from the top level on.
  static float Exp_Fill(int exp, int need, int level, int maxLevel);

  /// Hands the back key back to the opener's action and hides the card at once.
  virtual void OnClick_Confirm();
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_bgImage = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Image* m_progressImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_expText = nullptr;
  engine::Button* m_confirmButton = nullptr;

 protected:
  void Awake() override;
  /// The parts every family shows, then the card fades in with the back key on its confirm.
  void Show(int grade, const std::string& picture, int level, const std::string& name, int exp, int need,
            int maxLevel, UtilManager::void_void escapeMethod);

  void Raise();

  CanvasGroupController* m_cgc = nullptr;
  UtilManager::void_void m_escapeMethod;
};
