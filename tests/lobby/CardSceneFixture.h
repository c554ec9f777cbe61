// The lobby with the card window: every ant of the default chart has a card record (none owned, level
// 0, no pieces) and the card charts are cached; helpers open a card's detail and read the window.
#pragma once

#include <string>

#include "core/data/ChartCell.h"
#include "engine/Audio.h"
#include "core/data/ItemCodeManager.h"
#include "lobby/LobbyCardController.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/LobbyCardDetail_Right.h"
#include "lobby/card/LobbyCardObject.h"
#include "lobby/card/PossessionCard.h"

namespace hgtest {

class CardSceneTest : public LobbySceneTest {
 protected:
  static constexpr const char* kPage = "LobbyCanvas/CardPanel/Pages/Page_0";
  static constexpr const char* kLeft = "LobbyCanvas/CardPanel/Pages/Page_0/Detail/Left";

  void SetUp() override {
    LobbySceneTest::SetUp();
    // The shipped package (its sounds included, so that their playing can be counted) is the lobby's.
    ChartManager::Instance().SetChart("Card_Reinforce", DefaultChart("Card_Reinforce"));
    const int rows = ChartCell::RowCount(ChartManager::Instance().GetChart("Ant_Info"));
    for (int i = 0; i < rows; ++i) {
      Ant_Info info;
      const int code = ItemCodeManager::Get_Ant_IndexToCode(i);
      info.Init(code, ItemCodeManager::Get_AntGrade(code), 0, 0, -1, false);
      P().Add_AntInfo(info);
    }
  }

  /// How often an effect sound has played so far.
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& call : engine::Audio::Silent()->calls())
      if (call.kind == "PlayOneShot" && call.clip == clip) ++n;
    return n;
  }
  static Ant_Info& Card(int code) { return *P().Get_AntInfo(code); }
  static void Own(int code, int level, int pieces) {
    Card(code).isPossession = true;
    Card(code).nLevel = level;
    Card(code).nPiece = pieces;
  }
  static LobbyCardController& Window() { return *LobbyCardController::Instance(); }
  static PossessionCard& List() { return *Window().m_possessionCard; }
  static LobbyCardDetail_Left& Left() { return *List().m_cardDetail_Left; }
  static LobbyCardDetail_Right& Right() { return *List().m_cardDetail_Right; }
  static LobbyCardObject& Tile(int code) { return *List().Get_Tiles()[ItemCodeManager::Get_Ant_CodeToIndex(code)]; }
  static std::string Text(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }
  static bool Shown(const std::string& path) {
    engine::Object* o = engine::Object::Find(path);
    return o && o->activeInHierarchy();
  }
  /// Opens the window and a card's detail as a person would: the lobby button, then the card's tile.
  void Open_Detail(int code) {
    Click("LobbyCanvas/CardButton");
    Tile(code).OnClick_Select();
  }
};

}  // namespace hgtest
