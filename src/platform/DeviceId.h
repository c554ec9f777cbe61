// A stable id of this device: 32 hex digits made once and kept in the data folder's "device_id", and again
// in "device_id.copy", since the id is the player's sign-in and a new one would lose their save.
#pragma once

#include <string>

namespace platform {

class DeviceId {
 public:
  /// The id, read from the data folder (from the copy when the file is damaged) or made and stored on
  /// first use. When the folder cannot be written, the id made for this run is returned (and logged) so
  /// callers always get one.
  static std::string Get();
  /// True for 32 lower-case hex digits, the form this class writes.
  static bool IsValid(const std::string& id);
};

}  // namespace platform
