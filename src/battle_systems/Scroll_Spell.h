// The scroll classes that carry an effect: one class per scroll code, named "Scroll_{code}", each made
// of the effect hooks of its family (economy, grants, heals, castle, field). A scroll's chart option
// picks which hook its use runs; a code whose hook the chart does not pick does nothing at use.
#pragma once

#include <map>

#include "battle_systems/Scroll_Base.h"

class CastleController;
class GameManager;
class MoneyController;
class ScrollController;

class Scroll_Spell : public Scroll_Base {
 public:
  using Effect = void (*)(Scroll_Spell&);
  /// The hooks of one code; an absent hook is the base's empty one.
  struct stHooks {
    Effect atUse = nullptr;
    Effect atWave = nullptr;
    Effect atRelease = nullptr;
  };
  using SpellBook = std::map<int, stHooks>;

  explicit Scroll_Spell(stHooks hooks) : m_hooks(hooks) {}

  void Use_Immediatley() override { Run(m_hooks.atUse); }
  void Use_Wave() override { Run(m_hooks.atWave); }
  void Release_Wave() override { Run(m_hooks.atRelease); }

  /// The effect hooks of every code that has them; the deck-editing codes have none here.
  static const SpellBook& Get_SpellBook();

  /// The bonus a timed castle scroll added, taken back exactly on release (codes 13, 14 and 15).
  float m_fAbility = 0;

  // What the effects work on; nullptr when the battle lacks it.
  static GameManager* Hub();
  static MoneyController* Money();
  static CastleController* Castle();
  static ScrollController* Scrolls();

 private:
  void Run(Effect effect) {
    if (effect) effect(*this);
  }

  stHooks m_hooks;
};

// Each family adds its codes' hooks.
void Add_EconomySpells(Scroll_Spell::SpellBook& book);
void Add_GrantSpells(Scroll_Spell::SpellBook& book);
void Add_HealSpells(Scroll_Spell::SpellBook& book);
void Add_CastleSpells(Scroll_Spell::SpellBook& book);
void Add_FieldSpells(Scroll_Spell::SpellBook& book);
