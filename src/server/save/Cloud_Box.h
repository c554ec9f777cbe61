// Save section "Box": the daily state of every gacha offer, the lifetime draws per gacha type, the reward
// boxes held and the box keys held.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/player/records/Gacha.h"
#include "server/save/SaveFormat.h"
#include "server/save/SaveSections.h"
#include "shop/Box_Base.h"

class Cloud_Box : public Cloud_Record {
 public:
  struct CloudSave_Gacha {
    CloudSave_Gacha() = default;
    CloudSave_Gacha(int _nOnedayLimit, int _nRemainTime) : OnedayLimit(_nOnedayLimit), RemainTime(_nRemainTime) {}
    /// The cooldown left is kept in whole seconds, rounded down.
    explicit CloudSave_Gacha(const Gacha& _gacha);
    int OnedayLimit = 0;  // draws still allowed today
    int RemainTime = 0;   // seconds of cooldown left
  };
  struct CloudSave_Box {
    explicit CloudSave_Box(int _nUUID = SaveFormat::kEmptyCollectionUUID) : UUID(_nUUID) {}
    explicit CloudSave_Box(const Box_Base& _box);
    int UUID;
    int Type = 0;
    int Level = 0;
    int Grade = 0;
    bool IsOpening = false;
    std::string FinishTime;  // the stored date-time text; none in the placeholder
  };
  static constexpr int kGachaTypeNum = 4;

  /// "Gacha_{0}" by the offer's row in its gacha chart, one map per gacha type.
  std::map<std::string, CloudSave_Gacha> DicGacha_Card, DicGacha_Equipment, DicGacha_Relic, DicGacha_Rune;
  std::vector<int> TotalChachaCount;  // lifetime draws per gacha type
  /// "Box_{0}" by running index; no box is the placeholder entry alone.
  std::map<std::string, CloudSave_Box> DicBox;
  std::vector<int> BoxKeys;  // keys held per box grade

  void Refresh() override;
  /// Every offer of the four gacha charts at its full daily limit without cooldown; no box, no key.
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Offers are matched to their chart rows by position; boxes are made by class name from their type.
  static void LoadToBox(SectionReader& in);
  static SaveSection Section();

 private:
  std::map<std::string, CloudSave_Gacha>& Gachas(int type);
};
