// The save record of one section: the image of a part of the player state, refreshed before every save and
// filled with a new player's defaults for the first-time insert.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

class Cloud_Record {
 public:
  virtual ~Cloud_Record() = default;
  /// Rebuilds the record from the player state; collections are cleared and refilled.
  virtual void Refresh() = 0;
  /// Fills the record with the defaults of a new player.
  virtual void FirstTimeUser() = 0;
  /// Why the last FirstTimeUser could not build a new player's defaults; empty when it could. The
  /// first-time insert is not sent then.
  virtual std::string FirstTimeFailure() const { return {}; }
  /// The record's fields by name as plain values (numbers, texts, truth values, lists, maps); the backend
  /// stores them in the typed form.
  virtual nlohmann::json ToParam() const = 0;
};
