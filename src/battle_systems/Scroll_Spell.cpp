/*
 * Gathers the families' effect hooks into one table and finds the battle's controllers for them,
 * giving nullptr when there is no GameManager.
 */
#include "battle_systems/Scroll_Spell.h"

#include "battle/GameManager.h"

const Scroll_Spell::SpellBook& Scroll_Spell::Get_SpellBook() {
  // Built on the first call; later calls share the same read-only table.
  static const SpellBook book = [] {
    SpellBook all;
    Add_EconomySpells(all);
    Add_GrantSpells(all);
    Add_HealSpells(all);
    Add_CastleSpells(all);
    Add_FieldSpells(all);
    return all;
  }();
  return book;
}

GameManager* Scroll_Spell::Hub() { return GameManager::Instance(); }

MoneyController* Scroll_Spell::Money() {
  GameManager* hub = Hub();
  return hub ? hub->m_moneyController : nullptr;
}

CastleController* Scroll_Spell::Castle() {
  GameManager* hub = Hub();
  return hub ? hub->m_castleController : nullptr;
}

ScrollController* Scroll_Spell::Scrolls() {
  GameManager* hub = Hub();
  return hub ? hub->m_scrollController : nullptr;
}
