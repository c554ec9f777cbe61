// Puts a text of the text table on its object's label the first time the label is shown.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class MatchTextLanguage : public engine::Behaviour {
 public:
  int m_nCode = 0;
  /// Put in front of the table text with nothing between them; may be empty.
  std::string m_sAddFrontText;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  /// Once: a later language change does not rewrite a label already shown.
  void Start() override;
};
