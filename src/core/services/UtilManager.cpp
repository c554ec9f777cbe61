#include "core/services/UtilManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/services/AssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "platform/Prefs.h"
#include "platform/Quit.h"
#include "platform/Vibration.h"

namespace {

const char* const kVibeKey = "Vibe";

std::string GroupThousands(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  int fromRight = 0;
  for (size_t i = digits.size(); i-- > 0;) {
    out.insert(out.begin(), digits[i]);
    if (++fromRight % 3 == 0 && i > 0 && digits[i - 1] != '-') out.insert(out.begin(), ',');
  }
  return out;
}


}  // namespace

void UtilManager::Awake() { m_isVibe = platform::Prefs::GetInt(kVibeKey, 1) == 1; }

void UtilManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Press_BackKey();
}

void UtilManager::Set_FinalEscape(void_void handler) {
  m_isEscape = true;
  OnFinalEscape = handler;
  OnCurrEscape = std::move(handler);
}

void UtilManager::Press_BackKey() {
  if (!m_isEscape || !OnCurrEscape) return;
  void_void handler = OnCurrEscape;  // the handler may replace itself while it runs
  handler();
}

void UtilManager::Jump_FinalEscape() {
  for (int runs = 0; runs < kMaxEscapeRuns; ++runs) {
    if (OnCurrEscape == OnFinalEscape || !OnCurrEscape) return;
    void_void handler = OnCurrEscape;
    handler();
  }
  if (OnCurrEscape == OnFinalEscape || !OnCurrEscape) return;
  engine::Log::Error("Jump Final Escape Count : {0}", kMaxEscapeRuns);
  StartCoroutine(RetryJumpFinalEscape());
}

engine::Routine UtilManager::RetryJumpFinalEscape() {
  co_await engine::NextFrame();
  Jump_FinalEscape();
}

void UtilManager::Jump_ParameterEscape(const void_void& target) {
  for (int runs = 0; runs < kMaxEscapeRuns; ++runs) {
    if (OnCurrEscape == target || OnCurrEscape == OnFinalEscape || !OnCurrEscape) return;
    void_void handler = OnCurrEscape;
    handler();
  }
  if (OnCurrEscape == target || OnCurrEscape == OnFinalEscape || !OnCurrEscape) return;
  engine::Log::Error("Jump Parameter Escape Count : {0}", kMaxEscapeRuns);
}

void UtilManager::Set_IsVibration(bool on) {
  m_isVibe = on;
  platform::Prefs::SetInt(kVibeKey, on ? 1 : 0);
}

void UtilManager::Viberation() {
  if (m_isVibe) platform::Vibration::Vibrate();
}

void UtilManager::Exit_Game() {
  if (AssetBundleManager::HasInstance()) AssetBundleManager::Instance().UnloadUnusedAssets();
  platform::Quit::Request();
}

std::string UtilManager::CalcMoneyToString(long long value) {
  if (value == 0) return "0";
  return GroupThousands(std::to_string(value));
}

std::string UtilManager::CalcMoneyToString(int value) { return CalcMoneyToString(static_cast<long long>(value)); }

std::string UtilManager::CalcMoneyToString(float value) {
  if (!std::isfinite(value)) return "0";
  // Beyond the range of long long the conversion is undefined: the text stops at its ends.
  double whole = std::floor(static_cast<double>(value));
  constexpr double kEnd = 0x1p63;  // 2^63, one past the largest long long and the smallest exactly
  if (whole >= kEnd) return CalcMoneyToString(std::numeric_limits<long long>::max());
  if (whole < -kEnd) return CalcMoneyToString(std::numeric_limits<long long>::min());
  return CalcMoneyToString(static_cast<long long>(whole));
}

std::string UtilManager::CalcMoneyToString(const std::string& digits) {
  if (digits == "0") return "0";
  return GroupThousands(digits);
}

std::string UtilManager::CalcTimeToString(long long seconds) {
  const long long t = std::max(0LL, seconds);
  auto two = [](long long n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); };
  if (t > 3600) return two(t / 3600) + " : " + two(t / 60 % 60) + " : " + two(t % 60);
  return two(t / 60) + " : " + two(t % 60);
}

std::string UtilManager::FormatBytes(uint64_t bytes) {
  static const char* const kUnits[] = {"GB", "MB", "KB", "Bytes"};
  uint64_t divisor = 1024ull * 1024ull * 1024ull;
  for (const char* unit : kUnits) {
    if (bytes > divisor) {
      // Tenths, rounded half away from zero, in exact integer arithmetic.
      unsigned __int128 tenths = (static_cast<unsigned __int128>(bytes) * 20 + divisor) / (2 * static_cast<unsigned __int128>(divisor));
      auto whole = static_cast<uint64_t>(tenths / 10);
      auto frac = static_cast<unsigned>(tenths % 10);
      std::string text = std::to_string(whole);
      if (frac != 0) text += "." + std::to_string(frac);
      return text + " " + unit;
    }
    divisor /= 1024;
  }
  return "0 Bytes";
}
