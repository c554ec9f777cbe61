// Three aids of the battle screen: a tap on a unit opens its information panel; a button per side
// previews the enemies and bosses of the coming wave on that side; a button per side moves the camera
// to that side's front line.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector.h"

class AI_InfoPanel;
class CanvasGroupController;
class EnemyInfoContent;

class AI_InfoController : public engine::Behaviour {
 public:
  using RowMaker = std::function<EnemyInfoContent*(engine::Object* parent)>;
  static constexpr int kBossRows = 6;
  static constexpr int kEnemyRows = 10;

  static AI_InfoController* Instance() { return s_instance; }
  ~AI_InfoController() override;

  void OnClick_Open_EnemyInfo(int nDirection);
  /// Fills the preview's rows from these lists of the coming wave for one side; the panel's opening does
  /// it with the hub's lists.
  void Show_ComingWave(const GameManager::WaveInfo& enemies, const GameManager::WaveInfo& bosses, int nDirection);
  void OnClick_FrontLine(int nDirection);
  void OnClick_Close_EnemyInfoPanel();
  void Open_AI_InfoPanel_Of_Enemy(int eAIType, int nCode);
  void Set_IsCanShowUnitInfo(bool is) { m_isCanShowUnitInfo = is; }
  bool Get_IsCanShowUnitInfo() const { return m_isCanShowUnitInfo; }
  engine::Vec2 Get_EnemyUIScale(int nCode);
  engine::Vec2 Get_BossUIScale(int nCode);

  const std::vector<EnemyInfoContent*>& Get_Rows() const { return m_listEnemyInfoContent; }
  /// The x the camera was last sent to by a front-line button.
  float Get_FrontLineX() const { return m_fFrontLineX; }

  // Scene layout, set by whoever builds the screen.
  AI_InfoPanel* m_aiInfoPanel = nullptr;
  CanvasGroupController* m_enemyInfoPanel = nullptr;
  engine::Object* m_enemyInfoContent = nullptr;
  RowMaker m_rowMaker;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Touch_Began(engine::Vec2 screen);
  void Touch_Ended(engine::Vec2 screen);
  void Close_Rule();
  engine::Object* Hit_Unit(engine::Vec2 screen) const;
  void Count_ComingWave(const GameManager::WaveInfo& enemies, const GameManager::WaveInfo& bosses, int nDirection);

  static inline AI_InfoController* s_instance = nullptr;
  bool m_isCanShowUnitInfo = true;
  bool m_isOpenUnitInfo = false;
  engine::ObjectRef m_hitColliderObj;
  std::vector<EnemyInfoContent*> m_listEnemyInfoContent;
  std::array<int, kEnemyRows> m_nArrEnemyNum{};
  std::array<int, kBossRows> m_nArrBossNum{};
  std::map<int, engine::Vec2> m_dicEnemyUIScale;
  std::map<int, engine::Vec2> m_dicBossUIScale;
  float m_fFrontLineX = 0;
};
