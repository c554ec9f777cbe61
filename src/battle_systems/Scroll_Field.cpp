// Scrolls that act on the enemies on the field.
#include "battle/GameManager.h"
#include "battle_systems/Scroll_Spell.h"
#include "units/AI_Info.h"

namespace {

void Send_Back(GameManager::Registry& registry, bool spareSupport) {
  for (auto& [code, units] : registry)
    for (AI_Info* unit : units) {
      if (!unit || !unit->Get_IsLive()) continue;
      if (spareSupport && unit->Get_Class() == AI_Base::eClassType::E_SUPPORT) continue;
      if (AI_Base* ai = unit->Get_AI()) ai->MoveToSpawnPos();
    }
}

// Living enemies other than support ones, then living bosses, go back to where they spawned.
void Push_Back_Enemies(Scroll_Spell&) {
  GameManager* hub = Scroll_Spell::Hub();
  if (!hub) return;
  Send_Back(hub->Get_Dictionary_EnemyAI(), true);
  Send_Back(hub->Get_Dictionary_BossAI(), false);
}

}  // namespace

void Add_FieldSpells(Scroll_Spell::SpellBook& book) { book[323].atUse = Push_Back_Enemies; }
