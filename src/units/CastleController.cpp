/*
 * Creates the equipped castle and then stands between it and the rest of the battle. Init must
 * come first: it fills m_castleAI, which the getters and setters below forward to and which they
 * test on each call, so without a castle reads give a default and writes do nothing. Apart from
 * that forwarding, the controller keeps one running value of its own, the castle damage of the
 * current wave, which Clear_Wave judges and resets. The HP bar is redrawn from values the caller
 * passes in, not read from the castle.
 */
#include "units/CastleController.h"

#include <cmath>

#include "battle_systems/InGameRelicController.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "units/AI_Info.h"
#include "units/Barrier_AI.h"
#include "units/Castle_AI.h"

namespace {

constexpr int kCastleSetUpRelic = 104;
// Fired one after the other in this order, not sorted by number.
constexpr int kUntouchedCastleRelics[] = {101, 307, 306, 10, 5, 200, 201};
constexpr engine::Color kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kRed{1, 0, 0, 1};

InGameRelicController* Relics() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_relicController : nullptr;
}

}  // namespace

// ---------------- Set-up and waves ----------------

void CastleController::Init() {
  // The relic's HP bonuses reach the calculator before any castle stat is computed.
  if (InGameRelicController* relics = Relics()) relics->Check_UseRelic(kCastleSetUpRelic, "");
  // Without a player the code is 0, so the template asked for is "Castle_0".
  m_nCastleCode = Player::HasInstance() ? Player::Instance().Get_EquippedCastleCode() : 0;
  const std::string name = "Castle_" + std::to_string(m_nCastleCode);
  engine::Object* object = Create_Castle(name, m_castleSpawnTr);
  AI_Info* info = object ? object->GetComponent<AI_Info>() : nullptr;
  // The cast also gives nullptr when the template carries some other kind of unit, so that case
  // ends in the same error as a missing template.
  m_castleAI = info ? dynamic_cast<Castle_AI*>(info->Get_AI()) : nullptr;
  if (!m_castleAI) {
    engine::Log::Error("the castle template {0} is missing or has no castle: the battle has no castle", name);
    return;
  }
  // The castle stands at the spawn marker, or at the controller's own place when the scene has set
  // no marker.
  const engine::Vec3 at = m_castleSpawnTr ? m_castleSpawnTr->position() : gameObject()->position();
  m_castleAI->Init(0, 0, 0, 0, eDirection::E_NONE, at, 0);
  // The battle screen's castle picture copies the sprite of the castle just created, so it has to
  // wait until the object exists.
  if (m_castleImage && m_castleAI->Get_Sprite()) m_castleImage->sprite = m_castleAI->Get_Sprite()->sprite;
}

engine::Object* CastleController::Create_Castle(const std::string& templateName, engine::Object* parent) {
  auto tpl = AssetBundleManager::Instance().LoadGameObject(templateName);
  return tpl ? tpl->Instantiate(parent) : nullptr;
}

// The count only ever grows by magnitudes, so the test means that not one point of damage was
// added since the last reset. The reset comes after the relics, which can still read the finished
// wave's count while they fire.
void CastleController::Clear_Wave() {
  if (m_fCastleDamage_Wave <= 0)
    if (InGameRelicController* relics = Relics())
      for (int trigger : kUntouchedCastleRelics) relics->Check_UseRelic(trigger, "");
  m_fCastleDamage_Wave = 0;
}

// The sign does not matter: amounts of -30 and 20 add up to 50, and a negative amount cannot
// cancel earlier damage.
void CastleController::Add_CastleDamage_Wave(float damage) { m_fCastleDamage_Wave += std::fabs(damage); }

