// One storage tile of the box panel: a waiting box's picture, type symbol, level and unlock hours. A tap
// asks to start unlocking it; its information button opens the box information popup.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class Box_Base;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Box_Object : public engine::Behaviour {
 public:
  /// Shows the stored box of that id.
  void Init(const Box_Base& box);
  /// Hides the tile.
  void Release();
  void OnClick_Select();
  void OnClick_MoreInformation();

  /// The box shown, or nullptr when the tile is hidden or the box is gone.
  Box_Base* Get_Box() const;
  int Get_BoxUUID() const { return m_nBoxUUID; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_boxImage = nullptr;
  engine::Image* m_typeImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_unlockTimeText = nullptr;
  engine::Button* m_selectButton = nullptr;
  engine::Button* m_moreInformationButton = nullptr;

 protected:
  void Awake() override;

 private:
  int m_nBoxUUID = -1;
};
