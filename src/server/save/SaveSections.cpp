// The sections the game saves, listed once.
#include "server/save/SaveSections.h"

#include "server/save/Cloud_Accumulate.h"
#include "server/save/Cloud_Ant.h"
#include "server/save/Cloud_Attendance.h"
#include "server/save/Cloud_Base.h"
#include "server/save/Cloud_Battle.h"
#include "server/save/Cloud_Box.h"
#include "server/save/Cloud_Castle.h"
#include "server/save/Cloud_Commander.h"
#include "server/save/Cloud_Equipment.h"
#include "server/save/Cloud_Inventory.h"
#include "server/save/Cloud_Money.h"
#include "server/save/Cloud_Quest.h"
#include "server/save/Cloud_Relic.h"
#include "server/save/Cloud_Rune.h"
#include "server/save/Cloud_SaveTime.h"
#include "server/save/Cloud_Store.h"
#include "server/save/Cloud_Synergy.h"

// Builds the one table of save sections and looks sections up in it by name. The table is a
// function-local static, so the first call runs the Section() factories and later calls return the
// same vector. Find hands out pointers into that vector, which stay valid because it is const and
// lives until the program ends.
const std::vector<SaveSection>& SaveSections::All() {
  static const std::vector<SaveSection> sections = {
      Cloud_SaveTime::Section(),   Cloud_Base::Section(),   Cloud_Money::Section(),
      Cloud_Accumulate::Section(), Cloud_Attendance::Section(), Cloud_Castle::Section(),
      Cloud_Battle::Section(),     Cloud_Commander::Section(), Cloud_Inventory::Section(),
      Cloud_Ant::Section(),        Cloud_Synergy::Section(),  Cloud_Quest::Section(),
      Cloud_Store::Section(),      Cloud_Box::Section(),      Cloud_Rune::Section(),
      Cloud_Relic::Section(),      Cloud_Equipment::Section(), Cloud_Equipment_2::Section(),
  };
  return sections;
}

// Names are compared exactly, letter case included; if two entries shared a name, the earlier one
// in the table would win.
const SaveSection* SaveSections::Find(const std::string& name) {
  // Iterating by reference matters: a copy here would leave the returned address dangling.
  for (const SaveSection& section : All())
    if (section.name == name) return &section;
  return nullptr;
}