float CastleController::Check_CastleHpProgress(float initHp, float currHp) {
  // An initial HP of 0 or less counts as an empty bar instead of being divided by.
  const float progress = initHp > 0 ? currHp / initHp : 0;
  // At full HP, or above it, the bar is hidden. Its fill and colour are set all the same, so it
  // does not keep those of an earlier, lower value.
  if (progress >= 1) {
    if (m_castleHpProgressObj && m_castleHpProgressObj->activeSelf()) m_castleHpProgressObj->SetActive(false);
    if (m_castleHpProgressImage) {
      m_castleHpProgressImage->setFillAmount(progress);
      m_castleHpProgressImage->color = kGreen;
    }
    return progress;
  }
  if (m_castleHpProgressObj && !m_castleHpProgressObj->activeSelf()) m_castleHpProgressObj->SetActive(true);
  if (m_castleHpProgressImage) {
    // The limits belong to the lower colour. With 1000 initial HP, 250 is red, 500 is yellow and
    // 800 is green, and exactly 600 is still yellow.
    m_castleHpProgressImage->color = progress <= 0.3f ? kRed : progress <= 0.6f ? kYellow : kGreen;
    m_castleHpProgressImage->setFillAmount(progress);
  }
  if (m_castleHpText)
    m_castleHpText->text = engine::Format("{0} / {1}", static_cast<long long>(std::floor(currHp)),
                                          static_cast<long long>(std::floor(initHp)));
  return progress;
}

// The castle goes first and the barriers follow, left before right; a side that has no barrier is
// skipped.
void CastleController::Reset_Stats() {
  if (!m_castleAI) return;
  m_castleAI->Set_Stats();
  for (eDirection side : {eDirection::E_LEFT, eDirection::E_RIGHT})
    if (Barrier_AI* barrier = Get_Barrier_AI(side)) barrier->Set_Stats();
}

// The result can be nullptr, with no castle or with no barrier on that side, so callers have to
// test it.
Barrier_AI* CastleController::Get_Barrier_AI(eDirection direction) const {
  return m_castleAI ? m_castleAI->Get_Barrier_AI(direction) : nullptr;
}

// ---------------- The castle ----------------

float CastleController::Get_Castle_Init_Hp() const { return m_castleAI ? m_castleAI->Get_Init_Hp() : 0; }
// This getter and those after it answer 0 before Init has run and also after an Init that found no
// castle, so a 0 does not prove that the castle itself has that value.
float CastleController::Get_Castle_Curr_Hp() const { return m_castleAI ? m_castleAI->Get_Curr_Hp() : 0; }
float CastleController::Get_Castle_Init_Atk() const { return m_castleAI ? m_castleAI->Get_Init_Atk() : 0; }
float CastleController::Get_Castle_Curr_Atk() const { return m_castleAI ? m_castleAI->Get_Curr_Atk() : 0; }
float CastleController::Get_Castle_Init_AtkSpd() const { return m_castleAI ? m_castleAI->Get_Init_AtkSpd() : 0; }
float CastleController::Get_Castle_Curr_AtkSpd() const { return m_castleAI ? m_castleAI->Get_Curr_AtkSpd() : 0; }
float CastleController::Get_Castle_Init_AtkRange() const { return m_castleAI ? m_castleAI->Get_Init_AtkRange() : 0; }
float CastleController::Get_Castle_Curr_AtkRange() const { return m_castleAI ? m_castleAI->Get_Curr_AtkRange() : 0; }

float CastleController::Get_Castle_Init_Defense(eDefenseType type) const {
  return m_castleAI ? m_castleAI->Get_Init_Defence(type) : 0;
}

float CastleController::Get_Castle_Curr_Defense(eDefenseType type) const {
  return m_castleAI ? m_castleAI->Get_Curr_Defense(type) : 0;
}

int CastleController::Get_Castle_Init_SplashNum() const { return m_castleAI ? m_castleAI->Get_Init_SplashNum() : 0; }

// Without a castle the answer is false, the same as for a castle that attacks one way.
bool CastleController::Get_IsCastle_AttackOfTwoWay() const {
  return m_castleAI && m_castleAI->Get_IsAttackOfTwoWay();
}

// Callers get a usable place even before the castle exists: the controller's own position, or the
// origin if the controller has no object either.
engine::Vec3 CastleController::Get_Castle_Bottom_Pos() const {
  if (m_castleAI) return m_castleAI->Get_Bottom_Pos();
  return gameObject() ? gameObject()->position() : engine::Vec3{};
}

