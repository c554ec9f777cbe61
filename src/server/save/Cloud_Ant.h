// Save section "Ant": the card record of every ant code, owned or not. Entries missing from the save are
// filled from chart "Ant_Info".
#pragma once

#include <map>
#include <string>

#include "core/player/records/Ant_Info.h"
#include "server/save/SaveSections.h"

class Cloud_Ant : public Cloud_Record {
 public:
  struct CloudSave_Ant {
    CloudSave_Ant() = default;
    /// Level and pieces 0, no weapon.
    CloudSave_Ant(int _nCode, int _nGrade, bool _isPossession);
    explicit CloudSave_Ant(const Ant_Info& _antInfo);

    int Code = 0;
    int Grade = 0;
    int Level = 0;
    int Piece = 0;
    int WeaponUUID = -1;  // the equipment the ant wears, -1 none
    bool IsPossession = false;
  };
  /// "Ant_{0}" by running index.
  std::map<std::string, CloudSave_Ant> DicAnt;

  void Refresh() override;
  /// One entry per "Ant_Info" row with its chart default.
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Reads the first "Ant_Info" row count of entries; an index without a readable code is skipped and
  /// every chart code not held afterwards gets its chart default.
  static void LoadToAnt(SectionReader& in);
  static SaveSection Section();
};
