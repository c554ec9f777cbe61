// One ant of each numbered class at its highest star, made from its shipped template on the default charts, holds its side
// against a scripted line of defenders, melee attackers, support shooters and a boss; each active class
// must have played its skill and each passive class shown its effect. The runs' transcripts, one after
// the other, match the committed one. HG_WRITE_TRANSCRIPTS=1 rewrites the committed file from this run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include "battle/BattleBehaviours.h"
#include "battle/BattleFixture.h"
#include "battle/BattleTranscript.h"
#include "battle/DamageController.h"
#include "battle_systems/CardInfo.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/EffectManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "physics/PhysicsBehaviours.h"
#include "support/AssetPackageFixture.h"
#include "support/Files.h"
#include "units/Ant_AI.h"
#include "units/ProjectileManager.h"
#include "units/SkillManager.h"
#include "units/StatsManager.h"
#include "units/ants/Ant_1200_1202.h"

namespace hgtest {
namespace {

const char* kTranscript = HG_FIXTURES_DIR "/transcripts/ant_skills.txt";

/// Remembers whether a damage number of magic damage to an enemy was shown.
struct MagicOnEnemies : DamageController {
  bool seen = false;
  void Spawn_DmgText(engine::Vec3, float, int options) override {
    if ((options & E_ENEMY) && (options & E_AP) && (options & E_MINUS)) seen = true;
  }
};

class AntSkillsScenarioTest : public BattleTest {
 protected:
  void SetUp() override {
    folders_ = std::make_unique<TempFolders>();
    const auto assets = ShippedAssets();
    WritePackage(folders_->Data() + "/Bundle/pack.db", assets);
    digest_ = PackageDigest(assets);
    Open_Battle();
  }
  void TearDown() override {
    Close_Battle();
    folders_.reset();
  }
  /// A fresh engine with the package loaded and the default charts; the package file is written once.
  void Open_Battle() {
    BattleTest::SetUp();
    RegisterServiceBehaviours();
    physics::RegisterBehaviours();
    RegisterBattleBehaviours();
    SetBundleChart("pack.db", "https://a/x", "https://b/x", "0", "1.5", digest_);
    std::string size;
    AssetBundleManager::Instance().Check_AssetBundles(size);
    AssetBundleManager::Instance().Load();
    for (const char* name : {"Ant_Info", "CardStar_Coefficient", "Enemy_Info", "Boss_Info", "Stage_0_Info"})
      ChartManager::Instance().SetChart(name, DefaultChart(name));
  }
  void Close_Battle() {
    BattleTest::TearDown();
    AssetBundleManager::Instance().UnLoad();
  }