int CastleController::Get_Castle_SortOrder() const { return m_castleAI ? m_castleAI->Get_SortOrder() : 0; }

// A value set before the castle exists is dropped, not kept for later, and the same holds for the
// setters that follow. Changes must therefore come after Init.
void CastleController::Set_Castle_Init_Hp(float value) {
  if (m_castleAI) m_castleAI->Set_Init_Hp(value);
}
void CastleController::Set_Castle_Init_Atk(float value) {
  if (m_castleAI) m_castleAI->Set_Init_Atk(value);
}
void CastleController::Set_Castle_Init_AtkRange(float value) {
  if (m_castleAI) m_castleAI->Set_Init_AtkRange(value);
}
void CastleController::Set_Castle_Init_Defense(eDefenseType type, float value) {
  if (m_castleAI) m_castleAI->Set_Init_Defense(type, value);
}
void CastleController::Set_Castle_Curr_Atk(float value) {
  if (m_castleAI) m_castleAI->Set_Curr_Atk(value);
}
void CastleController::Set_Castle_Curr_AtkSpd(float value) {
  if (m_castleAI) m_castleAI->Set_Curr_AtkSpd(value);
}
void CastleController::Set_Castle_Curr_AtkRange(float value) {
  if (m_castleAI) m_castleAI->Set_Curr_AtkRange(value);
}
void CastleController::Set_IsCastle_AttackOfTwoWay(bool on) {
  if (m_castleAI) m_castleAI->Set_IsAttackOfTwoWay(on);
}
void CastleController::Set_Castle_Curr_SplashNum(int count) {
  if (m_castleAI) m_castleAI->Set_Curr_SplashNum(count);
}
void CastleController::Set_Castle_IsFoolish(bool on) {
  if (m_castleAI) m_castleAI->Set_IsFoolish(on);
}
void CastleController::Set_Castle_IsReflection(float percent) {
  if (m_castleAI) m_castleAI->Set_IsReflection(percent);
}

// ---------------- The barriers ----------------

float CastleController::Get_Barrier_Init_Hp(eDirection direction) const {
  return m_castleAI ? m_castleAI->Get_Barrier_Init_Hp(direction) : 0;
}

float CastleController::Get_Barrier_Init_Defense(eDirection direction, eDefenseType type) const {
  return m_castleAI ? m_castleAI->Get_Barrier_Init_Defense(direction, type) : 0;
}

// Unlike the castle's position, this one does not fall back to the controller: a missing barrier
// gives the origin, which a caller cannot tell from a real place.
engine::Vec3 CastleController::Get_Barrier_Bottom_Pos(eDirection direction) const {
  const Barrier_AI* barrier = Get_Barrier_AI(direction);
  return barrier ? barrier->Get_Bottom_Pos() : engine::Vec3{};
}

// A sort order of 0 also stands for a missing barrier.
int CastleController::Get_Barrier_SortOrder(eDirection direction) const {
  const Barrier_AI* barrier = Get_Barrier_AI(direction);
  return barrier ? barrier->Get_SortOrder() : 0;
}

void CastleController::Set_Barrier_Init_Hp(eDirection direction, float value) {
  if (m_castleAI) m_castleAI->Set_Barrier_Init_Hp(direction, value);
}
void CastleController::Set_Barrier_Init_Defense(eDirection direction, eDefenseType type, float value) {
  if (m_castleAI) m_castleAI->Set_Barrier_Init_Defense(direction, type, value);
}
void CastleController::Set_Barrier_IsReflection(eDirection direction, float percent) {
  if (m_castleAI) m_castleAI->Set_Barrier_IsReflection(direction, percent);
}
// The last value is an amount of HP, as Barrier_AI's Resurrection takes it, not a percent of the
// initial HP.
void CastleController::Set_Barrier_Resurrection(eDirection direction, float hp) {
  if (m_castleAI) m_castleAI->Set_Barrier_Resurrection(direction, hp);
}
