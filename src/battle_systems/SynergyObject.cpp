/*
 * Reads one chart row into a view and counts events until its objective is met. Init picks the
 * image or the text form, and that choice later decides which Count method Check_Synergy uses.
 * Each Count method updates the progress and its text and reports whether the objective is
 * reached; Complete then runs once, activating the bonus and recording a first discovery. The
 * SynergyController must have its ant chart loaded before Init, since grade objectives are
 * expanded from it.
 */
#include "battle_systems/SynergyObject.h"

#include "battle/GetItemController.h"
#include "battle_systems/SynergyObject_Unit.h"
#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Controller = SynergyController;

constexpr const char* kSpecificWord = "SPECIFIC";
constexpr const char* kGradeWord = "GRADE";
constexpr const char* kSaveSection = "Synergy";

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void Gain_Notice(GetItemController::eItemType kind, const std::string& text) {
  if (GetItemController* feed = GetItemController::Instance()) feed->Add_GetItemNotice(kind, text);
}

/// The text after the first "_" of a part ("COUNT_2" gives "2"); the whole part when it has none.
std::string After_Underscore(const std::string& part) {
  const size_t at = part.find('_');
  return at == std::string::npos ? part : part.substr(at + 1);
}

}  // namespace

void SynergyObject::Init(const nlohmann::json* _jd, int _nSynergyCode, int _nIndex) {
  m_jd = _jd;
  m_nSynergyCode = _nSynergyCode;
  m_nIndex = _nIndex;
  if (m_numberingText) m_numberingText->text = engine::Format("No.{0}", _nSynergyCode);
  m_eTarget = ItemCodeManager::Get_Synergy_StringToTarget(ChartCell::Text(m_jd, m_nIndex, "Target"));
  m_eUIType = Controller::Get_StringToUIType(ChartCell::Text(m_jd, m_nIndex, "UI"));
  m_eActivateType = Controller::Get_StringToActivateType(ChartCell::Text(m_jd, m_nIndex, "Activate_Type"));
  m_eObjectiveType = Controller::eObjectiveType::E_NORMAL;
  // Both forms are hidden first; Init_Image or Init_Text then shows the one it has filled.
  Show(m_typeTextObj, false);
  Show(m_typeImageObj, false);
  if (m_eUIType == Controller::eUIType::E_IMAGE) Init_Image();
  else Init_Text();
  Init_Ability();
  if (m_ActivatePanelImage) m_ActivatePanelImage->sprite = "CharacteristicPanel_0";
  const Synergy_Info* record = Player::Instance().Get_Synergy(m_nSynergyCode);
  // A synergy without a player record counts as undiscovered and shows the question mark side.
  Show_Discovered(record && record->Get_IsOpen());
  Set_Active(false);
}

// An ant beyond the row's icons is left out (logged): the chart lists more ants than the layout holds.
void SynergyObject::Init_Image() {
  const std::vector<int> ants = ChartCell::IntList(m_jd, m_nIndex, "Specific_Unit");
  const std::vector<int> objectives = ChartCell::IntList(m_jd, m_nIndex, "Objective");
  for (size_t k = 0; k < ants.size(); ++k) {
    if (k >= m_arrSynergyObject_Unit.size()) {
      engine::Log::Warning("synergy {0} lists more ants than its row has icons", m_nSynergyCode);
      break;
    }
    SynergyObject_Unit* unit = m_arrSynergyObject_Unit[k];
    // Ants and objectives pair up by position. An ant without an objective gets 0, which its icon
    // treats as met from the start.
    unit->Init(ants[k], k < objectives.size() ? objectives[k] : 0);
    m_dicSynergyObject[ants[k]] = unit;
  }
  Show(m_typeImageObj, true);
}

void SynergyObject::Init_Text() {
  if (m_conditionText)
    m_conditionText->text = ChartCell::Text(m_jd, m_nIndex, "Condition_" + LanguageManager::Get_Nation_Name());
  // The cell holds either a plain number or three parts, such as SPECIFIC, GRADE_3 and COUNT_2:
  // each ant of grade 3 has to be counted twice. Every ant of that grade enters the map at 0, so
  // the map's size is the number of ants required.
  const std::vector<std::string> parts = ChartCell::List(m_jd, m_nIndex, "Objective");
  if (parts.size() == 3 && parts[0] == kSpecificWord) {
    m_eObjectiveType = Controller::eObjectiveType::E_SPECIFIC;
    const std::vector<std::string> grade = ChartCell::Split(parts[1], '_');
    if (grade.size() == 2 && grade[0] == kGradeWord) {
      const nlohmann::json* ants = SynergyController::Instance() ? SynergyController::Instance()->Get_AntInfo() : nullptr;
      for (int row = 0; row < ChartCell::RowCount(ants); ++row)
        if (ChartCell::Text(ants, row, "Grade") == grade[1]) m_dicSpecificGradeObjecive[ChartCell::Int(ants, row, "Code")] = 0;
    } else {
      engine::Log::Warning("synergy {0} counts \"{1}\", which names no grade: it cannot complete", m_nSynergyCode,
                           parts[1]);
    }
    m_nObejective = ChartCell::TextInt("Objective", After_Underscore(parts[2]));
    Write_Objective(Specific_Target());
  } else {
    m_nObejective = ChartCell::Int(m_jd, m_nIndex, "Objective");
    Write_Objective(m_nObejective);
  }
  Show(m_typeTextObj, true);
}

