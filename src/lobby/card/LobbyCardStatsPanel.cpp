/*
 * Works out how much the player's progress adds to one stat and writes the stat line. Init passes
 * the base value to Get_Bonus, which chooses by key the level effects, equipment options and rune
 * options that count. Shares are multiplied with the base and flat amounts are added as they are.
 * The finished string goes through Fixed_AbilityText, which the detail also calls directly for a
 * line that takes no bonus.
 */
#include "lobby/card/LobbyCardStatsPanel.h"

#include <cstdio>

#include "core/data/ItemCodeManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Text.h"

namespace {

using eLE = LobbyCardController::eLevelEffect;
using eEqMain = EquipmentController::eMainOption;
using eEqSub = EquipmentController::eSubOption;
using eRuMain = RuneController::eMainOption;
using eRuSub = RuneController::eSubOption;

/// The three bonus sources of one stat, read for one ant.
struct Bonus {
  // Get_Bonus fills this struct by position with the code and then the class, so these two members
  // must stay first and in this order.
  int code;
  AI_Base::eClassType cls;
  const SceneMoveDataManager& tables = SceneMoveDataManager::Instance();

  // In this file times is true where the result is multiplied with the base and false where it is
  // added directly.
  float LE(eLE e, bool times) const { return tables.Get_Ant_LevelEffect(code, cls, e, times); }
  float EQ(eEqMain m, eEqSub s, bool flat, bool times) const {
    return tables.Get_EquipmentAbility(code, m, s, flat, times);
  }
  // Takes no ant code, so the rune part does not depend on which ant is shown.
  float RU(eRuMain m, eRuSub s, bool flat, bool times) const { return tables.Get_RuneAbility(m, s, flat, times); }

  /// (percentages) × base + flat amounts, for a stat with one level-effect pair and one option of each gear.
  float Scaled(float base, eLE pct, eLE flat, eEqMain eqMain, eEqSub eqPct, eEqSub eqFlat, eRuMain ruMain,
               eRuSub ruPct, eRuSub ruFlat) const {
    // Shares are fractions, and the result is the bonus alone, without the base. With shares of
    // 0.1, 0.05 and 0.05, a base of 500 and flat amounts of 30, 20 and 10, it is 0.2 × 500 + 60 =
    // 160.
    const float percent = LE(pct, true) + EQ(eqMain, eqPct, false, true) + RU(ruMain, ruPct, false, true);
    return percent * base + LE(flat, false) + EQ(eqMain, eqFlat, true, false) + RU(ruMain, ruFlat, true, false);
  }
  /// The all-defence kinds plus one defence's own kinds.
  float Defence(float base, eLE pct, eLE flat, eEqMain eqMain, eEqSub eqPct, eEqSub eqFlat, eRuMain ruMain,
                eRuSub ruPct, eRuSub ruFlat) const {
    // Both passes use the same untouched base, so the two kinds add up and do not compound. For a
    // base of 100, all-defence of 0.1 and 5 gives 15, own defence of 0.2 and 3 gives 23, together
    // 38.
    return Scaled(base, eLE::E_ALL_DEF_PERCENT, eLE::E_ALL_DEF_CONST, eEqMain::E_ALL_DEF, eEqSub::E_ALL_DEF_PERSENT,
                  eEqSub::E_ALL_DEF_CONST, eRuMain::E_NONE, eRuSub::E_ALL_DEF_PERSENT, eRuSub::E_ALL_DEF_CONST) +
           Scaled(base, pct, flat, eqMain, eqPct, eqFlat, ruMain, ruPct, ruFlat);
  }
};

}  // namespace

