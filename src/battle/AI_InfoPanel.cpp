/*
 * Fills one panel from either of two sources. Init takes a unit on the field and keeps it in m_ai,
 * so Update_Stats can write its numbers again on each Update. Init_Enemy and Init_Boss take a
 * code, write the numbers from StatsManager once and leave m_ai null, which turns that refresh
 * off. All three hide the pictures before showing those of their own kind, then fade the panel in
 * through Open; Close drops the unit and hides the panel at once.
 */
#include "battle/AI_InfoPanel.h"

#include <cmath>
#include <string>

#include "battle/AI_InfoController.h"
#include "battle/EnemyFigure.h"
#include "battle/GameManager.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/ItemCodeManagerDetail.h"
#include "core/player/Player.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/card/CardFigure.h"
#include "units/AI_Base.h"
#include "units/StatsManager.h"

namespace {

constexpr float kFadeSpeed = 3;
using Class = AI_Base::eClassType;
using Def = AI_Base::eDefenseType;
using Atk = AI_Base::eAttackType;

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

void Show(engine::Image* image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

std::string Stat(float value) { return itemcode_detail::DecimalText(value, 3); }

// Both numbers are rounded down, so 99.7 of 120 reads "HP 99 / 120", and a unit with 0.4 left
// reads 0 while it still lives.
std::string HpText(float current, float initial) {
  return engine::Format("HP {0} / {1}", static_cast<long long>(std::floor(current)),
                        static_cast<long long>(std::floor(initial)));
}

// What the castle or a barrier looks like now: its own picture, or the first one below it.
std::string Picture_Of(const AI_Base& ai) {
  const auto* sprite = ai.gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  return sprite ? sprite->sprite : "";
}

// Null while there is no hub. The callers test for it and then leave the name and number texts as
// they were.
StatsManager* Stats() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_statsManager : nullptr;
}

}  // namespace

bool AI_InfoPanel::Get_IsOpen() const { return m_panelCGC && m_panelCGC->ActiveSelf(); }

// The pictures share one spot and the two class icons another, so anything left on from the last
// unit would overlap the new one.
void AI_InfoPanel::Hide_Pictures() {
  Show(m_castleImage, false);
  Show(m_barrierImage, false);
  Show(m_antPreviewPos, false);
  Show(m_enemyPreviewPos, false);
  Show(m_classImage, false);
  Show(m_bossClassImage, false);
}

void AI_InfoPanel::Init(AI_Base* ai) {
  m_ai = ai;
  // Writes a living unit's numbers now, so that the panel doesn't open with those of the unit
  // shown before.
  Update_Stats();
  Hide_Pictures();
  // A null unit clears the pictures but neither opens nor closes the panel.
  if (!ai) return;
  const Class type = ai->Get_Class();
  const int code = ai->Get_Code();
  // Castle and barrier are told by class and tested first; ants, enemies and bosses are told by
  // the tag of their object.
  if (type == Class::E_CASTLE) {
    SetText(m_nameText, ItemCodeManager::Get_CastleName(code));
    if (m_castleImage) m_castleImage->sprite = Picture_Of(*ai);
    Show(m_castleImage, true);
  } else if (type == Class::E_CASTLE_BARRIER) {
    SetText(m_nameText, ItemCodeManager::Get_BarrierName(code));
    if (m_barrierImage) m_barrierImage->sprite = Picture_Of(*ai);
    Show(m_barrierImage, true);
  } else if (ai->gameObject()->tag == "Ant") {
    SetText(m_nameText, ItemCodeManager::Get_AntName(code));
    Show(m_antPreviewPos, true);
    card_view::Show_Figure(m_antFigure, m_antPreviewPos, "UI_Ant", code, ItemCodeManager::Get_Ant_CalcStar(ai->Get_Star()),
                           Player::Instance().Get_Ant_EquipWeaponGrade(code));
    if (m_classImage) m_classImage->sprite = "Icon_Class_" + std::to_string(static_cast<int>(ItemCodeManager::Get_Ant_Class(code)));
    Show(m_classImage, true);
  } else if (ai->gameObject()->tag == "Enemy") {
    if (StatsManager* stats = Stats()) SetText(m_nameText, stats->Get_EnemyName(code));
    Show_Enemy_Preview("Enemy", code);
    // An enemy's class is looked up by its row in the chart, not by its code as for an ant, so the
    // code is turned into a row first.
    const int row = ChartCell::RowOfCode(ChartManager::Instance().GetChart("Enemy_Info"), code);
    if (m_classImage) m_classImage->sprite = "Icon_Class_" + std::to_string(static_cast<int>(ItemCodeManager::Get_Enemy_Class(row)));
    Show(m_classImage, true);
  } else if (ai->gameObject()->tag == "Boss") {
    if (StatsManager* stats = Stats()) SetText(m_nameText, stats->Get_BossName(code));
    Show_Enemy_Preview("Boss", code);
    Show(m_bossClassImage, true);
  }
  Open();
}

