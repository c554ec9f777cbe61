// The bot's play of one battle, as a person would play it from the screen: it picks the first open
// commander, keeps the opening hand, summons the dearest card it can pay for to the side with more
// enemies in sight, starts each wave, and once the result screen lets it, goes home. It looks at the
// screen every few frames and taps at most once a look. In the first battle's tutorial it reads each
// message and presses the control the tutorial raises.
#pragma once

#include <string>

#include "app/BotFinger.h"

namespace engine {
class Object;
}

namespace app {

class BattleBot {
 public:
  /// One look at the screen; true when it tapped something.
  bool Look(BotFinger& finger);
  /// The home button of the result screen was tapped.
  bool Finished() const { return finished_; }
  /// What the result screen showed, in one line (empty before the result).
  const std::string& Outcome() const { return outcome_; }
  int Summons() const { return summons_; }

 private:
  bool Look_Result(BotFinger& finger);
  bool Look_Tutorial(BotFinger& finger);
  static bool Tap_Raised(BotFinger& finger, engine::Object* control);
  bool Look_Commander(BotFinger& finger);
  bool Look_OpeningHand(BotFinger& finger);
  bool Look_ChosenCard(BotFinger& finger);
  bool Look_Hand(BotFinger& finger);
  int Side_WithMoreEnemies();

  bool finished_ = false;
  bool commanderTapped_ = false;
  bool spawnTapped_ = false;  // the last tap was a side button; the card is still up if it was refused
  int refusedJelly_ = -1;     // the red jelly at the last refusal: no card is tried again until it changes
  int nextSide_ = -1;         // the side a summon goes to when no enemy is in sight; it alternates
  int summons_ = 0;
  std::string outcome_;
};

}  // namespace app
