// The save sections of an attendance claim: the board's own sections plus the one its reward names.
#pragma once

#include <string>

#include "core/data/ChartCell.h"

namespace attendance_save {

/// `sections` ('/'-joined) with `extra` after them unless it is empty or already among them.
inline std::string With_Section(const std::string& sections, const std::string& extra) {
  if (extra.empty()) return sections;
  for (const std::string& name : ChartCell::Split(sections, '/'))
    if (name == extra) return sections;
  return sections.empty() ? extra : sections + "/" + extra;
}

}  // namespace attendance_save
