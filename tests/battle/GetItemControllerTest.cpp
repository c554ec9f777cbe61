/*
 * Drives the battle's notice feed with hand-built toasts and simulated frames, and checks when
 * toasts appear, how far they move and what they show. Two tests go through the queue:
 * Add_GetItemNotice, then Frames to let time pass, then a look at the feed's list of toasts. The
 * other two skip the queue and call Check_ItemType on a toast taken straight from the factory, so
 * they run no frames.
 */
#include "battle/GetItemController.h"

#include <gtest/gtest.h>

#include "battle/GetItemObject.h"
#include "core/data/LanguageManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace hgtest {
namespace {

using Kind = GetItemController::eItemType;

class GetItemControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Object* root = engine::Object::Create("GetItem");
    feed = root->AddComponent<GetItemController>();
    feed->m_spawnPos = engine::Object::Create("SpawnPos", root);
    feed->m_initPos = engine::Object::Create("InitPos", root);
    feed->m_initPos->localPosition = {300, 0, 0};
    // The feed gets its toasts from this factory. It wires both text layouts but no card parts, so
    // a test that sends an E_CARD notice has to attach those itself.
    feed->m_toastFactory = [this](engine::Object* parent) {
      engine::Object* o = engine::Object::Create("Toast", parent);
      auto* toast = o->AddComponent<GetItemObject>();
      toast->m_canvasGroupController = o->AddComponent<CanvasGroupController>();
      toast->m_noticeText = engine::Object::Create("Text", o)->AddComponent<engine::Text>();
      toast->m_wideText = engine::Object::Create("Wide", o)->AddComponent<engine::Text>();
      return toast;
    };
  }
  /// The toasts shown now (fading out included), in the order they were made.
  std::vector<GetItemObject*> Shown() const {
    // Pooled toasts stay in the feed's list, so the list's size tells how many were made, and only
    // this filter tells how many are on screen.
    std::vector<GetItemObject*> out;
    for (GetItemObject* t : feed->Get_GetItemObjects())
      if (!t->Get_IsPool()) out.push_back(t);
    return out;
  }
  GetItemController* feed = nullptr;
};

TEST_F(GetItemControllerTest, NoticesComeOneEveryEightTenthsAndTheFourthPushesTheOldestOut) {
  for (int i = 0; i < 5; ++i) feed->Add_GetItemNotice(Kind::E_ONLY_TEXT, "n" + std::to_string(i));
  EXPECT_EQ(Shown().size(), 1u);
  // Held by reference because the list grows while the frames run, and all[3] and all[4] are read
  // through it later.
  const auto& all = feed->Get_GetItemObjects();
  EXPECT_EQ(all[0]->m_wideText->text, "n0");
  std::vector<size_t> shownAt;
  for (int frame = 1; frame <= 33; ++frame) {
    Frames(1, 0.1f);
    // Samples frames 9, 17, 25 and 33, one frame after each multiple of 0.8 s, so the result does
    // not hang on the exact frame where a wait runs out.
    if (frame % 8 == 1 && frame > 1) shownAt.push_back(feed->Get_GetItemObjects().size());
  }
  // Toasts at 0, 0.8, 1.6 (three made); at 2.4 the limit is reached: a fourth is made and the first goes at once.
  EXPECT_EQ(shownAt, (std::vector<size_t>{2, 3, 4, 5}));
  EXPECT_TRUE(all[0]->Get_IsPool());
  EXPECT_EQ(all[4]->m_wideText->text, "n4");
  // Each toast rose by 75 for every toast shown after it while it was still shown.
  EXPECT_FLOAT_EQ(all[3]->gameObject()->localPosition.y, 75);
  EXPECT_FLOAT_EQ(all[4]->gameObject()->localPosition.y, 0);
  Frames(30, 0.1f);
  EXPECT_FALSE(feed->Get_IsEnableNotice());
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(feed->Get_EnableGetItemObj(), 0);
}

