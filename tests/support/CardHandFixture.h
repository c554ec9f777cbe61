// A battle for the card hand's tests: a hub with recording money, stats, wave, relic, mission and
// tutorial controllers, units made by the hub's factory that remember where they were sent, small ant
// charts, and the hand as the battle screen builds it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardEtcInfo.h"
#include "battle_systems/CardHandLayout.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/ItemCodeManagerFixture.h"
#include "units/AI_Info.h"
#include "units/StatsManager.h"

namespace hgtest {

// Builds a battle hub around the real card hand and swaps the controllers it talks to for doubles
// that hold plain numbers and write down the calls they get. SetUp hangs the doubles on the hub
// and builds the hand last; a test then calls StartHand, acts through cards, and reads the
// recorded lists. The doubles' public fields are the test's levers, such as the jelly balance, the
// population cap or the cost discount. Time moves only in frames of kStep, so waiting means
// running frames until a condition holds.
struct HandMoney : MoneyController {
  int redJelly = 10000;
  int population = 0;
  int cap = 100;
  std::vector<int> redJellyChanges;
  // Reaching the cap exactly is allowed: with 98 of 100 used, 2 more fit and 3 do not.
  bool IsPossiblePopulation(int p) const override { return cap >= population + p; }
  // Credit lets the balance go below zero by that much: 30 jelly pays a price of 50 with a credit
  // of 20, but not with 19.
  bool Check_Minus_RedJelly(int price, int credit) const override { return redJelly - price >= -credit; }
  void Add_Curr_Population(int n) override { population += n; }
  void Add_RedJelly(int n) override {
    redJelly += n;
    // Signed amounts in call order, so spending and refunds can be told apart.
    redJellyChanges.push_back(n);
    // Runs after the balance has changed, so the cards judge their cost by the new one. The check
    // for a card controller matters because the hand is the last thing SetUp attaches.
    if (auto* hub = GameManager::Instance(); hub && hub->m_cardController) hub->m_cardController->Check_Cost();
  }
};
// The same figures for each class and code, so a card's numbers depend on the chart and these
// fields alone.
struct HandStats : StatsManager {
  float discount = 0;
  float hp = 100, atk = 10;
  float Get_Ant_CostDiscount(AI_Base::eClassType, int) const override { return discount; }
  float Get_Ant_Hp(AI_Base::eClassType, int) const override { return hp; }
  float Get_Ant_AttackPoint(AI_Base::eClassType, int) const override { return atk; }
  float Get_Ant_CriProb(AI_Base::eClassType, int) const override { return 12.5f; }
};
struct HandWave : WaveController {
  // StartHand waits for this to become 1 as the sign that the opening deal is over.
  int readyCountdowns = 0;
  void Start_WaveReadyTickTime() override { ++readyCountdowns; }
};
struct HandRelic : InGameRelicController {
  std::vector<int> triggers;
  std::string context;
  // Records which trigger was asked for, in order, and answers that no relic applied.
  bool Check_UseRelic(int trigger, const std::string&) override {
    triggers.push_back(trigger);
    return false;
  }
  void Set_Etc(int, const std::string& text) override { context = text; }
};
struct HandMission : InGameMissionController {
  std::vector<int> events;
  // Keeps the mission code and drops the amount.
  void Check_Mission(int code, int) override { events.push_back(code); }
};
struct HandTutorial : InGameTutorialController {
  int step = -2;  // no tutorial
  std::vector<engine::Object*> cards;
  // Asking for -1 means "is any tutorial running". With step 3 both -1 and 3 answer true; with the
  // default -2 nothing does.
  bool Get_IsTutorial(int s) const override { return step >= -1 && (s == -1 || s == step); }
  void Set_Card_Transform(int, engine::Object* card) override { cards.push_back(card); }
};
/// A summoned unit: where it was sent.
struct HandAnt : AI_Info {
  std::vector<GameManager::eDirection> sides;
  void Init(int star, int weapon, int population, int cost, GameManager::eDirection side, engine::Vec3 at,
            int order) override {
    // The base still sets the unit up; the side is noted on top of that, once per Init.
    AI_Info::Init(star, weapon, population, cost, side, at, order);
    sides.push_back(side);
  }
};

// The fixture of the hand's tests. The controllers and units are engine components, so the
// pointers here are borrowed and must not be deleted.
class CardHandTest : public EngineTest {
 protected:
  static constexpr float kStep = 1.0f / 128;  // exact in binary, so waits end on the frame they name

  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes random draws repeat from run to run.
    engine::Random::InitState(engine::Random::kDefaultSeed);
    LanguageManager::m_nNationCode = 1;
    // Each text contains its own code, so a toast can be matched to the message it came from.
    for (int code : {3019, 3020, 509, 3007, 3008, 3009, 9001, 9002}) LanguageManager::m_dicLanguage["Eng"][code] = "text " + std::to_string(code);
    // Codes used here: 100 (cost 100, population 6), 1001 (cost 100, population 2), 2002 (cost 50, population 1).
    ChartManager::Instance().SetChart(
        "Ant_Info", MakeChart({{{"Code", "100"}, {"Cost", "100"}, {"Population", "6"}, {"Class", "ATTACKER"}, {"Grade", "0"}},
                               {{"Code", "1001"}, {"Cost", "100"}, {"Population", "2"}, {"Class", "DEFENDER"}, {"Grade", "1"}},
                               {{"Code", "2002"}, {"Cost", "50"}, {"Population", "1"}, {"Class", "SUPPORTER"}, {"Grade", "2"}}}));
    ChartManager::Instance().SetChart("CardStar_Coefficient", MakeChart({{{"Coefficient", "1"}}, {{"Coefficient", "1.5"}},
                                                                         {{"Coefficient", "2"}}, {{"Coefficient", "3"}}}));
    engine::Object* root = engine::Object::Create("GameManager");
    hub = root->AddComponent<GameManager>();
    // The hub gets the double through its base type, while the fixture keeps the derived pointer
    // to reach the recorded fields.
    hub->m_moneyController = money = root->AddComponent<HandMoney>();
    hub->m_statsManager = stats = root->AddComponent<HandStats>();
    hub->m_waveController = wave = root->AddComponent<HandWave>();
    hub->m_relicController = relic = root->AddComponent<HandRelic>();
    hub->m_missionController = mission = root->AddComponent<HandMission>();
    hub->m_moveCamera = root->AddComponent<MoveCamera>();
    tutorial = root->AddComponent<HandTutorial>();
    engine::Object::Create("AntFolder");
    // Units the hub asks for are made as HandAnt and listed in the order of their making.
    hub->Set_UnitFactory([this](const std::string& name, engine::Object* parent) {
      auto* ant = engine::Object::Create(name, parent)->AddComponent<HandAnt>();
      ants.push_back(ant);
      return ant;
    });
    hub->m_cardController = hand = CardHandLayout::Build();
  }

