// A battle with the real wave and currency controllers, the screen's labels as plain texts and a feed
// that writes down the notices it is given.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle/WaveController.h"
#include "engine/ui/Text.h"

namespace hgtest {

struct RecFeed : GetItemController {
  std::vector<std::string> notices;  // "kind:data"
  void Add_GetItemNotice(eItemType kind, const std::string& data) override {
    notices.push_back(std::to_string(static_cast<int>(kind)) + ":" + data);
  }
};

class BattleScreenTest : public BattleTest {
 protected:
  /// A stage row for each wave: "Skip_Money" 1.5 in sub stage 0's row, each wave's "Clear_Reward".
  static nlohmann::json Stage(int waves, const std::string& clearReward = "30/2") {
    WaveRow w;
    w.rightMonster = "0";
    w.rightTimes = "1";
    nlohmann::json chart = StageChart({waves}, std::vector<WaveRow>(static_cast<size_t>(waves), w));
    chart["rows"][0]["Skip_Money"] = Cell("1.5");
    for (auto& row : chart["rows"]) row["Clear_Reward"] = Cell(clearReward);
    return chart;
  }

  /// The hub with real wave and money controllers, set up and standing in the status.
  void Start(const nlohmann::json& chart, Status status = Status::E_READY) {
    MakeBattle(chart);
    engine::Object* root = hub->gameObject();
    hub->m_waveController = realWave = root->AddComponent<WaveController>();
    hub->m_moneyController = realMoney = root->AddComponent<MoneyController>();
    feed = root->AddComponent<RecFeed>();
    realWave->m_waveReadyWaveText = Label("ReadyWave");
    realWave->m_waveReadyTimeText = Label("ReadyTime");
    realWave->m_waveNumText = Label("WaveNum");
    realWave->m_waveTimeText = Label("WaveTime");
    realWave->m_startWaveNumText = Label("BannerNumber");
    realWave->m_waveImgObj = engine::Object::Create("Banner");
    realWave->m_waveStartBtnObj = engine::Object::Create("StartButton");
    realMoney->m_redJellyText = Label("RedJelly");
    realMoney->m_jellyPieceText = Label("JellyPiece");
    realMoney->m_incomeText = Label("Income");
    realMoney->m_populationText = Label("Population");
    Frames(1, 0);
    hub->Set_StageStatus(status);
    log.clear();
  }

  /// The hub's wave end, as when the last enemy of the wave dies.
  void ClearWave() {
    hub->Set_StageStatus(Status::E_BATTLE);
    hub->Clear_Wave();
  }

  static engine::Text* Label(const std::string& name) {
    return engine::Object::Create(name)->AddComponent<engine::Text>();
  }

  WaveController* realWave = nullptr;
  MoneyController* realMoney = nullptr;
  RecFeed* feed = nullptr;
};

}  // namespace hgtest
