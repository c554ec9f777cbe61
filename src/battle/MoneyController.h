// The battle's two currencies and its population: red jelly (summons, rerolls, the battle store,
// skills; it may go below 0 where a purchase allows credit), jelly pieces, and the population cap with
// the population in use. It pays the red-jelly income while a wave is fought, raises the cap and the
// income every fifth cleared wave and keeps the battle's spent and gained totals. Nothing here is saved.
#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class MoneyController : public engine::Behaviour {
 public:
  static constexpr int kStartMaxPopulation = 15;
  static constexpr int kStartPerSecIncome = 10;
  static constexpr float kPerSecIncomeMaxTime = 5;  // seconds of battle time between income ticks
  static constexpr int kScrollPerFiveWaves = 16;    // the scroll code two of which each five-wave step gives

  /// Red jelly from the stage chart, labels refreshed, income off.
  virtual void Init();
  /// The five-wave step when one is due, then the income ends; k is the wave index after the clear.
  virtual void Clear_Wave();

  /// Adds (negative: spends) red jelly, with no bound; a spend reports its missions and both count totals.
  virtual void Add_RedJelly(int amount);
  virtual void Add_JellyPiece(int amount);
  /// True when red jelly - price stays at or above -credit.
  virtual bool Check_Minus_RedJelly(int price, int credit) const { return m_nRedJelly - price >= -credit; }
  bool Check_Minus_JellyPiece(int price) const { return m_nJellyPiece - price >= 0; }
  virtual bool IsPossiblePopulation(int population) const { return m_nMax_Population >= population + m_nCurr_Population; }
  int Get_RemainPopulation() const { return m_nMax_Population - m_nCurr_Population; }
  virtual void Add_Curr_Population(int amount);
  void Add_Max_Population(int amount);
  void Add_PerSecIncome(int amount);
  void Start_PerSecIncome();
  virtual void End_PerSecIncome();

  int Get_RedJelly() const { return m_nRedJelly; }
  int Get_JellyPiece() const { return m_nJellyPiece; }
  int Get_Max_Population() const { return m_nMax_Population; }
  int Get_Curr_Population() const { return m_nCurr_Population; }
  int Get_PerSecIncome() const { return m_nPerSecIncome; }
  bool Get_IsPerSecIncome() const { return m_isPerSecIncome; }
  int Get_Used_RJ() const { return m_nRJ_Use; }
  int Get_Obtain_RJ() const { return m_nRJ_Obtain; }
  int Get_Used_JP() const { return m_nJP_Use; }
  int Get_Obtain_JP() const { return m_nJP_Obtain; }

  // Panels lifted above a window that highlights them, and put back under their home anchors.
  void Set_RJPanelParent(engine::Object* parent) { Set_PanelParent(kRedJellyPanel, parent); }
  void Set_JPPanelParent(engine::Object* parent) { Set_PanelParent(kJellyPiecePanel, parent); }
  void Set_PopulationPanelParent(engine::Object* parent) { Set_PanelParent(kPopulationPanel, parent); }
  void Set_AllPanelParent(engine::Object* parent);
  void Set_RJPanelParentToOrigin() { Set_PanelParent(kRedJellyPanel, nullptr); }
  void Set_JPPanelParentToOrigin() { Set_PanelParent(kJellyPiecePanel, nullptr); }
  void Set_PopulationPanelParentToOrigin() { Set_PanelParent(kPopulationPanel, nullptr); }
  void Set_AllPanelParentToOrigin() { Set_AllPanelParent(nullptr); }

  // Screen elements, set with the scene.
  engine::Text* m_redJellyText = nullptr;
  engine::Text* m_jellyPieceText = nullptr;
  engine::Text* m_incomeText = nullptr;
  engine::Text* m_populationText = nullptr;
  static constexpr int kRedJellyPanel = 0, kJellyPiecePanel = 1, kPopulationPanel = 2;
  std::array<engine::Object*, 3> m_arrPanel{};
  std::array<engine::Object*, 3> m_arrPanelHome{};

 protected:
  void Update() override;

 private:
  void Refresh_RedJelly();
  void Refresh_JellyPiece();
  void Refresh_Income();
  void Refresh_Population();
  void Report_Missions(const std::array<int, 3>& missions, int amount);
  /// nullptr puts the panel back under its home anchor.
  void Set_PanelParent(int panel, engine::Object* parent);

  int m_nRedJelly = 0;
  int m_nJellyPiece = 0;
  int m_nMax_Population = kStartMaxPopulation;
  int m_nCurr_Population = 0;
  int m_nPerSecIncome = kStartPerSecIncome;
  float m_fPerSecIncome_MaxTime = kPerSecIncomeMaxTime;
  float m_fPerSecIncome_ElapsedTime = 0;
  bool m_isPerSecIncome = false;
  int m_nIncreasePopulation_Per_5_Wave = 1;
  int m_nIncreasePopulation_Wave = 0;
  int m_nRJ_Use = 0, m_nRJ_Obtain = 0;
  int m_nJP_Use = 0, m_nJP_Obtain = 0;
};