  static nlohmann::json DefaultChart(const std::string& name) {
    return engine::ParseJson(ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/" + name + ".json")).value;
  }

  /// The default first stage with its first wave replaced by the scripted line, all walking right from
  /// the left spawn point.
  static nlohmann::json ScriptedStage() {
    nlohmann::json chart = DefaultChart("Stage_0_Info");
    nlohmann::json& wave = chart["rows"][0];
    wave["WaveNum"] = Cell("1");
    wave["Left_Monster"] = Cell("null");
    wave["Left_Spawn_Time"] = Cell("null");
    wave["Right_Monster"] = Cell("8/2/0/4/3/6/9/2/1/5/3/7/2/4/0/8/3/6");
    wave["Right_Spawn_Time"] = Cell("0.5/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3");
    wave["Right_Boss"] = Cell("0");
    wave["Right_Boss_Spawn_Time"] = Cell("8");
    return chart;
  }

  /// One battle: the ant of the code guards the left side, then the line comes, until the probe holds,
  /// the ant falls or a minute has passed. Its transcript, and whether the probe held.
  std::string Run(int code, const std::function<bool(Ant_AI&)>& probe, bool& shown) {
    engine::Random::InitState(engine::Random::kDefaultSeed);
    engine::Log::ClearCaptured();
    MakeBattle(ScriptedStage());
    hub->Set_UnitFactory({});  // the shipped templates
    engine::Object* root = hub->gameObject();
    hub->m_statsManager = root->AddComponent<StatsManager>();
    hub->m_damageController = magic = root->AddComponent<MagicOnEnemies>();
    hub->m_projectileManager = root->AddComponent<ProjectileManager>();
    root->AddComponent<SkillManager>();
    root->AddComponent<EffectManager>();
    auto* transcript = root->AddComponent<BattleTranscript>();
    Frames(1, 0);
    hub->Set_StageStatus(Status::E_READY);
    hub->Spawn_Ant(Dir::E_LEFT, CardInfo(code, kStar, 0, 1, 0));
    auto& ants = hub->Get_Dictionary_AntAI()[code];
    if (ants.empty()) return "no ant " + std::to_string(code) + "\n";
    auto* ant = dynamic_cast<Ant_AI*>(ants[0]->Get_AI());
    if (!ant) return "no ant class " + std::to_string(code) + "\n";
    hub->Set_StageStatus(Status::E_BATTLE);
    for (int i = 0; i < 600 && ant->Get_Status() != AI_Base::eStatus::E_STAND; ++i) Frames(1, kStep);
    hub->Start_Spawn_Enemy();
    shown = false;
    for (int i = 0; i < kFrames && !shown && !ant->Get_IsDie() && hub->Get_StageStatus() == Status::E_BATTLE; ++i) {
      Frames(1, kStep);
      shown = probe(*ant);
    }
    return "== Ant_" + std::to_string(code) + (shown ? " shown" : " not shown") + "\n" + transcript->Get_Text();
  }

  static constexpr int kStar = 3;  // a card at its highest star holds out against the whole line
  static constexpr float kStep = 1.0f / 32;
  static constexpr int kFrames = 32 * 60;  // a minute of battle at most

  MagicOnEnemies* magic = nullptr;
  std::unique_ptr<TempFolders> folders_;
  std::string digest_;
};

TEST_F(AntSkillsScenarioTest, EveryClassUsesItsSkillOrShowsItsEffectAndTheTranscriptMatches) {
  const auto skill = [](Ant_AI& ant) { return ant.Get_AnimationName() == "Skill"; };
  // A heal that comes in the frame of the hit it answers shows in no HP reading: its effect shows it.
  const auto effect = [](EffectManager::eEffectType type) {
    return [type](Ant_AI&) {
      EffectManager* effects = EffectManager::Instance();
      return effects && !effects->m_dicEffect[type].empty();
    };
  };
  struct Case {
    int code;
    std::function<bool(Ant_AI&)> probe;
  };
  std::vector<Case> cases;
  for (int code : {0, 2, 3, 4, 5, 6, 7, 100, 101, 102, 103, 104, 105, 200, 201, 300, 301, 1001, 1002, 1100, 1101,
                   1102, 1201, 1202, 1300, 1301})
    cases.push_back({code, skill});
  cases.push_back({1, [this](Ant_AI&) { return magic->seen; }});
  cases.push_back({202, [](Ant_AI& ant) { return ant.Get_Curr_Atk() > ant.Get_Init_Atk(); }});
  cases.push_back({1000, effect(EffectManager::eEffectType::REFLECT)});
  cases.push_back({1003, effect(EffectManager::eEffectType::HEAL)});
  cases.push_back({1200, effect(EffectManager::eEffectType::HEAL)});

  std::string text;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    bool shown = false;
    text += Run(c.code, c.probe, shown);
    EXPECT_TRUE(shown) << "ant " << c.code;
    // Its template carries what its skill needs: the area, the meteor.
    for (const char* missing : {"has no area hit", "has no skill area", "falls unseen"})
      EXPECT_FALSE(engine::Log::CapturedContains(missing)) << missing;
    Close_Battle();
    Open_Battle();
  }
  if (std::getenv("HG_WRITE_TRANSCRIPTS")) {
    std::ofstream(kTranscript) << text;
    GTEST_SKIP() << "wrote " << kTranscript;
  }
  EXPECT_EQ(text, ReadFile(kTranscript));
}

}  // namespace
}  // namespace hgtest
