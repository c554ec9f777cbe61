// A named rune page: one slot per rune shape, each with a colour (a rune main-option number) and the id
// of the rune set in it (-1 empty).
#pragma once

#include <array>
#include <string>
#include <vector>

class RunePage {
 public:
  static constexpr int kSlotNum = 5;

  /// The colours are copied into the five slots (missing ones 0, extra ones dropped); all slots empty.
  RunePage(std::string name, int uuid, const std::vector<int>& slotColors);

  const std::string& Get_Name() const { return m_sName; }
  void Set_Name(std::string name) { m_sName = std::move(name); }
  int Get_UUID() const { return m_nUUID; }
  /// A page keeps the id it was made with.
  void Set_UUID(int) {}

  const std::array<int, kSlotNum>& Get_Array_SlotColor() const { return m_nArrSlotColor; }
  /// -1 for a shape outside the slots.
  int Get_SlotColor(int form) const { return InRange(form) ? m_nArrSlotColor[form] : -1; }
  const std::array<int, kSlotNum>& Get_Aray_EquipRuneUUID() const { return m_nArrEquipRuneUUID; }
  /// -1 for an empty slot or a shape outside the slots.
  int Get_EquipRuneUUID(int form) const { return InRange(form) ? m_nArrEquipRuneUUID[form] : -1; }
  /// -1 empties the slot.
  void Set_EquipRune(int form, int runeUUID) {
    if (InRange(form)) m_nArrEquipRuneUUID[form] = runeUUID;
  }
  int Get_EquippedRuneNum() const;

  std::string m_sName;
  int m_nUUID = 0;
  std::array<int, kSlotNum> m_nArrSlotColor{};
  std::array<int, kSlotNum> m_nArrEquipRuneUUID{-1, -1, -1, -1, -1};

 private:
  static bool InRange(int form) { return form >= 0 && form < kSlotNum; }
};
