/*
 * Picks one of the player's ants, builds its figure and lets it wander between two limits. Init
 * sets everything up and starts a coroutine that redraws the status at random intervals, while
 * Update moves the figure each frame. The two meet only in m_eStatus: the coroutine's draw writes
 * it and Update reads it.
 */
#include "lobby/root/Lobby_Ant.h"

#include <vector>

#include "battle/UnitSkeletons.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Time.h"

namespace {

constexpr float kWalkTimeScale = 1.5f;

}  // namespace

int Lobby_Ant::Pick_OwnedAnt() {
  std::vector<int> owned;
  const int rows = ChartCell::RowCount(ChartManager::Instance().GetChart("Ant_Info"));
  // Chart rows are turned into item codes before the ownership test, so the list holds codes, not
  // row numbers. With three owned ants the draw below is Range(0, 3), whose upper end is left out,
  // giving index 0, 1 or 2.
  for (int i = 0; i < rows; ++i) {
    const int code = ItemCodeManager::Get_Ant_IndexToCode(i);
    if (Player::Instance().IsPossessionAnt(code)) owned.push_back(code);
  }
  if (owned.empty()) return -1;
  return owned[engine::Random::Range(0, static_cast<int>(owned.size()))];
}

void Lobby_Ant::Init(GameManager::eDirection eDirection, float fLimitLeft, float fLimitRight) {
  m_eDirection = eDirection;
  m_fLimit_Left = fLimitLeft;
  m_fLimit_Right = fLimitRight;
  m_fMoveSpeed = engine::Random::Range(0.8f, 1.0f);
  m_nAntCode = Pick_OwnedAnt();
  if (m_nAntCode < 0) {
    // Idle keeps Update from moving an object that has no ant.
    m_eStatus = eStatus::E_IDLE;
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The order matters: Refresh_Status plays its animation on the figure made here, and it draws
  // the wait that Co_Status reads as soon as it starts.
  Create_Figure();
  Refresh_Status();
  // A second Init would otherwise leave two loops drawing statuses for the same ant.
  if (m_statusRoutine) StopCoroutine(m_statusRoutine);
  m_statusRoutine = StartCoroutine(Co_Status());
  Face(m_eDirection);
}

void Lobby_Ant::Create_Figure() {
  const std::string name = "Ant_" + std::to_string(m_nAntCode);
  Register_UnitSkeleton(name);
  auto tpl = AssetBundleManager::Instance().LoadGameObject("UI_Ant");
  engine::Object* figure = tpl ? tpl->Instantiate(m_skeletonUIPos ? m_skeletonUIPos : gameObject()) : nullptr;
  m_skeletonAnimation = figure ? figure->GetComponent<engine::SkeletonAnimation>() : nullptr;
  if (!m_skeletonAnimation) return;
  // The data name has to be in place before Initialize, since the skeleton data read next belongs
  // to it.
  m_skeletonAnimation->skeletonDataName = name + "_SkeletonData";
  m_skeletonAnimation->Initialize(true);
  const engine::SkeletonData* data = m_skeletonAnimation->skeleton().data();
  if (data) {
    const int weaponGrade = Player::Instance().Get_Ant_EquipWeaponGrade(m_nAntCode);
    // The look is put together from a fixed level part and a weapon part chosen by grade: grade 3
    // asks for "Weapon/Weapon_3". A part the data does not have is left out.
    engine::Skin skin("Custom Skin");
    for (const std::string& part : {std::string("Level/Level_1"), "Weapon/Weapon_" + std::to_string(weaponGrade)})
      if (const engine::SkinData* found = data->FindSkin(part)) skin.AddSkin(found);
    m_skeletonAnimation->skeleton().SetSkin(std::move(skin));
  }
  const float scale = ItemCodeManager::Get_Ant_UI_Scale(m_nAntCode);
  figure->localScale = {scale, scale, scale};
}

void Lobby_Ant::Refresh_Status() {
  m_fStatusElapsedTime = engine::Random::Range(3.0f, 6.0f);
  // An even draw, so the same status can come up twice running. It is drawn even without a figure;
  // only the animation is skipped then.
  m_eStatus = engine::Random::Range(0, 2) == 0 ? eStatus::E_IDLE : eStatus::E_MOVE;
  if (!m_skeletonAnimation) return;
  const bool walk = m_eStatus == eStatus::E_MOVE;
  if (auto entry = m_skeletonAnimation->state().SetAnimation(0, walk ? "Walk" : "Idle", true))
    entry->timeScale = walk ? kWalkTimeScale : 1.0f;
}

engine::Routine Lobby_Ant::Co_Status() {
  while (true) {
    co_await engine::WaitSeconds(m_fStatusElapsedTime);
    Refresh_Status();
  }
}

void Lobby_Ant::Face(GameManager::eDirection eDirection) {
  m_eDirection = eDirection;
  engine::Vec3 euler = gameObject()->localEulerAngles;
  // Left is a half turn about y, so the figure is expected to look right when unturned.
  euler.y = eDirection == GameManager::eDirection::E_LEFT ? 180.0f : 0.0f;
  gameObject()->localEulerAngles = euler;
}

void Lobby_Ant::Update() {
  if (m_eStatus != eStatus::E_MOVE) return;
  const float way = m_eDirection == GameManager::eDirection::E_LEFT ? -1.0f : 1.0f;
  engine::Vec3 at = gameObject()->position();
  at.x += way * m_fMoveSpeed * engine::Time::deltaTime();
  gameObject()->setPosition(at);
  // Only the limit ahead is tested. An ant that has stepped slightly past it turns once and walks
  // back, instead of flipping on every frame it is still outside.
  if (m_eDirection == GameManager::eDirection::E_RIGHT && at.x >= m_fLimit_Right) Face(GameManager::eDirection::E_LEFT);
  else if (m_eDirection == GameManager::eDirection::E_LEFT && at.x <= m_fLimit_Left) Face(GameManager::eDirection::E_RIGHT);
}

bool Lobby_Ant::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_skeletonUIPos") return engine::prop::ReadRef(value, m_skeletonUIPos);
  return Behaviour::SetProperty(name, value);
}