TEST_F(GetItemControllerTest, ANoticeQueuedDuringTheWaitWaitsForItsEnd) {
  feed->Add_GetItemNotice(Kind::E_ONLY_TEXT, "first");
  Frames(3, 0.1f);
  feed->Add_GetItemNotice(Kind::E_ONLY_TEXT, "second");
  EXPECT_EQ(Shown().size(), 1u);
  // The wait counts from the first toast, not from the moment the second was queued: 3 + 4 frames
  // make 0.7 s, and one more reaches 0.8 s.
  Frames(4, 0.1f);
  EXPECT_EQ(Shown().size(), 1u);
  Frames(1, 0.1f);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(feed->Get_GetItemObjects()[1]->m_wideText->text, "second");
}

TEST_F(GetItemControllerTest, EachKindFillsItsLayout) {
  LanguageManager::m_dicLanguage["Kor"] = {{104, "RJ"}, {105, "JP"}, {504, "got"}, {536, "on"}, {3050, "Syn"},
                                           {3053, "New"}};
  LanguageManager::Set_LanguageCode(0);
  struct Case {
    Kind kind;
    std::string data, normal, wide;
  };
  // An empty normal or wide text means that label must be hidden. For "4/1" only the part before
  // the slash reaches the text, giving "No.4".
  for (const Case& c : {Case{Kind::E_RED_JELLY, "67", "RJ x67 got!", ""}, Case{Kind::E_JELLY_PIECE, "2", "JP x2 got!", ""},
                        Case{Kind::E_NEW_SYNERGY, "", "", "New"}, Case{Kind::E_SYNERGY_ACIVATE, "4/1", "", "No.4 Syn on!"},
                        Case{Kind::E_ONLY_TEXT, "hello", "", "hello"}}) {
    SCOPED_TRACE(c.data);
    GetItemObject* toast = feed->m_toastFactory(feed->m_spawnPos);
    toast->Check_ItemType({c.kind, c.data});
    EXPECT_EQ(toast->m_noticeText->gameObject()->activeSelf(), !c.normal.empty());
    EXPECT_EQ(toast->m_wideText->gameObject()->activeSelf(), !c.wide.empty());
    if (!c.normal.empty()) EXPECT_EQ(toast->m_noticeText->text, c.normal);
    if (!c.wide.empty()) EXPECT_EQ(toast->m_wideText->text, c.wide);
  }
}

TEST_F(GetItemControllerTest, ACardShowsItsPictureNameAndOnlyTheStarMarkOfItsStar) {
  GetItemObject* toast = feed->m_toastFactory(feed->m_spawnPos);
  engine::Object* card = engine::Object::Create("Card", toast->gameObject());
  toast->m_cardObj = card;
  toast->m_cardPicture = engine::Object::Create("Picture", card)->AddComponent<engine::Image>();
  toast->m_cardNameText = engine::Object::Create("Name", card)->AddComponent<engine::Text>();
  for (auto& star : toast->m_arrStarObj) star = engine::Object::Create("Star", card);
  toast->Check_ItemType({Kind::E_CARD, "2/1/100"});
  EXPECT_TRUE(card->activeSelf());
  EXPECT_FALSE(toast->m_noticeText->gameObject()->activeSelf());
  EXPECT_FALSE(toast->m_wideText->gameObject()->activeSelf());
  EXPECT_EQ(toast->m_cardPicture->sprite, "Icon_Ant_100");
  EXPECT_EQ(toast->m_cardNameText->text.rfind("<color=#9600FF>", 0), 0u) << toast->m_cardNameText->text;
  for (size_t i = 0; i < toast->m_arrStarObj.size(); ++i) EXPECT_EQ(toast->m_arrStarObj[i]->activeSelf(), i == 1) << i;
  // Giving the same toast another kind shows that Check_ItemType also closes the card layout that
  // the previous notice opened.
  toast->Check_ItemType({Kind::E_RED_JELLY, "5"});
  EXPECT_FALSE(card->activeSelf());
  EXPECT_TRUE(toast->m_noticeText->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hgtest
