// The save-time record and its reader.
#include "server/save/Cloud_SaveTime.h"

#include "core/player/TimeManager.h"
#include "engine/Log.h"
#include "platform/DeviceId.h"
#include "platform/Prefs.h"
#include "server/BackendManager.h"

namespace {
// Settles which time the day clock resumes from: the one kept in the device's prefs or the one
// stored with the save. On load the prefs clock is set to the text "null" when it must not count,
// and the stored time then takes its place. The account is noted in the prefs as well, so that a
// later load can spot a switch.
constexpr const char* kClockKey = "ST";          // the day clock's last time on this device
constexpr const char* kAccountKey = "OSID";      // the platform account of the last load on this device
constexpr const char* kNull = "null";
}  // namespace

void Cloud_SaveTime::Refresh() {
  SaveTime = TimeManager::DateTime_ToString(TimeManager::Get_Now());
  LoginDevice_UniqueIdentifier = platform::DeviceId::Get();
  Foreced_Reset = false;
}

void Cloud_SaveTime::FirstTimeUser() { Refresh(); }

nlohmann::json Cloud_SaveTime::ToParam() const {
  return {{"SaveTime", SaveTime},
          {"LoginDevice_UniqueIdentifier", LoginDevice_UniqueIdentifier},
          {"Foreced_Reset", Foreced_Reset}};
}

void Cloud_SaveTime::LoadToSaveTime(SectionReader& in) {
  const bool forced = in.TryBool("Foreced_Reset").value_or(false);
  const std::string device = in.Text("LoginDevice_UniqueIdentifier");
  if (!in.Ok()) return;
  if (device != platform::DeviceId::Get()) platform::Prefs::SetString(kClockKey, kNull);

  const std::string prev = platform::Prefs::GetString(kAccountKey, kNull);
  const std::string curr = BackendManager::Instance().m_sCurrOSId;
  engine::Log::Debug("Prev Save OS ID {0}", prev);
  engine::Log::Debug("Curr Save OS ID {0}", curr);
  // With no account noted yet, prev is "null" and the clock is kept. The comparison has to come
  // before the new account is written.
  if (prev != kNull && curr != prev) platform::Prefs::SetString(kClockKey, kNull);
  platform::Prefs::SetString(kAccountKey, curr);
  if (forced) platform::Prefs::SetString(kClockKey, kNull);

  std::string text = platform::Prefs::GetString(kClockKey, kNull);
  // SaveTime is read only on this path, so an unreadable one does not fail the load while the
  // device clock stands.
  if (text == kNull) text = in.Text("SaveTime");
  if (!in.Ok()) return;
  TimeManager::Instance().m_sSaveTime = text;
}

SaveSection Cloud_SaveTime::Section() {
  return SaveSections::Of<Cloud_SaveTime>("SaveTime", "SaveTime", "", &Cloud_SaveTime::LoadToSaveTime);
}
