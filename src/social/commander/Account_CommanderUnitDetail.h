// The ant card of a start card: its pictures, name, population, class, skill, and its cost, HP, attack
// and defences as the lobby's bonus tables (card levels, equipment, rune page) make them; with a change
// button on an extra slot.
#pragma once

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Account_CommanderUnitDetail : public engine::Behaviour {
 public:
  /// The card's numbers as shown, whole and floored.
  struct stStats {
    int nCost = 0;
    int nHp = 0;
    int nAtk = 0;
    int nPhyDef = 0;
    int nMagDef = 0;
  };
  static stStats Get_Stats(int nAntCode);

  void Init(int nAntCode, bool isChange, UtilManager::void_void escapeMethod);
  void Init_SkeletonUI(int nAntCode);
  void OnClick_Close();
  /// Closes, then opens the picker of the slot the card came from.
  void OnClick_Change();
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  int m_nAntCode = -1;
  UtilManager::void_void m_escapeMethod;
  engine::Button* m_changeButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Image* m_cardBgImage = nullptr;
  engine::Image* m_nameBgImage = nullptr;
  engine::Image* m_populationBgImage = nullptr;
  engine::Image* m_unitBgImage = nullptr;
  engine::Image* m_expBgImage = nullptr;
  engine::Image* m_attackTypeImage = nullptr;
  engine::Image* m_classImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_populationText = nullptr;
  engine::Text* m_costText = nullptr;
  engine::Text* m_classText = nullptr;
  engine::Text* m_skillText = nullptr;
  engine::Text* m_hpText = nullptr;
  engine::Text* m_atkText = nullptr;
  engine::Text* m_phyDefText = nullptr;
  engine::Text* m_magDefText = nullptr;
  /// Where the ant's figure stands.
  engine::Object* m_skeletonHolder = nullptr;

 protected:
  void Awake() override;

 private:
  void Set_Texts();
  engine::ObjectRef m_figure;
};
