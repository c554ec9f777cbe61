// The card record of one ant code, owned or not: grade, level, pieces toward the next upgrade and the
// equipment the ant wears. Player holds one per ant code of the ant chart.
#pragma once

class Ant_Info {
 public:
  void Init(int code, int grade, int level, int piece, int weaponUUID, bool isPossession) {
    nCode = code;
    nGrade = grade;
    nLevel = level;
    nPiece = piece;
    nEquipWeaponUUID = weaponUUID;
    this->isPossession = isPossession;
  }

  int Get_Code() const { return nCode; }
  int Get_Grade() const { return nGrade; }
  int Get_Level() const { return nLevel; }
  int Get_Piece() const { return nPiece; }
  bool Get_IsPossession() const { return isPossession; }
  int Get_WeaponUUID() const { return nEquipWeaponUUID; }

  void Set_WeaponUUID(int uuid) { nEquipWeaponUUID = uuid; }
  void Set_Piece(int piece) { nPiece = piece; }
  void Set_IsPossession(bool is) { isPossession = is; }
  /// n may be negative.
  void Add_Level(int n) { nLevel += n; }
  /// n may be negative: an upgrade spends pieces.
  void Add_Piece(int n) { nPiece += n; }

  int nCode = 0;
  int nGrade = 0;
  int nLevel = 0;
  int nPiece = 0;
  int nEquipWeaponUUID = -1;
  bool isPossession = false;
};
