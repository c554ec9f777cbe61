// A sub-panel of a gear detail panel that lists the panel's pool of detail objects: it hears each tap on
// one of its tiles and may refuse it, and its close is where an information card opened from a tile
// hands the back key back.
#pragma once

class GearDetailObjectBase;

class GearPickTarget {
 public:
  /// The tile has just flipped its picked state; false flips it back.
  virtual bool On_Pick(GearDetailObjectBase& tile) = 0;
  virtual void OnClick_Close() = 0;

 protected:
  ~GearPickTarget() = default;
};
