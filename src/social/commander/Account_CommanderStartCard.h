// One start-card slot of the commander detail: the six base slots show the commander's base deck (each
// ant twice), the ten extra slots the player's own choices, each unlocking at a commander level.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class Account_CommanderDetail;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Account_CommanderStartCard : public engine::Behaviour {
 public:
  static constexpr int kLockedSlotText = 545;

  /// `deck` is row 0's "Card" text of the commander's chart.
  void Init(int nIndex, int nCommander, const std::string& deck);
  /// A filled slot shows its ant's card, an empty unlocked extra slot opens the picker; a locked one
  /// says its unlock level.
  void OnClick_Open_Detail();
  int Get_AntCode() const { return m_nAntCode; }
  int Get_Index() const { return m_nIndex; }
  bool Get_IsBase() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  Account_CommanderDetail* m_detail = nullptr;
  int m_nIndex = 0;
  int m_nCommander = 0;
  int m_nAntCode = -1;
  engine::Image* m_bgImage = nullptr;
  engine::Image* m_antImage = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Object* m_basicTxtObj = nullptr;
  engine::Object* m_equipObj = nullptr;
  engine::Object* m_unequipObj = nullptr;
  engine::Object* m_lockPanel = nullptr;
  engine::Button* m_button = nullptr;

 protected:
  void Awake() override;

 private:
  void Show_Card(int nAntCode, const char* count, bool isBase);
  void Show_Empty(bool isLocked);
};
