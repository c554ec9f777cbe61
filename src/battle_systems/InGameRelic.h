// The effect of one equipped relic in battle. The controller makes one per filled equip slot and fires
// it when its trigger arrives; each relic code has its own class (InGameRelic_{code}, see
// InGameRelic_Kinds.h) that overrides Use. The base holds what the effects share: the relic's values,
// the chance tests, the relic notice and the grants of currencies, scrolls, cards and heals.
#pragma once

#include <string>

#include "battle_systems/CardInfo.h"
#include "battle_systems/Deck.h"

class Relic;

class InGameRelic {
 public:
  virtual ~InGameRelic() = default;

  /// The effect reads the held relic with that id at every use, so level and values are current.
  virtual void Init(int _nUUID) { m_nUUID = _nUUID; }
  /// Fires the effect; the base shows the relic notice ("{grade}/{code}") and answers true.
  virtual bool Use(const std::string& _sEtc);
  virtual int Get_Code() const;
  virtual int Get_Grade() const;
  virtual void Set_Etc(const std::string& _sEtc) { m_sEtc = _sEtc; }
  const std::string& Get_Etc() const { return m_sEtc; }

  /// Why the last use failed (a context that is not a number, a missing chart); empty when it did not.
  const std::string& Get_Failure() const { return m_sFailure; }
  void Clear_Failure() { m_sFailure.clear(); }

 protected:
  /// The relic's current ability value at the index; 0 when the relic or the value is missing.
  float Ability(int index) const;
  float A1() const { return Ability(0); }
  float A2() const { return Ability(1); }

  // The chance tests: one draw from [1, 100] (or [0.1, 100]), both ends included.
  bool Chance() const;
  bool Chance_Fine() const;
  static bool Chance_Half();

  /// The relic notice; always true, so an effect can end with `return Notice();`.
  bool Notice() { return InGameRelic::Use(""); }
  /// Records why the effect failed; always false.
  bool Fail(const std::string& why);
  /// A whole number of the context; a failure when the text is not one.
  bool Read_Int(const std::string& text, int& out);

  /// A whole number from a to b, both included.
  static int Rand(int a, int b);
  /// floor(percent × 0.01 × amount) in single precision.
  static int Percent_Of(float percent, int amount);

  // ---- Grants ----
  static void Add_RedJelly(int amount);
  static void Add_JellyPiece(int amount);
  static void Add_Population();
  static void Add_FreeRefresh();
  static void Add_Scroll(int code);
  /// A scroll of grade 0 or 1, drawn anew for each scroll.
  static void Add_RandomScroll();
  static void Add_RandomCard(int star);
  /// A new card like the given one, with its cost as it is, into the deck with a draw, then its notice.
  static void Add_CopyOf(const CardInfo& card);
  /// Heals every living ant by the percent of its maximum HP.
  static void Heal_Ants(float percent);

  // ---- Copies; false without notice when the source is empty ----
  bool Tomb_Copy();
  bool Hand_Copy();
  bool Deck_Copy();

  int m_nUUID = -1;
  std::string m_sEtc;

 private:
  Relic* Get_Relic() const;
  bool Copy(const CardInfoPtr& card);

  std::string m_sFailure;
};
