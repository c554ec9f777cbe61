// The equipped relics in battle: one effect object per filled equip slot, in slot order. The battle's
// systems report events as trigger codes (the relic code itself); the first equipped relic of that code
// fires, and a failure inside its effect is shown and logged, never let through.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_systems/InGameRelic.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

class InGameRelicController : public engine::Behaviour, public engine::SceneSingleton<InGameRelicController> {
 public:
  /// The toast of an effect that failed: the code, then the failure.
  static constexpr const char* kFailureText = "유물 사용 오류, Code : {0}, {1}";

  /// Builds the effect objects from the equip slots; a slot naming a relic the player no longer holds,
  /// or a code without an effect, stays empty with a log line.
  virtual void Init();
  /// Fires the effect of the first equipped relic with that code; false when none is equipped, it does
  /// not fire or it fails.
  virtual bool Check_UseRelic(int _nCode, const std::string& _sEtc);
  /// Stores a context in every effect of that code without firing it.
  virtual void Set_Etc(int _nCode, const std::string& _sEtc);

  const std::vector<std::unique_ptr<InGameRelic>>& Get_List() const { return m_listInGameRelic; }
  bool Has_Code(int code) const { return m_dicContainRelicCode.count(code) > 0; }

 private:
  std::vector<std::unique_ptr<InGameRelic>> m_listInGameRelic;
  std::map<int, int> m_dicContainRelicCode;  // used as a set of the codes present
};