void AI_InfoPanel::Show_Enemy_Preview(const char* kind, int nCode) {
  Show(m_enemyPreviewPos, true);
  AI_InfoController* controller = AI_InfoController::Instance();
  engine::Vec2 scale{1, 1};
  // The kind is compared as a std::string because == on two char pointers would compare addresses.
  // Without a controller the figure keeps the scale 1, 1.
  if (controller) scale = std::string(kind) == "Boss" ? controller->Get_BossUIScale(nCode) : controller->Get_EnemyUIScale(nCode);
  enemy_view::Show_Figure(m_enemyFigure, m_enemyPreviewPos, kind, nCode, scale);
}

// HP is given as both current and initial, since a unit still to come has lost none. The single
// attack value goes to one of two lines: 50 with E_AP gives physical 0 and magical 50, and any
// other type counts as physical.
void AI_InfoPanel::Show_ChartStats(float hp, float attack, int attackType, float phyDef, float magDef) {
  SetText(m_arrStatText[E_HP], HpText(hp, hp));
  const bool magical = attackType == static_cast<int>(Atk::E_AP);
  SetText(m_arrStatText[E_PHY_ATK], magical ? "0" : Stat(attack));
  SetText(m_arrStatText[E_MAG_ATK], magical ? Stat(attack) : "0");
  SetText(m_arrStatText[E_PHY_DEF], Stat(phyDef));
  SetText(m_arrStatText[E_MAG_DEF], Stat(magDef));
}

void AI_InfoPanel::Init_Enemy(int nCode) {
  // Must be cleared, or the next Update would write the former unit's live numbers over the ones
  // set here.
  m_ai = nullptr;
  Hide_Pictures();
  Show_Enemy_Preview("Enemy", nCode);
  if (StatsManager* stats = Stats()) {
    Show_ChartStats(stats->Get_Enemy_Hp(nCode), stats->Get_Enemy_AttackPoint(nCode),
                    static_cast<int>(stats->Get_Enemy_AttackType(nCode)), stats->Get_Enemy_Def(Def::E_PHYSICAL, nCode),
                    stats->Get_Enemy_Def(Def::E_MAGICAL, nCode));
    SetText(m_nameText, stats->Get_EnemyName(nCode));
  }
  const int row = ChartCell::RowOfCode(ChartManager::Instance().GetChart("Enemy_Info"), nCode);
  if (m_classImage) m_classImage->sprite = "Icon_Class_" + std::to_string(static_cast<int>(ItemCodeManager::Get_Enemy_Class(row)));
  Show(m_classImage, true);
  Open();
}

void AI_InfoPanel::Init_Boss(int nCode) {
  m_ai = nullptr;
  Hide_Pictures();
  Show_Enemy_Preview("Boss", nCode);
  if (StatsManager* stats = Stats()) {
    Show_ChartStats(stats->Get_Boss_Hp(nCode), stats->Get_Boss_AttackPoint(nCode),
                    static_cast<int>(stats->Get_Boss_AttackType(nCode)), stats->Get_Boss_Def(Def::E_PHYSICAL, nCode),
                    stats->Get_Boss_Def(Def::E_MAGICAL, nCode));
    SetText(m_nameText, stats->Get_BossName(nCode));
  }
  Show(m_bossClassImage, true);
  Open();
}

void AI_InfoPanel::Open() {
  if (m_panelCGC) m_panelCGC->Alpha_Up(kFadeSpeed);
}

void AI_InfoPanel::Close() {
  m_ai = nullptr;
  if (m_panelCGC) m_panelCGC->Direct_Alpha_Down();
}

void AI_InfoPanel::Update_Stats() {
  if (!m_ai) return;
  // Close sets m_ai to null, so the return has to follow it: the reads below go through that
  // pointer.
  if (m_ai->Get_IsDie()) {
    Close();
    return;
  }
  SetText(m_arrStatText[E_HP], HpText(m_ai->Get_Curr_Hp(), m_ai->Get_Init_Hp()));
  SetText(m_arrStatText[E_PHY_ATK], Stat(m_ai->Get_Curr_Atk(Atk::E_AD)));
  SetText(m_arrStatText[E_MAG_ATK], Stat(m_ai->Get_Curr_Atk(Atk::E_AP)));
  SetText(m_arrStatText[E_PHY_DEF], Stat(m_ai->Get_Curr_Defense(Def::E_PHYSICAL)));
  SetText(m_arrStatText[E_MAG_DEF], Stat(m_ai->Get_Curr_Defense(Def::E_MAGICAL)));
}
