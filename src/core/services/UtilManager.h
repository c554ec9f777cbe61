// The long-lived utility service: the back-key chain (current and final handler), the client version,
// the vibration switch, number and byte-size texts, and the callback types the whole game uses.
#pragma once

#include <cstdint>
#include <string>

#include "core/services/Callback.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

class UtilManager : public engine::Behaviour, public engine::Service<UtilManager> {
 public:
  using void_void = Callback<>;
  using void_string = Callback<std::string>;
  using void_string_bool = Callback<std::string, bool>;
  using void_string_string_bool = Callback<std::string, std::string, bool>;

  /// One row of a stage ranking.
  struct stRankInfo {
    int nRanking = 0;
    std::string sName;
    int nScore = 0;
    std::string sEtc;  // the stage rankings keep the commander code here
    void Set_Ranking(int ranking) { nRanking = ranking; }
  };

  /// Handlers run by at most one call of the jumps before they give up for this frame.
  static constexpr int kMaxEscapeRuns = 50;

  void_void OnCurrEscape;
  void_void OnFinalEscape;

  void Set_FinalEscape(void_void handler);
  void Set_CurrEscape(void_void handler) { OnCurrEscape = std::move(handler); }
  void Set_CurrEscape_Equal_FinalEscape() { OnCurrEscape = OnFinalEscape; }
  void Set_IsEscape(bool on) { m_isEscape = on; }
  bool Get_IsEscape() const { return m_isEscape; }
  /// Closes every open panel: runs handlers until the final one is current (50 a frame at most).
  void Jump_FinalEscape();
  /// Closes panels until the given handler is current, stopping at the final one (50 at most).
  void Jump_ParameterEscape(const void_void& handler);
  /// One press of the back key: runs the current handler when the key is on.
  void Press_BackKey();

  const std::string& Get_Version() const { return m_sVersion; }

  void Viberation();
  bool Get_IsVibration() const { return m_isVibe; }
  void Set_IsVibration(bool on);
  bool Get_IsIOSTester() const { return m_isIOSTester; }
  void Set_IsIOSTester(bool on) { m_isIOSTester = on; }

  /// Releases what is no longer referenced, then quits the app.
  void Exit_Game();

  /// The number with "," every three digits from the right ("1,234"); floats are rounded down.
  static std::string CalcMoneyToString(int value);
  static std::string CalcMoneyToString(long long value);
  static std::string CalcMoneyToString(float value);
  static std::string CalcMoneyToString(const std::string& digits);
  /// A short size text: "1.5 KB", "5 MB", "1024 Bytes"; a count equal to a unit falls to the next one.
  static std::string FormatBytes(uint64_t bytes);
  /// A duration as the game writes every time: "MM : SS", or "HH : MM : SS" past an hour; each number has
  /// at least two digits and a negative duration counts as 0.
  static std::string CalcTimeToString(long long seconds);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine RetryJumpFinalEscape();

  bool m_isEscape = true;
  std::string m_sVersion = "1.1.10";
  bool m_isVibe = true;
  bool m_isIOSTester = false;
};
