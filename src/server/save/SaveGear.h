// The stored fields that equipment and runes share (level, experience, grade, id, main option and its
// value, sub options and their base values as '/'-ended number texts, equipped and locked flags), written
// and read in one place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/save/SaveFormat.h"
#include "server/save/SectionReader.h"

namespace SaveGear {

struct CloudSave_Gear {
  int Level = 0;
  int Exp = 0;
  int Grade = 0;
  int UUID = SaveFormat::kEmptyCollectionUUID;
  int MainOption = 0;
  bool IsConst = false;
  std::string MainOptionAbility;
  std::vector<int> SubOptions;
  std::string SubOptionAbilitys;
  bool IsEquipped = false;
  bool IsLock = false;
};

template <class Gear>
CloudSave_Gear From(const Gear& item) {
  CloudSave_Gear out;
  out.Level = item.Get_Level();
  out.Exp = item.Get_Exp();
  out.Grade = item.Get_Grade();
  out.UUID = item.Get_UUID();
  out.MainOption = item.Get_MainOptionToInt();
  out.IsConst = item.Get_IsMainConst();
  out.MainOptionAbility = SaveFormat::RealToText(item.Get_MainAbility_Origin());
  out.SubOptions = item.Get_Array_SubOptionToInt();
  for (int i = 0; i < item.Get_SubOptionNum(); ++i)
    out.SubOptionAbilitys += SaveFormat::RealToText(item.Get_SubAbility_Origin(i)) + "/";
  out.IsEquipped = item.Get_IsEquipped();
  out.IsLock = item.Get_IsLock();
  return out;
}

/// The shared fields by name; `extra` adds the kind's own ones.
inline nlohmann::json ToParam(const CloudSave_Gear& g, nlohmann::json extra) {
  extra.update({{"Level", g.Level},
                {"Exp", g.Exp},
                {"Grade", g.Grade},
                {"UUID", g.UUID},
                {"MainOption", g.MainOption},
                {"IsConst", g.IsConst},
                {"MainOptionAbility", g.MainOptionAbility},
                {"SubOptions", g.SubOptions},
                {"SubOptionAbilitys", g.SubOptionAbilitys},
                {"IsEquipped", g.IsEquipped},
                {"IsLock", g.IsLock}});
  return extra;
}

/// Reads the shared fields into the item; only "IsLock" may be missing (left unlocked). A failure is
/// left in the entry's reader.
template <class Gear, class MainOption, class SubOption>
void Read(SectionReader& entry, Gear& item) {
  item.Add_Level(entry.Int("Level"));
  item.Add_Exp(entry.Int("Exp"));
  item.Set_Grade(entry.Int("Grade"));
  item.Set_UUID(entry.Int("UUID"));
  item.m_eMainOption = static_cast<MainOption>(entry.Int("MainOption"));
  const std::string main = entry.Text("MainOptionAbility");
  item.Set_IsConst(entry.Bool("IsConst"));
  const nlohmann::json* kinds = entry.List("SubOptions");
  const std::string values = entry.Text("SubOptionAbilitys");
  item.Set_IsEquipped(entry.Bool("IsEquipped"));
  if (!entry.Ok()) return;
  std::optional<float> mainValue = SaveFormat::TextToReal(main);
  if (!mainValue) return entry.Fail("MainOptionAbility", "is not a number");
  item.m_fMainOptionAbility = *mainValue;
  std::vector<SubOption> subOptions;
  for (const auto& kind : *kinds) {
    std::optional<int> value = SectionReader::ToInt(kind);
    if (!value) return entry.Fail("SubOptions", "holds an entry that is not a whole number");
    subOptions.push_back(static_cast<SubOption>(*value));
  }
  std::optional<std::vector<float>> subValues = SaveFormat::TextToRealList(values);
  if (!subValues || subValues->size() < subOptions.size())
    return entry.Fail("SubOptionAbilitys", "does not hold a number for every sub option");
  subValues->resize(subOptions.size());
  item.m_eArrSubOption = std::move(subOptions);
  item.m_fArrSubAbility = std::move(*subValues);
  item.Set_IsLock(entry.TryBool("IsLock").value_or(false));
}

}  // namespace SaveGear