  // Reads each population from the Ant_Info chart, so the chart must be set first. A code given
  // twice adds two records.
  void FillDeck(const std::vector<int>& codes) {
    for (int code : codes)
      hand->Add_Deck_Ant(std::make_shared<CardInfo>(code, 0, ItemCodeManager::Get_Ant_Population(code)), false);
  }
  /// Runs frames of kStep until the condition holds; false after the given seconds.
  bool RunUntil(const std::function<bool()>& done, float seconds = 5) {
    // The limit is counted in frames: 5 seconds at 1/128 are 640, plus one for the end.
    return engine::Engine::RunUntil(done, static_cast<int>(seconds / kStep) + 1, kStep);
  }
  // Rounds to the nearest frame: 0.1 seconds is 12.8 frames and runs 13.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
  /// Deals the opening hand, confirms it unchanged and waits until the hand is laid out and open; the
  /// extra records join the deck after the deal, so a hand of seven codes holds exactly those.
  void StartHand(const std::vector<int>& codes, const std::vector<int>& extra = {}) {
    FillDeck(codes);
    Frames(1, kStep);  // the hub and the hand start
    hand->Init();
    ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch(); }));
    hand->OnClick_Card_Init_Confirm();
    // The gate alone is not enough, as it was already open for the confirm. The countdown count is
    // never reset here, so a second StartHand in one test would wait in vain.
    ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch() && wave->readyCountdowns == 1; }));
    hub->Set_StageStatus(GameManager::eStatus::E_BATTLE);
    FillDeck(extra);
  }
  // The first card with the code, or null when the hand has none.
  Card* HandCard(int code) const {
    for (Card* c : hand->Get_Hand())
      if (c->Get_AntCode() == code) return c;
    return nullptr;
  }
  /// Taps a card and waits until it stands at the centre with the gate open.
  void Tap(Card* card) {
    card->OnPointer_Down();
    // Puts press and release in separate frames.
    Frames(1, kStep);
    card->OnPointer_Up();
    ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch(); }));
  }
  // After a Tap the gate is open while a card is still selected, so both conditions are needed. A
  // failed ASSERT leaves only this helper; the calling test runs on.
  void WaitIdle() { ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch() && !hand->Get_SelectCard(); })); }
  // The texts of notices now in use: those back in the pool are skipped, and without a notice
  // controller the list is empty.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    if (auto* notices = NoticeController::Instance())
      for (NoticeObject* n : notices->m_listNoticeObj)
        if (!n->Get_IsPool() && n->m_sNoticeText) out.push_back(n->m_sNoticeText->text);
    return out;
  }
  // Counts Init calls towards the side over all units made so far, not the units still alive.
  int Spawned(GameManager::eDirection side) const {
    int n = 0;
    for (const HandAnt* a : ants) n += static_cast<int>(std::count(a->sides.begin(), a->sides.end(), side));
    return n;
  }
  static engine::Vec2 ScreenCentre(const Card* card) {
    return engine::RectTransform::Of(card->gameObject())->ScreenRect().center();
  }

  GameManager* hub = nullptr;
  HandMoney* money = nullptr;
  HandStats* stats = nullptr;
  HandWave* wave = nullptr;
  HandRelic* relic = nullptr;
  HandMission* mission = nullptr;
  HandTutorial* tutorial = nullptr;
  CardController* hand = nullptr;
  std::vector<HandAnt*> ants;
};

}  // namespace hgtest
