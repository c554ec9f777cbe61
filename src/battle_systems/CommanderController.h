// The commander choice that opens every stage battle: the tiles of the commanders, the OK step with its
// result tile, the deck built from the chosen commander's chart cards and the player's start cards, the
// unique characteristics the rest of the battle asks about, the stage title, and the battle opening in
// its fixed order. The commander's two skills live on their two buttons, which it builds and updates.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

class CanvasGroupController;
class CommandPanel;
class CommanderSkillButton;
class CommanderDetailPanel;
class GameManager;
namespace engine {
class Image;
class Object;
class ObjectTemplate;
class Text;
}  // namespace engine

class CommanderController : public engine::Behaviour {
 public:
  static constexpr float kListFadeSpeed = 1.5f;
  static constexpr float kTitleFadeSpeed = 3;
  static constexpr float kResultWait = 0.5f;  // seconds of the result tile's move, also the wait before the build
  static constexpr float kTitleWait = 2;
  static constexpr float kResultScale = 1.2f;
  static constexpr int kOpeningJellyPiece = 30;

  /// Builds the choice screen: one tile per commander code, commander 0 preselected.
  virtual void Init();
  /// Records the choice and greys every other tile.
  void OnClick_SelectCommander(int _nCommanderCode);
  void OnClick_CommanderSelect_Ok();
  void Complete_CommanderPanel();
  void Init_CommanderAnt();
  void Init_Commander_Unique_Characteristic();
  void OnClick_SelectCommander_Result_Comfirm();
  void Complete_CommanderSelectPanel_AlphaDown();
  void Open_Commander_Detail(int code);

  /// Builds both skill buttons from the chosen commander and its chart.
  virtual void Init_CommanderSkill();
  /// Uses a passive skill of the chosen commander, when that skill is passive.
  virtual void Use_Commander_Passive_Skill(int _nCommanderCode, int _nIndex);
  /// The per-frame update of both skills once they are built.
  virtual void Update_Skill();

  virtual bool Check_Commander_Unique_Characteristic(int _nCommanderCode, int _nLevel) const;
  int Get_CommanderCode() const { return m_nSelectCommander; }
  /// Whether the OK button takes presses: only while the selected commander is owned.
  bool Get_IsOkEnabled() const;
  const nlohmann::json* Get_CommanderChart() const { return m_jd_Commander; }
  const std::vector<CommandPanel*>& Get_Panels() const { return m_listCommnadPanel; }
  bool Get_IsUpdateCommanderSkill() const { return m_isUpdateCommaderSkill; }

  /// The chosen commander code; starts at 0, the preselected choice.
  int m_nSelectCommander = 0;

  // Scene layout, set by whoever builds the choice screen (CommanderScreen).
  engine::Object* m_commandPanelParent = nullptr;
  engine::Object* m_spaceTile = nullptr;
  engine::Object* m_resultTile = nullptr;
  engine::Image* m_resultImage = nullptr;
  CanvasGroupController* m_commanderSelectPanel = nullptr;
  CanvasGroupController* m_commandListPanel = nullptr;
  CanvasGroupController* m_resultPanel = nullptr;
  CanvasGroupController* m_stageTitlePanel = nullptr;
  engine::Object* m_okBtnObj = nullptr;
  engine::Object* m_confirmBtnObj = nullptr;
  engine::Text* m_stageNumText = nullptr;
  engine::Text* m_stageNameText = nullptr;
  /// Makes one tile under the tile container.
  std::function<CommandPanel*(engine::Object* parent)> m_tileFactory;
  CommanderDetailPanel* m_commanderDetailPanel = nullptr;
  /// The skill buttons of skill index 0 and 1, set by whoever builds the battle screen.
  std::array<CommanderSkillButton*, 2> m_arrSkillBtn{};

 protected:
  void Update() override;

 private:
  GameManager* Hub() const;
  engine::Routine Co_Complete_SelectResultPanel();
  engine::Routine Co_StartStage();
  void Refresh_OkButton();

  std::vector<CommandPanel*> m_listCommnadPanel;
  const nlohmann::json* m_jd_Commander = nullptr;
  std::optional<std::map<int, bool>> m_dicUniqueCharacteristic;
  bool m_isUpdateCommaderSkill = false;
  bool m_isOkPressed = false;
};
