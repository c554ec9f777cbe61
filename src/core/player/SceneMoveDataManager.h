// What the battle scene takes over from the lobby: the game mode with the chosen stage, and the battle
// bonus tables built from the player's records (card level effects, the equipped rune page's totals and
// each ant's equipment totals). The tables are kept up to date as cards are upgraded and gear is
// equipped; the stat calculator and the lobby's stat displays read them by reference and never change
// them, so they are refilled in place and never replaced.
#pragma once

#include <array>
#include <map>

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbyCardController.h"
#include "lobby/RuneController.h"
#include "units/AI_Base.h"

class SceneMoveDataManager : public engine::Behaviour, public engine::Service<SceneMoveDataManager> {
 public:
  using eLevelEffect = LobbyCardController::eLevelEffect;
  using eLevelEffect_Target = LobbyCardController::eLevelEffect_Target;
  using LevelEffects = std::map<eLevelEffect, float>;
  /// A main option's totals: element 0 percentage points, element 1 flat values.
  using AbilityPair = std::array<float, 2>;

  static constexpr int kRuneMainNum = static_cast<int>(RuneController::eMainOption::E_TOTAL);
  static constexpr int kRuneSubNum = static_cast<int>(RuneController::eSubOption::E_TOTAL);
  static constexpr int kEquipmentMainNum = static_cast<int>(EquipmentController::eMainOption::E_TOTAL);
  static constexpr int kEquipmentSubNum = static_cast<int>(EquipmentController::eSubOption::E_TOTAL);

  using RuneMainTable = std::array<AbilityPair, kRuneMainNum>;
  using RuneSubTable = std::array<float, kRuneSubNum>;
  using EquipmentMainTable = std::array<AbilityPair, kEquipmentMainNum>;
  using EquipmentSubTable = std::array<float, kEquipmentSubNum>;

  // ---------------- Hand-over (class-wide; kept for the run) ----------------
  static void Set_GameMode(GameManager::eGameMode mode);
  static void Set_Stage(int mainStage, int subStage);
  static GameManager::eGameMode Get_GameMode() { return m_eGameMode; }
  static int Get_MainStage() { return m_nSelect_MainStage; }
  static int Get_SubStage() { return m_nSelect_SubStage; }

  // ---------------- Bonus tables ----------------
  /// The level effects (once per run), then the rune and equipment tables afresh.
  void Stats_Init();

  /// Once per run: every card record's effects of levels 1 to its level.
  void Init_Ant_LevelEffect();
  /// What the card gains on reaching the level (chart "Ant_Info"), added to its own or a public entry.
  void Add_Ant_LevelEffect(int antCode, int level);
  /// The ant's own entry, its class's and the all-ants entry for the effect, each 0 when missing; times
  /// 0.01 with the flag (the chart's amounts are whole percents).
  float Get_Ant_LevelEffect(int antCode, AI_Base::eClassType classType, eLevelEffect effect, bool isTimes) const;

  /// The equipped rune page's main and sub totals; zeros without an equipped page.
  void Init_Rune_Stats() { Refresh_Rune_Stats(); }
  void Refresh_Rune_Stats();
  /// Every owned ant's equipment entries afresh.
  void Init_Equipment_Stats();
  /// One ant's entries afresh: removed, then built again when its card wears equipment.
  void Refresh_Equipment_Stats(int antCode);

  /// The main option's value (flat or percentage by the flag) plus the sub option's, either of them
  /// skipped when it is E_NONE; 0 for an ant without entries; times 0.01 with the flag.
  float Get_EquipmentAbility(int antCode, EquipmentController::eMainOption mainOption,
                             EquipmentController::eSubOption subOption, bool isConst, bool isTimes) const;
  /// The same over the rune page's totals.
  float Get_RuneAbility(RuneController::eMainOption mainOption, RuneController::eSubOption subOption, bool isConst,
                        bool isTimes) const;

  const std::map<int, LevelEffects>& Get_AntLevelEffect_Me_Dictionary() const { return m_dicAntLevelEffect_Me; }
  const std::map<eLevelEffect_Target, LevelEffects>& Get_AntLevelEffect_Public_Dictionary() const {
    return m_dicAntLevelEffect_Public;
  }
  const std::map<int, EquipmentMainTable>& Get_EquipmentMainAbility_Dictionary() const { return m_dicEquipmentMainAb; }
  const std::map<int, EquipmentSubTable>& Get_EquipmentSubAbility_Dictionary() const { return m_dicEquipmentSubAb; }
  const RuneMainTable& Get_RuneMainAbility_List() const { return m_listRuneStat_MainAb; }
  const RuneSubTable& Get_RuneSubAbility_Array() const { return m_fArrRuneStat_SubAb; }

  static inline GameManager::eGameMode m_eGameMode = GameManager::eGameMode::E_NONE;
  static inline int m_nSelect_MainStage = 0;
  static inline int m_nSelect_SubStage = 0;

  std::map<int, LevelEffects> m_dicAntLevelEffect_Me;
  std::map<eLevelEffect_Target, LevelEffects> m_dicAntLevelEffect_Public;
  bool m_isInit_AntLevelEffct = false;
  RuneMainTable m_listRuneStat_MainAb{};
  RuneSubTable m_fArrRuneStat_SubAb{};
  std::map<int, EquipmentMainTable> m_dicEquipmentMainAb;
  std::map<int, EquipmentSubTable> m_dicEquipmentSubAb;

 private:
  /// The ant's entries from the equipment of that id, zeros when it is not held.
  void Build_Equipment_Stats(int antCode, int weaponUUID);
};
