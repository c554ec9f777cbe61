// One ant of each numbered class at its highest star, made from its shipped template on the default charts, holds its side
// against a scripted line of defenders, melee attackers, support shooters and a boss; each active class
// must have played its skill and each passive class shown its effect. The runs' transcripts, one after
// the other, match the committed one. HG_WRITE_TRANSCRIPTS=1 rewrites the committed file from this run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <typeinfo>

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
#include "units/ants/Ant_2000_2104.h"

namespace hgtest {
namespace {

const char* kTranscript = HG_FIXTURES_DIR "/transcripts/ant_skills.txt";

/// Remembers whether a damage number of magic damage to an enemy was shown, and counts the damage
/// numbers of enemies since the last look.
struct MagicOnEnemies : DamageController {
  bool seen = false;
  int enemyHits = 0;
  void Spawn_DmgText(engine::Vec3, float, int options) override {
    if (!(options & E_ENEMY) || !(options & E_MINUS)) return;
    ++enemyHits;
    if (options & E_AP) seen = true;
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
  std::string Run(int code, const std::function<bool(Ant_AI&)>& probe, bool& shown, int companion = -1) {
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
    if (companion >= 0) hub->Spawn_Ant(Dir::E_LEFT, CardInfo(companion, kStar, 0, 1, 0));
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
      magic->enemyHits = 0;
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
    int companion = -1;
  };
  std::vector<Case> cases;
  for (int code : {0, 2, 3, 5, 6, 7, 100, 101, 102, 103, 104, 105, 200, 201, 300, 301, 1001, 1002, 1100, 1101,
                   1102, 1201, 1202, 1300, 1301, 2000, 2001, 2101, 2102, 2103, 2200, 2201, 2300, 2301})
    cases.push_back({code, skill});
  cases.push_back({2002, skill, 2104});  // the healer with an ally in front of it
  // The finisher hits the boss that answers physical hits; a healer behind keeps it standing to its finish.
  cases.push_back({4, skill, 2002});
  cases.push_back({1, [this](Ant_AI&) { return magic->seen; }});
  cases.push_back({202, [](Ant_AI& ant) { return ant.Get_Curr_Atk() > ant.Get_Init_Atk(); }});
  cases.push_back({1000, effect(EffectManager::eEffectType::REFLECT)});
  cases.push_back({1003, effect(EffectManager::eEffectType::HEAL)});
  cases.push_back({1200, effect(EffectManager::eEffectType::HEAL)});
  // A bolt and its extra strike in the same frame.
  cases.push_back({2003, [this](Ant_AI&) { return magic->enemyHits >= 2; }});
  // Idle past its attack interval after a throw, then throwing again once the boomerang is back.
  float idle = 0;
  bool waited = false;
  cases.push_back({2100, [&](Ant_AI& ant) {
                     const bool standing = ant.Get_Status() == AI_Base::eStatus::E_NONE;
                     idle = standing ? idle + kStep : 0;
                     waited = waited || idle > ant.Get_Curr_AtkSpd_To_Seconds() + 0.1f;
                     return waited && ant.Get_Status() == AI_Base::eStatus::E_ATTACK;
                   }});
  // The drummer's ally, as the healer's: the inert code 2104, which fights as a plain ant.
  cases.push_back({2202, [this](Ant_AI&) {
                     AI_Base* ally = hub->Get_Dictionary_AntAI()[2104][0]->Get_AI();
                     return ally->Get_Curr_AtkSpd() > ally->Get_Init_AtkSpd();
                   },
                   2104});
  cases.push_back({2104, [](Ant_AI& ant) {
                     return ant.gameObject()->GetComponent<Ant_2104>() && typeid(ant) == typeid(Ant_AI) &&
                            ant.Get_Status() == AI_Base::eStatus::E_ATTACK;
                   }});

  std::string text;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    bool shown = false;
    text += Run(c.code, c.probe, shown, c.companion);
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
