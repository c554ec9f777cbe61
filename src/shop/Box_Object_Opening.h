// One unlock slot of the box panel: empty, locked (a slot the player's passes do not open), or holding a
// box that is unlocking (its time left and the open-at-once button) or ready (the open button).
#pragma once

#include <string>

#include "engine/Behaviour.h"

class Box_Base;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Box_Object_Opening : public engine::Behaviour {
 public:
  /// Shows the box of that id (nullptr: the empty view), then the lock of the slot.
  void Init(const Box_Base* box);
  /// Empties the slot.
  void Release();
  void OnClick_Open();
  void OnClick_Open_Immediate();
  void OnClick_MoreInformation();
  void OnClick_Slot_Activate();

  /// Whether a slot of that index shows its lock when empty with these passes held.
  static bool Is_Locked(int nIndex, bool hasSecondPass, bool hasThirdPass);

  /// The box held, or nullptr.
  Box_Base* Get_Box() const;
  int Get_BoxUUID() const { return m_nBoxUUID; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_emptyObj = nullptr;
  engine::Object* m_fullObj = nullptr;
  engine::Image* m_boxImage = nullptr;
  engine::Image* m_typeImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Object* m_lockPanel = nullptr;
  engine::Object* m_timePanelObj = nullptr;
  engine::Text* m_remainTimeText = nullptr;
  engine::Object* m_openBtnObj = nullptr;
  engine::Object* m_openImmediateBtnObj = nullptr;
  engine::Button* m_moreInformationButton = nullptr;
  engine::Button* m_slotActivateButton = nullptr;
  int m_nIndex = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show_Ready(bool isReady);
  void Set_Lock();

  int m_nBoxUUID = -1;
};
