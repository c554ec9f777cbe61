// The relic dispatcher on its own: which equipped relic a trigger fires, the context store, the three
// chance tests with a fixed seed, failures inside an effect, and slots naming relics no longer held.
#include "battle_systems/InGameRelicController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/GetItemController.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/ui/NoticeController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

namespace {

using Kind = GetItemController::eItemType;

struct RelicFeed : GetItemController {
  std::vector<std::pair<Kind, std::string>> notices;
  void Add_GetItemNotice(Kind kind, const std::string& data) override { notices.emplace_back(kind, data); }
};

class InGameRelicControllerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::InitState(7);
    ChartManager::Instance().SetChart("Relic_Reinforce", {{"rows", nlohmann::json::array()}});
    feed = engine::Object::Create("Feed")->AddComponent<RelicFeed>();
    engine::Object* canvas = engine::UI::CreateCanvas("NoticeCanvas", 50);
    canvas->AddComponent<NoticeController>()->BuildDefaultViews(canvas);
    relics = engine::Object::Create("Relics")->AddComponent<InGameRelicController>();
  }
  /// Holds a relic of the code with the first ability value a1 and puts it into the slot.
  void Equip(int uuid, int slot, int code, int grade, float a1) {
    Relic relic;
    relic.Set_Code(code);
    relic.Set_UUID(uuid);
    relic.Set_Grade(grade);
    relic.Set_Ability({a1, 0});
    Player::Instance().Add_Relic(relic);
    std::vector<int> slots = Player::Instance().Get_Array_EquippedRelic();
    slots.resize(6, -1);
    slots[static_cast<size_t>(slot)] = uuid;
    Player::Instance().Set_Array_EquippedRelic(slots);
  }
  /// How many of n triggers of the code fired.
  int Fires(int code, int n, const std::string& context = "") {
    int fired = 0;
    for (int i = 0; i < n; ++i) fired += relics->Check_UseRelic(code, context) ? 1 : 0;
    return fired;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (NoticeObject* n : NoticeController::Instance()->m_listNoticeObj)
      if (!n->Get_IsPool() && n->m_sNoticeText) out.push_back(n->m_sNoticeText->text);
    return out;
  }

  RelicFeed* feed = nullptr;
  InGameRelicController* relics = nullptr;
};

TEST_F(InGameRelicControllerTest, WithNoRelicEveryTriggerIsQuiet) {
  relics->Init();
  for (int code : {0, 6, 104, 117, 300, 309, 999}) EXPECT_FALSE(relics->Check_UseRelic(code, "0")) << code;
  EXPECT_TRUE(feed->notices.empty());
}

TEST_F(InGameRelicControllerTest, OnlyTheLowestSlotOfACodeFiresWhileSetEtcReachesEvery) {
  Equip(10, 4, 301, 1, 100);
  Equip(11, 1, 301, 3, 100);
  Equip(12, 2, 305, 2, 100);
  relics->Init();
  ASSERT_EQ(relics->Get_List().size(), 3u);
  EXPECT_TRUE(relics->Check_UseRelic(301, ""));
  ASSERT_EQ(feed->notices.size(), 1u);
  EXPECT_EQ(feed->notices[0], std::make_pair(Kind::E_RELIC, std::string("3/301")));  // slot 1 before slot 4

  relics->Set_Etc(301, "100/1/2/77");
  EXPECT_EQ(relics->Get_List()[0]->Get_Etc(), "100/1/2/77");
  EXPECT_EQ(relics->Get_List()[2]->Get_Etc(), "100/1/2/77");
  EXPECT_EQ(relics->Get_List()[1]->Get_Etc(), "");  // code 305
}

// Codes 102 and 101 grant the same kind of thing; the first draws from [1, 100], the second from
// [0.1, 100]. Code 16 ignores its value for the chance and fires half the time.
TEST_F(InGameRelicControllerTest, ChanceTestsDrawFromTheirRanges) {
  struct Case {
    int code;
    float a1;
    int lowest, highest;  // fires out of 2000
  } cases[] = {
      {102, 100, 2000, 2000}, {102, 0.99f, 0, 0},   {102, 50, 900, 1100},
      {101, 100, 2000, 2000}, {101, 0.09f, 0, 0},   {101, 0.9f, 1, 60},
      {16, 0, 850, 1150},     {16, 100, 850, 1150},
  };
  int uuid = 0;
  for (const Case& c : cases) {
    Player::Instance().Get_Dic_PossessionRelic().clear();
    Equip(uuid++, 0, c.code, 0, c.a1);
    relics->Init();
    const int fired = Fires(c.code, 2000);
    EXPECT_GE(fired, c.lowest) << c.code << " at " << c.a1;
    EXPECT_LE(fired, c.highest) << c.code << " at " << c.a1;
  }
}

TEST_F(InGameRelicControllerTest, AFailureInsideAnEffectIsShownLoggedAndAnswersFalse) {
  Equip(1, 0, 9, 0, 50);
  relics->Init();
  engine::Log::ClearCaptured();
  EXPECT_FALSE(relics->Check_UseRelic(9, "twelve"));
  const std::vector<std::string> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].rfind("유물 사용 오류, Code : 9, ", 0), 0u) << toasts[0];
  EXPECT_TRUE(engine::Log::CapturedContains("유물 사용 오류, Code : 9"));
  // The relic notice came before the failure and stays; the next good context works.
  EXPECT_TRUE(relics->Check_UseRelic(9, "40"));
  ASSERT_EQ(feed->notices.size(), 3u);
  EXPECT_EQ(feed->notices[2], std::make_pair(Kind::E_RED_JELLY, std::string("20")));
}

TEST_F(InGameRelicControllerTest, ASlotNamingARelicNoLongerHeldStaysEmpty) {
  Equip(1, 0, 301, 0, 100);
  Equip(2, 3, 305, 0, 100);
  Player::Instance().Remove_Relic(1);
  engine::Log::ClearCaptured();
  relics->Init();
  EXPECT_TRUE(engine::Log::CapturedContains("relic slot 0 names relic 1"));
  ASSERT_EQ(relics->Get_List().size(), 1u);
  EXPECT_FALSE(relics->Check_UseRelic(301, ""));
  EXPECT_TRUE(relics->Check_UseRelic(305, ""));
}

}  // namespace
