// A pickable relic in the lists of the relic window's sub-panels (the slot fill panel among them): its
// grade, picture and level, and the picked mark. The relic detail panel owns the pool of them; a tap is
// routed by that panel's mode to the sub-panel that is open.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class Relic;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class RelicDetailObject : public engine::Behaviour {
 public:
  /// Shows the relic under the parent, not picked.
  void Init(const Relic& relic, engine::Object* parent);
  /// Not picked, no relic, hidden: free in the pool.
  void Release();
  /// Flips the picked state; the mark shows exactly while picked.
  void Select();
  bool Get_IsSelect() const { return m_isSelect; }
  bool Get_IsActive() const;
  void Set_SiblingIndex(int nIndex);
  int Get_UUID() const { return m_nUUID; }
  /// The held relic shown, or nullptr.
  Relic* Get_Relic() const;
  /// -1 without a relic.
  int Get_Grade() const;
  int Get_Level() const;
  int Get_Code() const;
  /// The tap, routed by the relic detail panel's mode.
  void OnClick_Select();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_selectImgObj = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Image* m_runeBGImage = nullptr;
  engine::Image* m_runeImage = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;

 private:
  int m_nUUID = -1;
  bool m_isSelect = false;
};
