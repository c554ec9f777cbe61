// The one random-draw engine of the game: it turns percentage tables into new card pieces, equipment,
// relics, runes and reward boxes, stores them in the player state at once and answers what was drawn.
// It shows nothing and saves nothing: its callers credit the gold and the reinforce stones it reports
// (through the reward popup), show the draws and save. Each call clears and answers its own result,
// which stays valid until the next call of the same kind.
#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/player/Player.h"
#include "engine/Behaviour.h"
#include "shop/BoxController.h"

class GachaManager : public engine::Behaviour {
 public:
  /// Ant code to pieces in first-drawn order; the code -1 holds gold given in place of pieces.
  using CardDraws = std::vector<std::pair<int, int>>;
  /// (stone count, item): a new item with count 0, or, once and last, a count of stones with no item.
  template <class Item>
  using GearDraws = std::vector<std::pair<int, std::optional<Item>>>;

  static constexpr int kGoldKey = -1;

  GachaManager();
  ~GachaManager() override;

  /// The engine of the current scene, made on first use as the scene object "GachaManager".
  static GachaManager& Instance();

  /// nNum draws; each adds nMultiple_Num pieces to the drawn ant's card, or, for an ant at the top level,
  /// adds its grade's "MaxLevel_ReturnGold" once under -1. nFixedGrade 0 or more draws every card at
  /// that ant grade, else the grade is rolled on fArrGradeProb (a roll that matches no grade draws
  /// nothing). isIncludeCount counts nNum toward the free legend claim before the draws.
  const CardDraws& Gacha_Card(int nNum, const std::vector<float>& fArrGradeProb, int nFixedGrade, bool isIncludeCount,
                              int nMultiple_Num);
  /// nNum draws: at a fixed grade (0 or more) every draw is an item of it; otherwise each draw rolls stone
  /// or item on the first table (no match: the previous draw's outcome, stone for the first), and an
  /// item's grade on the second (no match: no item). Stones are counted, never credited.
  const GearDraws<Equipment>& Gacha_Equipment(int nNum, const std::vector<float>& fArrItemOrStoneProb,
                                              const std::vector<float>& fArrFixedGradeProb, int nFixedGrade,
                                              bool isIncludeCount);
  const GearDraws<Relic>& Gacha_Relic(int nNum, const std::vector<float>& fArrStoneOrItemProb,
                                      const std::vector<float>& fArrGradeProb, int nFixedGrade, bool isIncludeCount);
  const GearDraws<Rune>& Gacha_Rune(int nNum, const std::vector<float>& fArrStoneOrItemProb,
                                    const std::vector<float>& fArrGradeProb, int nFixedGrade, bool isIncludeCount);
  /// nNum waiting boxes of the type and level, at the fixed grade or one rolled on the table (no match:
  /// grade 0), stored among the player's boxes; answered in creation order. The pointers are the
  /// player's and last until its boxes change.
  const std::vector<Box_Base*>& Gacha_Box(int nNum, BoxController::eType eType, const std::vector<float>& fArrGradeProb,
                                          int nLevel, int nFixedGrade);

  CardDraws m_dicGachaCard;
  GearDraws<Equipment> m_listGachaEquipment;
  GearDraws<Relic> m_listGachaRelic;
  GearDraws<Rune> m_listGachaRune;
  std::vector<Box_Base*> m_listGachaBox;
  std::set<EquipmentController::eSubOption> m_dicDuplicateSubOption_Equipment;
  std::set<RuneController::eSubOption> m_dicDuplicateSubOption_Rune;

 private:
  /// Adds nNum to the family's total and, in the lobby, redraws the family's claim panels.
  static void Count_TowardClaim(Player::eGachaType type, int nNum);
  /// The ant drawn for one card at the grade, its pieces already added when below the top level.
  int Create_Card(int grade, int nMultiple_Num);
  /// One card draw into the result at the grade.
  void CalcProb_Card(int grade, int nMultiple_Num);

  Equipment Create_Equipment(int grade);
  Relic Create_Relic(int grade);
  Rune Create_Rune(int grade);
  /// Create one item at the grade, store it in the player and answer it.
  Equipment CalcProb_Equipment(int grade);
  Relic CalcProb_Relic(int grade);
  Rune CalcProb_Rune(int grade);

  /// nNum distinct options drawn uniformly from 0 to kinds - 1, in draw order, through the scratch set.
  template <class Option>
  static std::vector<Option> Draw_DistinctOptions(int nNum, int kinds, std::set<Option>& scratch);
};
