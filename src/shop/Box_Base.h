// A reward box as the player state holds it: the operations Player calls on every stored box. The box
// model (types, rewards, unlock timing) implements this; until it exists only tests provide boxes.
#pragma once

class Box_Base {
 public:
  virtual ~Box_Base() = default;

  virtual int Get_UUID() const = 0;
  virtual int Get_Grade() const = 0;
  /// Its unlock timer is running.
  virtual bool Get_IsOpening() const = 0;
  /// It has finished unlocking and is ready to open.
  virtual bool Get_IsSuccessOpen() const = 0;
  /// While unlocking: counts down by the unscaled frame time.
  virtual void Tick_Time() = 0;
  /// While unlocking: recomputes the time left from its finish time on the day clock.
  virtual void Check_Open() = 0;
};