std::optional<float> LobbyCardStatsPanel::Get_Bonus(int nCode, const std::string& sAb, float base) {
  const Bonus b{nCode, ItemCodeManager::Get_Ant_Class(nCode)};
  if (sAb == "HP")
    return b.Scaled(base, eLE::E_HP_PERCENT, eLE::E_HP_CONST, eEqMain::E_HP, eEqSub::E_HP_PERSENT, eEqSub::E_HP_CONST,
                    eRuMain::E_HP, eRuSub::E_HP_PERSENT, eRuSub::E_HP_CONST);
  // Both attack keys share one set of sources; the detail decides which of the two lines gets the
  // ant's attack.
  if (sAb == "P_ATK" || sAb == "M_ATK")
    return b.Scaled(base, eLE::E_ATK_PERCENT, eLE::E_ATK_CONST, eEqMain::E_ATK, eEqSub::E_ATK_PERSENT,
                    eEqSub::E_ATK_CONST, eRuMain::E_ATK, eRuSub::E_ATK_PERSENT, eRuSub::E_ATK_CONST);
  if (sAb == "P_DEF")
    return b.Defence(base, eLE::E_PHYSICS_DEF_PERCENT, eLE::E_PHYSICS_DEF_CONST, eEqMain::E_PHYSICAL_DEF,
                     eEqSub::E_PHYSICAL_DEF_PERSENT, eEqSub::E_PHYSICAL_DEF_CONST, eRuMain::E_PHYSICAL_DEF,
                     eRuSub::E_PHYSICAL_DEF_PERSENT, eRuSub::E_PHYSICAL_DEF_CONST);
  if (sAb == "M_DEF")
    return b.Defence(base, eLE::E_MAGICAL_DEF_PERCENT, eLE::E_MAGICAL_DEF_CONST, eEqMain::E_MAGICAL_DEF,
                     eEqSub::E_MAGICAL_DEF_PERSENT, eEqSub::E_MAGICAL_DEF_CONST, eRuMain::E_MAGICAL_DEF,
                     eRuSub::E_MAGICAL_DEF_PERSENT, eRuSub::E_MAGICAL_DEF_CONST);
  // Attack speed and move speed have shares only, so a base of 0 gives no bonus.
  if (sAb == "ATKSPD")
    return (b.LE(eLE::E_ATK_SPEED_PERCENT, true) + b.EQ(eEqMain::E_ATK_SPEED, eEqSub::E_ATK_SPEED_PERSENT, false, true) +
            b.RU(eRuMain::E_ATK_SPEED, eRuSub::E_ATK_SPEED_PERSENT, false, true)) *
           base;
  if (sAb == "MOVESPD")
    return (b.LE(eLE::E_MOVE_SPEED_PERCENT, true) + b.EQ(eEqMain::E_MOVE_SPEED, eEqSub::E_MOVE_SPEED, false, true) +
            b.RU(eRuMain::E_NONE, eRuSub::E_MOVE_SPEED, false, true)) *
           base;
  // The critical stats are added point for point and ignore the base: 5, 3 and 2 give a bonus of
  // 10 whatever the chart says.
  if (sAb == "CRIDMG")
    return b.LE(eLE::E_CRI_DMG_PERCENT, false) + b.EQ(eEqMain::E_CRI_DMG, eEqSub::E_CRI_DMG, false, false) +
           b.RU(eRuMain::E_CRI_DMG, eRuSub::E_CRI_DMG, false, false);
  if (sAb == "CRIPROB")
    return b.LE(eLE::E_CRI_PROB_PERCENT, false) + b.EQ(eEqMain::E_CRI_PROB, eEqSub::E_CRI_PROB, false, false) +
           b.RU(eRuMain::E_CRI_PROB, eRuSub::E_CRI_PROB, false, false);
  if (sAb == "EVASION") return b.LE(eLE::E_EVASION_PERCENT, false);
  if (sAb == "RECOVERY") return b.LE(eLE::E_RECOVERY_PERCENT, false);
  // Range mixes both ways: the rune part is a share of the base, the level effect a flat amount,
  // and equipment adds nothing.
  if (sAb == "ATKRANGE")
    return b.RU(eRuMain::E_NONE, eRuSub::E_ATK_RANGE, false, true) * base + b.LE(eLE::E_ATTACK_RANGE_CONST, false);
  return std::nullopt;
}

// The format writes three decimals in every finite number, so stripping zeros stops at the point
// at the latest and 100 stays 100. 1.500 becomes 1.5, and 20.000 becomes 20. and then 20. A tiny
// negative such as -0.0001 ends as -0, which is shown as 0.
std::string LobbyCardStatsPanel::Decimal(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
  std::string text = buffer;
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

void LobbyCardStatsPanel::Init(int nCode, const std::string& sAb, float fBaseAb) {
  const std::optional<float> bonus = Get_Bonus(nCode, sAb, fBaseAb);
  // An unknown key, a zero and a negative bonus all show the base alone. A base of 5 with a bonus
  // of 2.5 and the sign % reads 5 (+2.5)%.
  if (bonus && *bonus > 0)
    Fixed_AbilityText(engine::Format("{0} <color=#448744>(+{1})</color>{2}", Decimal(fBaseAb), Decimal(*bonus), m_sSign));
  else
    Fixed_AbilityText(Decimal(fBaseAb) + m_sSign);
}

void LobbyCardStatsPanel::Fixed_AbilityText(const std::string& sText) {
  Prepare_Text();
  if (m_abText) m_abText->text = sText;
}

void LobbyCardStatsPanel::Prepare_Text() {
  // The flag is set only once a text is present, so a call made before the reference exists does
  // not use up the one-time change.
  if (m_isOutlineOff || !m_abText) return;
  m_abText->outline = false;
  m_isOutlineOff = true;
}

bool LobbyCardStatsPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_abText") return engine::prop::ReadRef(value, m_abText);
  if (name == "m_sSign") return engine::prop::Read(value, m_sSign);
  return Behaviour::SetProperty(name, value);
}
