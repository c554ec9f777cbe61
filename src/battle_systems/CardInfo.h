// One battle card: an ant code at a star with what a summon needs (weapon skin, population, red-jelly
// cost). Records are shared by pointer between the deck, the hand and the tomb, so a change of star or
// cost shows wherever the record is held.
#pragma once

struct CardInfo {
  /// A new card of the chart's base cost at that star, after the discount that holds now, wearing the
  /// weapon the player has equipped on that ant.
  CardInfo(int _nCode, int _nStar, int _nPopulation);
  /// A record with all five values as given.
  CardInfo(int _nCode, int _nStar, int _nWeaponCode, int _nPopulation, int _nCost)
      : m_nAntCode(_nCode), m_nStar(_nStar), m_nWeaponCode(_nWeaponCode), m_nPopulation(_nPopulation), m_nCost(_nCost) {}

  int Get_Code() const { return m_nAntCode; }
  int Get_Star() const { return m_nStar; }
  int Get_WeaponCode() const { return m_nWeaponCode; }
  int Get_Population() const { return m_nPopulation; }
  int Get_Cost() const { return m_nCost; }
  void Set_Star(int star) { m_nStar = star; }
  void Set_Cost(int cost) { m_nCost = cost; }

  /// Recomputes the cost from the chart's base cost and the discount that holds now.
  void Reset_Cost();
  /// Recomputes the cost from a given base cost.
  void Refresh_Cost(int _nBaseCost);

  /// The cost rule: the base cost grows by the star factor once per star (floored each time), then the
  /// discount in percent is taken off (floored), all in single precision.
  static int Calc_Cost(int baseCost, int star, float discountPercent);

  int m_nAntCode = 0;
  int m_nStar = 0;
  int m_nWeaponCode = 0;
  int m_nPopulation = 0;
  int m_nCost = 0;
  static constexpr float m_Cost_Multiple = 1.75f;
};
