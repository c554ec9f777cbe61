/*
 * Lets the player inspect a unit by tapping it, previews the coming wave of one side, and sends
 * the camera to that side's front line. A tap is a press and a release that hit the same unit;
 * anything else closes the unit's panel. The preview first counts the wave's monster codes into
 * arrays by index and then fills a reused set of rows from them. Opening it sets the hub's camera
 * and unit info flag to false and registers an escape action; closing sets the flag to true and
 * resets the escape action.
 */
#include "battle/AI_InfoController.h"

#include <limits>
#include <string>

#include "battle/AI_InfoPanel.h"
#include "battle/CameraShake.h"
#include "battle/EnemyInfoContent.h"
#include "battle/GameManager.h"
#include "battle/MoveCamera.h"
#include "core/data/ItemCodeManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LogOnce.h"
#include "physics/Collider2D.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"
#include "units/Barrier_AI.h"
#include "units/CastleController.h"
#include "units/StatsManager.h"

namespace {

constexpr float kFadeSpeed = 3;
using Dir = GameManager::eDirection;
using AIType = GameManager::eAIType;

GameManager* Hub() { return GameManager::Instance(); }

}  // namespace

void AI_InfoController::Awake() { s_instance = this; }

AI_InfoController::~AI_InfoController() {
  // A newer controller may already have taken the place in Awake, and destroying the old one must
  // not clear it.
  if (s_instance == this) s_instance = nullptr;
}

// ---------------- Tap to inspect ----------------

void AI_InfoController::Update() {
  // With two or more fingers down nothing is handled, so a pinch neither opens nor closes a panel.
  if (!m_isCanShowUnitInfo || engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) Touch_Began(touch.position);
  else if (touch.phase == engine::TouchPhase::Ended) Touch_Ended(touch.position);
}

// The unit's body under the point; a unit's sensing circle around it does not count.
engine::Object* AI_InfoController::Hit_Unit(engine::Vec2 screen) const {
  engine::Camera* camera = engine::Camera::main();
  physics::PhysicsWorld* world = physics::PhysicsWorld::Existing();
  if (!camera || !world) return nullptr;
  const engine::Vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Brings the colliders to where their objects are now; otherwise the test could use the
  // positions of the last physics step and miss a moving unit.
  world->SyncTransforms();
  for (physics::Collider2D* collider : world->OverlapPointAll({at.x, at.y}, physics::LayerMask::GetMask({"ANT", "ENEMY"})))
    if (!collider->isTrigger()) return collider->gameObject();
  return nullptr;
}

void AI_InfoController::Touch_Began(engine::Vec2 screen) {
  engine::Object* hit = Hit_Unit(screen);
  // Kept as a reference, not a pointer, since the unit can be destroyed before the finger lifts;
  // live() then gives null and the release counts as a miss.
  if (hit) m_hitColliderObj = hit->ref();
  else Close_Rule();
}

void AI_InfoController::Touch_Ended(engine::Vec2 screen) {
  engine::Object* hit = Hit_Unit(screen);
  engine::Object* began = m_hitColliderObj.live();
  m_hitColliderObj = {};
  // Pressing on one unit and releasing on another opens neither. Testing hit first matters,
  // because two misses are both null and would compare equal.
  AI_Info* unit = hit && hit == began ? hit->GetComponent<AI_Info>() : nullptr;
  AI_Base* ai = unit ? unit->Get_AI() : nullptr;
  if (!ai || !m_aiInfoPanel) {
    Close_Rule();
    return;
  }
  m_aiInfoPanel->Init(ai);
  m_isOpenUnitInfo = true;
}

void AI_InfoController::Close_Rule() {
  if (!m_isOpenUnitInfo) return;
  m_isOpenUnitInfo = false;
  if (m_aiInfoPanel) m_aiInfoPanel->Close();
}

// ---------------- The coming wave ----------------

void AI_InfoController::Count_ComingWave(const GameManager::WaveInfo& enemies, const GameManager::WaveInfo& bosses,
                                         int nDirection) {
  // Cleared before the hub is looked up, so without one the preview shows no monsters instead of
  // the last wave's.
  m_nArrEnemyNum.fill(0);
  m_nArrBossNum.fill(0);
  GameManager* hub = Hub();
  if (!hub) return;
  const int stage = hub->Get_MainStage();
  const Dir side = static_cast<Dir>(nDirection);
  auto count = [&](const GameManager::WaveInfo& lists, auto& counts, auto toIndex, const char* kind) {
    auto it = lists.find(side);
    if (it == lists.end()) return;
    for (const GameManager::stWaveMonsterInfo& entry : it->second) {
      // The index depends on the main stage. A side that lists three monsters of index 2 ends with
      // counts[2] at 3; a code outside the stage's range is logged and skipped, as it has no slot.
      const int index = toIndex(entry.nMonsterCode, stage);
      if (index < 0 || index >= static_cast<int>(counts.size())) {
        engine::LogOnce::Warning("wave preview: {0} code {1} is outside main stage {2}'s range; not shown", kind,
                                 entry.nMonsterCode, stage);
        continue;
      }
      ++counts[static_cast<size_t>(index)];
    }
  };
  count(bosses, m_nArrBossNum, ItemCodeManager::Get_Stage_BossCodeToIndex, "boss");
  count(enemies, m_nArrEnemyNum, ItemCodeManager::Get_Stage_EnemyCodeToIndex, "enemy");
}

