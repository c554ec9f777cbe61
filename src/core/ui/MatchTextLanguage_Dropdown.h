// Puts texts of the text table on its object's dropdown options the first time the dropdown is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class MatchTextLanguage_Dropdown : public engine::Behaviour {
 public:
  /// One text code per option, in option order.
  std::vector<int> m_nArrCode;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Start() override;
};
