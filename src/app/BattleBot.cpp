#include "app/BattleBot.h"

#include <vector>

#include "app/BotScreen.h"
#include "battle/GameManager.h"
#include "engine/Object.h"
#include "units/AI_Info.h"

namespace app {

namespace {

bool TapIf(BotFinger& finger, engine::Object* widget) {
  if (!bot::Tappable(widget)) return false;
  finger.Tap(bot::Centre(widget));
  return true;
}

int Jelly() { return bot::NumberIn(bot::TextOf(bot::ShownBelow(bot::Shown("RedJellyPanel"), "Value")), 0); }

std::pair<int, int> Population() {
  return bot::TwoNumbersIn(bot::TextOf(bot::ShownBelow(bot::Shown("PopulationPanel"), "Value")), 0);
}

}  // namespace

bool BattleBot::Look(BotFinger& finger) {
  if (finished_) return false;
  return Look_Result(finger) || Look_Tutorial(finger) || Look_Commander(finger) || Look_OpeningHand(finger) || Look_ChosenCard(finger) ||
         TapIf(finger, bot::Shown("BattleCanvas/Ready/StartWave")) || Look_Hand(finger);
}

bool BattleBot::Look_Result(BotFinger& finger) {
  engine::Object* panel = bot::Shown("GameOverCanvas/ResultPanel");
  if (!panel) return false;
  if (TapIf(finger, bot::ShownBelow(panel, "Button_NewStage_Confirm"))) return true;
  engine::Object* home = bot::ShownBelow(panel, "Button_Home");
  if (!bot::Tappable(home)) return true;  // the result is still being counted: wait for it
  auto text = [panel](const char* name) { return bot::TextOf(bot::ShownBelow(panel, name)); };
  outcome_ = text("StageNum") + ": " + (bot::ShownBelow(panel, "Victory") ? "victory" : "defeat") + " in " +
             text("PlayTime") + ", gold +" + text("EarnGold") + ", account experience " +
             bot::TextOf(bot::ShownBelow(bot::ShownBelow(panel, "Account"), "Gain"));
  finger.Tap(bot::Centre(home));
  finished_ = true;
  return true;
}

// A waiting message is read; over the overlay only the raised control can be pressed; a step that opens
// the whole screen asks for a panel to be closed, or for the battle to be played as usual.
bool BattleBot::Look_Tutorial(BotFinger& finger) {
  engine::Object* canvas = bot::Shown("TutorialCanvas");
  if (!canvas) return false;
  if (TapIf(finger, bot::ShownBelow(canvas, "MessagePanel"))) return true;
  engine::Object* overlay = bot::ShownBelow(canvas, "TutorialPanel");
  if (!overlay) {
    for (const char* close : {"CommanderCanvas/CommanderSelectPanel/DetailPanel/CloseBtn",
                              "ScrollCanvas/ScrollInfoPanel/Box/CloseBtn", "SynergyCanvas/SynergyPanel/Box/CloseBtn"})
      if (TapIf(finger, bot::Shown(close))) return true;
    return false;
  }
  for (engine::Object* holder : bot::ShownChildren(overlay, "Raised_"))
    for (engine::Object* control : bot::ShownChildren(holder, ""))
      if (Tap_Raised(finger, control)) return true;
  return true;  // nothing else takes a touch: wait for the raised control
}

bool BattleBot::Tap_Raised(BotFinger& finger, engine::Object* control) {
  if (TapIf(finger, control) || TapIf(finger, bot::ShownBelow(control, "PurchaseBtn"))) return true;
  std::vector<engine::Object*> cards = bot::ShownChildren(control, "Card_");
  if (control->name().starts_with("CommanderSkill_")) cards.push_back(control);  // it reads the touch itself
  if (cards.empty()) return false;
  finger.Tap(bot::Centre(cards.front()));
  return true;
}

bool BattleBot::Look_Commander(BotFinger& finger) {
  engine::Object* screen = bot::Shown("CommanderCanvas/CommanderSelectPanel");
  if (!screen) return false;
  if (TapIf(finger, bot::ShownBelow(screen, "ConfirmBtn"))) return true;
  if (!commanderTapped_) {
    for (engine::Object* tile : bot::ShownChildren(bot::ShownBelow(screen, "Tiles"), "CommandPanel")) {
      if (bot::ShownBelow(tile, "Lock") || !TapIf(finger, tile)) continue;
      commanderTapped_ = true;
      return true;
    }
  }
  return TapIf(finger, bot::ShownBelow(screen, "OkBtn"));
}

bool BattleBot::Look_OpeningHand(BotFinger& finger) {
  return TapIf(finger, bot::Shown("CardCanvas/CardInitPanel/ConfirmBtn"));
}

bool BattleBot::Look_ChosenCard(BotFinger& finger) {
  engine::Object* panel = bot::Shown("CardCanvas/CardSelectPanel");
  if (!panel) {
    spawnTapped_ = false;
    return false;
  }
  if (spawnTapped_) {
    // Still up after a side was tapped: the summon was refused. Put the card back.
    spawnTapped_ = false;
    refusedJelly_ = Jelly();
    return TapIf(finger, panel);
  }
  const char* button = Side_WithMoreEnemies() < 0 ? "LeftSpawnBtn" : "RightSpawnBtn";
  if (!TapIf(finger, bot::ShownBelow(panel, button))) return TapIf(finger, panel);
  spawnTapped_ = true;
  ++summons_;
  return true;
}

bool BattleBot::Look_Hand(BotFinger& finger) {
  const int jelly = Jelly();
  if (jelly == refusedJelly_) return false;
  refusedJelly_ = -1;
  const auto [population, maxPopulation] = Population();
  engine::Object* best = nullptr;
  int bestCost = -1;
  for (engine::Object* card : bot::ShownChildren(bot::Shown("CardCanvas/HandPanel"), "Card_")) {
    const int cost = bot::NumberIn(bot::TextOf(bot::ShownBelow(card, "Cost")));
    const int room = bot::NumberIn(bot::TextOf(bot::ShownBelow(card, "Population")), 0);
    if (cost < 0 || cost > jelly || population + room > maxPopulation || cost <= bestCost) continue;
    best = card;
    bestCost = cost;
  }
  if (!best) return false;
  // A card is pressed by the touch itself rather than through a button.
  finger.Tap(bot::Centre(best));
  return true;
}

// The enemies on the field, as the screen shows them: left or right of the castle.
int BattleBot::Side_WithMoreEnemies() {
  GameManager* hub = GameManager::Instance();
  int left = 0, right = 0;
  if (hub) {
    for (GameManager::Registry* registry : {&hub->Get_Dictionary_EnemyAI(), &hub->Get_Dictionary_BossAI()})
      for (auto& [code, units] : *registry)
        for (AI_Info* unit : units)
          if (unit->Get_IsLive()) (unit->gameObject()->position().x < 0 ? left : right) += 1;
  }
  if (left != right) return left > right ? -1 : 1;
  nextSide_ = -nextSide_;
  return nextSide_;
}

}  // namespace app