void AI_InfoController::OnClick_Open_EnemyInfo(int nDirection) {
  if (GameManager* hub = Hub()) Show_ComingWave(hub->Get_WaveEnemyInfo(), hub->Get_WaveBossInfo(), nDirection);
  if (m_enemyInfoPanel) m_enemyInfoPanel->Alpha_Up(kFadeSpeed);
  if (GameManager* hub = Hub()) hub->Set_CameraAndUnitInfo(false);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_EnemyInfoPanel(); });
}

void AI_InfoController::Show_ComingWave(const GameManager::WaveInfo& enemies, const GameManager::WaveInfo& bosses,
                                        int nDirection) {
  // The rows are made at the first opening and used again afterwards.
  if (m_listEnemyInfoContent.empty() && m_rowMaker)
    for (int i = 0; i < kBossRows + kEnemyRows; ++i)
      if (EnemyInfoContent* row = m_rowMaker(m_enemyInfoContent)) m_listEnemyInfoContent.push_back(row);
  Count_ComingWave(enemies, bosses, nDirection);
  const int stage = Hub() ? Hub()->Get_MainStage() : 0;
  for (size_t i = 0; i < m_listEnemyInfoContent.size(); ++i) {
    EnemyInfoContent* row = m_listEnemyInfoContent[i];
    // Each row is emptied first, because it may still show the previous wave; one whose count is 0
    // then stays empty.
    row->Release();
    const int k = static_cast<int>(i);
    if (k < kBossRows) {
      // With three boss rows, rows 0, 1 and 2 show boss indexes 2, 1 and 0, and row 3 starts the
      // enemies at index 0, which run upwards.
      const int index = kBossRows - 1 - k;  // the highest boss index on top
      if (m_nArrBossNum[static_cast<size_t>(index)] > 0)
        row->Init(AIType::E_BOSS, ItemCodeManager::Get_Stage_BossIndexToCode(index, stage),
                  m_nArrBossNum[static_cast<size_t>(index)]);
    } else {
      const int index = k - kBossRows;
      if (m_nArrEnemyNum[static_cast<size_t>(index)] > 0)
        row->Init(AIType::E_ENEMY, ItemCodeManager::Get_Stage_EnemyIndexToCode(index, stage),
                  m_nArrEnemyNum[static_cast<size_t>(index)]);
    }
  }
}

void AI_InfoController::OnClick_Close_EnemyInfoPanel() {
  if (m_enemyInfoPanel) m_enemyInfoPanel->Direct_Alpha_Down();
  // Closed directly and not through Close_Rule: a panel opened by Open_AI_InfoPanel_Of_Enemy does
  // not set m_isOpenUnitInfo, and Close_Rule would return without closing it.
  if (m_aiInfoPanel) m_aiInfoPanel->Close();
  m_isOpenUnitInfo = false;
  if (GameManager* hub = Hub()) hub->Set_CameraAndUnitInfo(true);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

void AI_InfoController::Open_AI_InfoPanel_Of_Enemy(int eAIType, int nCode) {
  if (!m_aiInfoPanel) return;
  if (eAIType == static_cast<int>(AIType::E_BOSS)) m_aiInfoPanel->Init_Boss(nCode);
  else m_aiInfoPanel->Init_Enemy(nCode);
}

// Asks the stats manager once per code and answers from the map afterwards. Bosses have a map of
// their own, so equal codes do not mix.
engine::Vec2 AI_InfoController::Get_EnemyUIScale(int nCode) {
  auto it = m_dicEnemyUIScale.find(nCode);
  if (it != m_dicEnemyUIScale.end()) return it->second;
  GameManager* hub = Hub();
  const engine::Vec2 scale = hub && hub->m_statsManager ? hub->m_statsManager->Get_EnemyUIScale(nCode) : engine::Vec2{1, 1};
  return m_dicEnemyUIScale[nCode] = scale;
}

engine::Vec2 AI_InfoController::Get_BossUIScale(int nCode) {
  auto it = m_dicBossUIScale.find(nCode);
  if (it != m_dicBossUIScale.end()) return it->second;
  GameManager* hub = Hub();
  const engine::Vec2 scale = hub && hub->m_statsManager ? hub->m_statsManager->Get_BossUIScale(nCode) : engine::Vec2{1, 1};
  return m_dicBossUIScale[nCode] = scale;
}

// ---------------- The front line ----------------

void AI_InfoController::OnClick_FrontLine(int nDirection) {
  GameManager* hub = Hub();
  if (!hub) return;
  if (hub->m_moveCamera && hub->m_moveCamera->Get_CameraShake()) hub->m_moveCamera->Get_CameraShake()->Stop();
  const Dir side = static_cast<Dir>(nDirection);
  const bool left = side == Dir::E_LEFT;
  // Starts at the far end of the range so that the first unit counted replaces it. On the left the
  // smallest x wins (-4, -9 and -6 give -9), on the right the largest.
  float x = left ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  int counted = 0;
  for (const auto& [code, units] : hub->Get_Dictionary_AntAI())
    for (const AI_Info* unit : units) {
      if (!unit || unit->Get_IsPool() || unit->Get_IsDie() || unit->Get_Direction() != side) continue;
      const float at = unit->Get_Bottom_Pos().x;
      x = left ? std::min(x, at) : std::max(x, at);
      ++counted;
    }
  // Without a living unit x still holds that starting extreme and must not reach the camera. The
  // side's barrier stands in, or 0 if it is missing or destroyed.
  if (counted == 0) {
    const Barrier_AI* barrier = hub->m_castleController ? hub->m_castleController->Get_Barrier_AI(side) : nullptr;
    x = barrier && !barrier->Get_IsDie() ? barrier->Get_Bottom_Pos().x : 0;
  }
  m_fFrontLineX = x;
  if (hub->m_moveCamera) hub->m_moveCamera->Move_FixedPos(x);
}
