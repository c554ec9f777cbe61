// The lobby-to-battle hand-over and the battle bonus tables.
#include "core/player/SceneMoveDataManager.h"

#include <vector>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Engine.h"
#include "engine/LogOnce.h"

namespace {

constexpr const char* kAntChart = "Ant_Info";
// Both counts are the named enumerator's value plus one, so the range test in Add_Ant_LevelEffect
// covers the enums only while E_ME and E_PURCHASE_COST_DISCOUNT_PERCENT stay the last entries.
constexpr int kTargetNum = static_cast<int>(LobbyCardController::eLevelEffect_Target::E_ME) + 1;
constexpr int kLevelEffectNum = static_cast<int>(LobbyCardController::eLevelEffect::E_PURCHASE_COST_DISCOUNT_PERCENT) + 1;

/// The hand-over keeps its values for the run; a reset of the engine starts a new run.
void HookReset() {
  // The handler is registered by the first setter call alone; without the flag every stage choice
  // would add another one. It clears the static hand-over values and leaves the bonus tables,
  // which belong to the instance.
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  engine::Engine::OnReset([] {
    SceneMoveDataManager::m_eGameMode = GameManager::eGameMode::E_NONE;
    SceneMoveDataManager::m_nSelect_MainStage = 0;
    SceneMoveDataManager::m_nSelect_SubStage = 0;
  });
}

bool InRange(int index, int size) { return index >= 0 && index < size; }

// Accepts the pointer that Find returns, so a missing outer entry and a missing effect both count
// as 0 and neither lookup inserts anything.
float ValueOf(const SceneMoveDataManager::LevelEffects* effects, LobbyCardController::eLevelEffect effect) {
  if (!effects) return 0.0f;
  auto it = effects->find(effect);
  return it == effects->end() ? 0.0f : it->second;
}

// The pointer leads into the map itself and dies when that entry is erased, so it must not be kept
// across an equipment refresh.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

/// Main option value by the flat flag plus sub option value, each skipped when out of the table.
template <size_t MainNum, size_t SubNum>
float Ability(const std::array<SceneMoveDataManager::AbilityPair, MainNum>& main, const std::array<float, SubNum>& sub,
              int mainOption, int subOption, bool isConst, bool isTimes) {
  // With a main pair of {12, 300} and a sub value of 5, the percentage side gives 17, or 0.17 with
  // isTimes, and the flat side gives 305. The sub value is added whichever side is chosen.
  float x = 0.0f;
  if (InRange(mainOption, static_cast<int>(MainNum))) x = main[static_cast<size_t>(mainOption)][isConst ? 1 : 0];
  if (InRange(subOption, static_cast<int>(SubNum))) x += sub[static_cast<size_t>(subOption)];
  return isTimes ? x * 0.01f : x;
}

}  // namespace

// ---------------- Hand-over ----------------

void SceneMoveDataManager::Set_GameMode(GameManager::eGameMode mode) {
  HookReset();
  m_eGameMode = mode;
}

void SceneMoveDataManager::Set_Stage(int mainStage, int subStage) {
  HookReset();
  m_nSelect_MainStage = mainStage;
  m_nSelect_SubStage = subStage;
}

void SceneMoveDataManager::Stats_Init() {
  Init_Ant_LevelEffect();
  Init_Rune_Stats();
  Init_Equipment_Stats();
}

// ---------------- Card level effects ----------------

void SceneMoveDataManager::Init_Ant_LevelEffect() {
  // Add_Ant_LevelEffect accumulates, so a second pass would double every bonus. A card upgraded
  // afterwards is not picked up by calling this again; its new level has to be added on its own.
  if (m_isInit_AntLevelEffct) return;
  m_isInit_AntLevelEffct = true;
  for (const auto& [code, card] : Player::Instance().Get_Dic_AntInfo())
    for (int level = 1; level <= card.Get_Level(); ++level) Add_Ant_LevelEffect(code, level);
}

void SceneMoveDataManager::Add_Ant_LevelEffect(int antCode, int level) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart(kAntChart);
  const int row = ItemCodeManager::Get_Ant_CodeToIndex(antCode);
  const std::vector<int> targets = ChartCell::IntList(chart, row, "Level_Effect_Target");
  const std::vector<int> effects = ChartCell::IntList(chart, row, "Level_Effect");
  const std::vector<float> amounts = ChartCell::FloatList(chart, row, "Level_Effect_Ab");
  // The three chart lists run in parallel, with level 1 at element 0. A level of 0 wraps to a huge
  // index here, which is harmless because the next condition tests the level first.
  const size_t i = static_cast<size_t>(level - 1);
  // The size tests must stand before the range tests, which already read targets[i] and
  // effects[i]. When any of them fails, both tables stay untouched.
  if (level < 1 || i >= targets.size() || i >= effects.size() || i >= amounts.size() ||
      !InRange(targets[i], kTargetNum) || !InRange(effects[i], kLevelEffectNum)) {
    engine::LogOnce::Warning("game data Ant_Info.Level_Effect: ant {0} has no level effect {1}; it adds nothing",
                             antCode, level);
    return;
  }
  const auto target = static_cast<eLevelEffect_Target>(targets[i]);
  const auto effect = static_cast<eLevelEffect>(effects[i]);
  // The subscript creates a missing entry at 0 and the amount is added to it: levels worth 5 and 3
  // of the same effect total 8. Adding the same level twice counts it twice.
  if (target == eLevelEffect_Target::E_ME) m_dicAntLevelEffect_Me[antCode][effect] += amounts[i];
  else m_dicAntLevelEffect_Public[target][effect] += amounts[i];
}