void SynergyObject::Init_Ability() {
  if (!m_abilityText) return;
  // The values are kept as text, so they appear as the chart writes them. Only one or two values
  // fill the format; with another number the label keeps its former text.
  const std::vector<std::string> values = ChartCell::List(m_jd, m_nIndex, "Ability");
  const std::string format = ChartCell::Text(m_jd, m_nIndex, "Ability_" + LanguageManager::Get_Nation_Name());
  if (values.size() == 2) m_abilityText->text = engine::Format(format, values[0], values[1]);
  else if (values.size() == 1) m_abilityText->text = engine::Format(format, values[0]);
}

void SynergyObject::Show_Discovered(bool discovered) {
  Show(m_openObj, discovered);
  Show(m_QMObj, !discovered);
}

// Shows the current m_nProgress, so callers update that before calling.
void SynergyObject::Write_Objective(int target) {
  if (m_objectiveText) m_objectiveText->text = engine::Format("{0} / {1}", m_nProgress, target);
}

// A specific-grade synergy without ants (no grade matched) never completes.
int SynergyObject::Specific_Target() const {
  // Ants of the grade times the count for each: 4 ants at 2 each give 8.
  return static_cast<int>(m_dicSpecificGradeObjecive.size()) * m_nObejective;
}

void SynergyObject::Check_Synergy(int _nAntCode, SynergyController::eActivateType _eActivateType) {
  // A completed row ignores further events, which keeps its bonus from being applied twice. Spawn
  // rows also ignore deaths, and the reverse.
  if (m_isComplete || _eActivateType != m_eActivateType) return;
  bool complete = false;
  if (m_eUIType == Controller::eUIType::E_IMAGE) complete = Count_Image(_nAntCode);
  else if (m_eObjectiveType == Controller::eObjectiveType::E_SPECIFIC) complete = Count_Specific(_nAntCode);
  else complete = Count_Normal();
  if (complete) Complete();
}

// Every icon must reach its own objective, and a surplus on one does not help another: with
// objectives 2 and 1, three events of the first ant show 3 / 2 and the row still waits for the
// second. Progress lives in the icons here, so the row's m_nProgress stays 0.
bool SynergyObject::Count_Image(int antCode) {
  auto it = m_dicSynergyObject.find(antCode);
  if (it == m_dicSynergyObject.end()) return false;
  it->second->Add_Progress(1);
  for (const auto& [code, unit] : m_dicSynergyObject)
    if (!unit->Get_IsComplete()) return false;
  return true;
}

bool SynergyObject::Count_Specific(int antCode) {
  auto it = m_dicSpecificGradeObjecive.find(antCode);
  if (it == m_dicSpecificGradeObjecive.end()) return false;
  // Each ant's share is capped, so repeats of one ant cannot stand in for another. With two ants
  // at 2 each, the events A, A, A, B, B give totals of 1, 2, 2, 3 and 4, and the fifth completes
  // the row.
  if (it->second < m_nObejective) ++it->second;
  // The total is summed afresh from the capped counts, as an event past the cap must not raise it.
  m_nProgress = 0;
  for (const auto& [code, count] : m_dicSpecificGradeObjecive) m_nProgress += count;
  Write_Objective(Specific_Target());
  return !m_dicSpecificGradeObjecive.empty() && m_nProgress >= Specific_Target();
}

// Needs no ant code: the controller passes on only events of ants whose chart entry lists this
// synergy.
bool SynergyObject::Count_Normal() {
  ++m_nProgress;
  Write_Objective(m_nObejective);
  return m_nProgress >= m_nObejective;
}

void SynergyObject::Complete() {
  // Set before Activate_Synergy, whose Sort moves only rows already marked complete to the top.
  m_isComplete = true;
  if (SynergyController* owner = SynergyController::Instance()) owner->Activate_Synergy(m_nSynergyCode);
  if (m_ActivatePanelImage) m_ActivatePanelImage->sprite = "CharacteristicPanel_1";
  Player& player = Player::Instance();
  Synergy_Info* record = player.Get_Synergy(m_nSynergyCode);
  if (!record) {
    // The load creates a record per chart code; one missing is made here so the discovery is kept.
    Synergy_Info fresh;
    fresh.Set_Code(m_nSynergyCode);
    player.Add_Synergy(fresh);
    // Looked up again so that the open flag below is set on the player's record and not on the
    // local one.
    record = player.Get_Synergy(m_nSynergyCode);
  }
  // First discovery only. The flag is set before the save starts, so the save can include it, and
  // later battles skip this block.
  if (record && !record->Get_IsOpen()) {
    Gain_Notice(GetItemController::eItemType::E_NEW_SYNERGY, "");
    Show_Discovered(true);
    record->Set_IsOpen(true);
    ServerLink::Get().Async_Start_DataSave(kSaveSection, nullptr, true);
  }
  // Sent at every completion, whether or not the synergy was already discovered.
  Gain_Notice(GetItemController::eItemType::E_SYNERGY_ACIVATE, std::to_string(m_nSynergyCode));
}

void SynergyObject::Set_Active(bool on) { gameObject()->SetActive(on); }

// The chart row index doubles as the place in the list, so Sort has to call this in ascending
// order for the places to come out right.
void SynergyObject::SetSibling_Origin() { gameObject()->SetSiblingIndex(m_nIndex); }

void SynergyObject::SetSibling_Activate() { gameObject()->SetSiblingIndex(0); }
