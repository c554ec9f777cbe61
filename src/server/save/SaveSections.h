// The registry of save sections: per section name, its record, where it sits in the stored value, its
// server-log name and its reader. The save and load drivers find a section's operations here by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/save/Cloud_Record.h"
#include "server/save/SectionReader.h"

struct SaveSection {
  std::string name;      // the name callers list and the chart "CloudData_Column" names ("Equipment_2")
  std::string innerKey;  // the key inside the stored value ("Equipment")
  std::string logName;   // the server-log name of the per-save copy; empty when the section is not logged
  std::function<std::unique_ptr<Cloud_Record>()> make;
  /// Puts the stored fields into the player state; a failed read leaves its failure in the reader.
  std::function<void(SectionReader&)> reader;
  /// Runs in place of the reader when the player has no row in the section's table; unset, the reader
  /// runs and fails on the missing value.
  std::function<void(SectionReader&)> absentReader;
};

class SaveSections {
 public:
  /// The section of that name, or nullptr when none is registered.
  static const SaveSection* Find(const std::string& name);
  static const std::vector<SaveSection>& All();

  /// An entry for a record class whose reader is a static function of it.
  template <class Record>
  static SaveSection Of(std::string name, std::string innerKey, std::string logName, void (*reader)(SectionReader&)) {
    return {std::move(name), std::move(innerKey), std::move(logName),
            [] { return std::unique_ptr<Cloud_Record>(std::make_unique<Record>()); }, reader, nullptr};
  }
};