float SceneMoveDataManager::Get_Ant_LevelEffect(int antCode, AI_Base::eClassType classType, eLevelEffect effect,
                                                bool isTimes) const {
  // An own entry of 10, a class entry of 5 and an all-ants entry of 2 give 17, or 0.17 with
  // isTimes.
  float sum = ValueOf(Find(m_dicAntLevelEffect_Me, antCode), effect);
  // The three ant classes carry the numbers of their targets; other classes have no class entry.
  const int classNumber = static_cast<int>(classType);
  // The bound stops just short of E_ALL, so the all-ants entry cannot be counted here and again
  // below.
  if (InRange(classNumber, static_cast<int>(eLevelEffect_Target::E_ALL)))
    sum += ValueOf(Find(m_dicAntLevelEffect_Public, static_cast<eLevelEffect_Target>(classNumber)), effect);
  sum += ValueOf(Find(m_dicAntLevelEffect_Public, eLevelEffect_Target::E_ALL), effect);
  return isTimes ? sum * 0.01f : sum;
}

// ---------------- Rune page ----------------

void SceneMoveDataManager::Refresh_Rune_Stats() {
  // The totals are zeroed before the early return, so taking the page off leaves no old bonus
  // behind. Assigning in place keeps the references given out by the getters valid.
  m_listRuneStat_MainAb = {};
  m_fArrRuneStat_SubAb = {};
  Player& player = Player::Instance();
  const int pageUUID = player.Get_EquippedRunePageUUID();
  const RunePage* page = pageUUID < 0 ? nullptr : player.Get_RunePageOfUUID(pageUUID);
  if (!page) return;
  for (int slot = 0; slot < RunePage::kSlotNum; ++slot) {
    const int runeUUID = page->Get_EquipRuneUUID(slot);
    const Rune* rune = runeUUID < 0 ? nullptr : player.Get_RuneOfUUID(runeUUID);
    // An empty slot, or a rune the player no longer has, is passed over while the remaining slots
    // still count.
    if (!rune) continue;
    const int main = rune->Get_MainOptionToInt();
    // Several runes may share a main option, hence the addition: two percentage values of 4 and 6
    // total 10. The slot's colour goes into the value, so it is asked for per slot.
    if (InRange(main, kRuneMainNum))
      m_listRuneStat_MainAb[static_cast<size_t>(main)][rune->Get_IsMainConst() ? 1 : 0] +=
          rune->Get_MainAbility(page->Get_SlotColor(slot));
    for (int j = 0; j < rune->Get_SubOptionNum(); ++j) {
      const int sub = rune->Get_SubOptionToInt(j);
      if (InRange(sub, kRuneSubNum)) m_fArrRuneStat_SubAb[static_cast<size_t>(sub)] += rune->Get_SubAbility(j);
    }
  }
}

float SceneMoveDataManager::Get_RuneAbility(RuneController::eMainOption mainOption,
                                            RuneController::eSubOption subOption, bool isConst, bool isTimes) const {
  return Ability(m_listRuneStat_MainAb, m_fArrRuneStat_SubAb, static_cast<int>(mainOption),
                 static_cast<int>(subOption), isConst, isTimes);
}

// ---------------- Equipment ----------------

void SceneMoveDataManager::Init_Equipment_Stats() {
  m_dicEquipmentMainAb.clear();
  m_dicEquipmentSubAb.clear();
  // An ant that is not owned or wears nothing gets no entry at all, and Get_EquipmentAbility
  // answers 0 for it.
  for (const auto& [code, card] : Player::Instance().Get_Dic_AntInfo())
    if (card.Get_IsPossession() && card.Get_WeaponUUID() != -1) Build_Equipment_Stats(code, card.Get_WeaponUUID());
}

// The weapon id is read from the card, so the card has to be changed before this is called. Other
// ants' entries are not touched.
void SceneMoveDataManager::Refresh_Equipment_Stats(int antCode) {
  m_dicEquipmentMainAb.erase(antCode);
  m_dicEquipmentSubAb.erase(antCode);
  const Ant_Info* card = Player::Instance().Get_AntInfo(antCode);
  if (card && card->Get_WeaponUUID() >= 0) Build_Equipment_Stats(antCode, card->Get_WeaponUUID());
}

void SceneMoveDataManager::Build_Equipment_Stats(int antCode, int weaponUUID) {
  // Both tables start from zeros and are stored together at the end, even when the item is not
  // found, because Get_EquipmentAbility needs an entry in both maps.
  EquipmentMainTable main{};
  EquipmentSubTable sub{};
  if (const Equipment* item = Player::Instance().Get_EquipmentOfUUID(weaponUUID)) {
    const int option = item->Get_MainOptionToInt();
    if (InRange(option, kEquipmentMainNum))
      main[static_cast<size_t>(option)][item->Get_IsMainConst() ? 1 : 0] = item->Get_MainAbility();
    // One piece of equipment per ant: its values are set, not added.
    for (int j = 0; j < item->Get_SubOptionNum(); ++j) {
      const int kind = item->Get_SubOptionToInt(j);
      if (InRange(kind, kEquipmentSubNum)) sub[static_cast<size_t>(kind)] = item->Get_SubAbility(j);
    }
  }
  m_dicEquipmentMainAb[antCode] = main;
  m_dicEquipmentSubAb[antCode] = sub;
}

float SceneMoveDataManager::Get_EquipmentAbility(int antCode, EquipmentController::eMainOption mainOption,
                                                 EquipmentController::eSubOption subOption, bool isConst,
                                                 bool isTimes) const {
  const EquipmentMainTable* main = Find(m_dicEquipmentMainAb, antCode);
  const EquipmentSubTable* sub = Find(m_dicEquipmentSubAb, antCode);
  if (!main || !sub) return 0.0f;
  return Ability(*main, *sub, static_cast<int>(mainOption), static_cast<int>(subOption), isConst, isTimes);
}
