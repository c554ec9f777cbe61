/*
 * Builds the unit panel, the coming wave's window and the two pairs of side buttons, and connects
 * them to one AI_InfoController. The controller is added to the hub's object first, because the
 * button handlers capture it and the widgets are stored in its fields. Panel, window and side
 * buttons are all left inactive here, to be shown later by their controllers. The window's rows
 * are not made here: the controller receives Build_Row as its row maker.
 */
#include "battle/BattleAidScreens.h"

#include <string>

#include "battle/AI_InfoController.h"
#include "battle/AI_InfoPanel.h"
#include "battle/EnemyInfoContent.h"
#include "battle/GameManager.h"
#include "battle/WaveController.h"
#include "battle_systems/ScreenWidgets.h"
#include "core/data/LanguageManager.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace widgets;

// Ids of LanguageManager texts, looked up while the widgets are being built.
constexpr int kBossText = 3010;
constexpr int kEnemiesText = 10215;
constexpr int kFrontText = 10216;
constexpr int kCanvasOrder = 12;  // under the hand's panels, over the field
constexpr Vec2 kRowSize{120, 140};
const engine::Color kShade{0, 0, 0, 0.6f};

// Makes one hidden row; whoever asks for it fills it and switches it on. The click handler
// captures the row, which sits on the same object as the button and so goes away with it.
EnemyInfoContent* Build_Row(engine::Object* parent) {
  engine::Object* o = Node(parent, "EnemyInfoContent", {0, 0}, kRowSize);
  o->AddComponent<engine::Image>()->color = {0.2f, 0.24f, 0.3f, 1};
  auto* row = o->AddComponent<EnemyInfoContent>();
  o->AddComponent<engine::Button>()->onClick.AddListener([row] { row->OnClick_Info(); });
  row->m_previewPos = Node(o, "Figure", {0, 15}, {90, 90});
  row->m_countText = Label(o, "Count", {0, -52}, {110, 28}, 20);
  row->m_bossMark = Label(o, "BossMark", {-36, 52}, {48, 24}, 16, LanguageManager::Get_Text(kBossText))->gameObject();
  o->SetActive(false);
  return row;
}

AI_InfoPanel* Build_Panel(engine::Object* canvas) {
  engine::Object* o = Node(canvas, "AI_InfoPanel", {-40, 30}, {380, 320}, {1, 0.5f});
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* panel = o->AddComponent<AI_InfoPanel>();
  panel->m_panelCGC = Fader(o);
  panel->m_nameText = Label(o, "Name", {0, 130}, {360, 36}, 24);
  // The order must follow AI_InfoPanel::eStat, because the loop index is also the index into
  // m_arrStatText.
  const char* names[] = {"Hp", "PhyAtk", "MagAtk", "PhyDef", "MagDef"};
  const int captions[] = {0, 10226, 10227, 10228, 10229};  // the HP row has no caption
  for (size_t i = 0; i < panel->m_arrStatText.size(); ++i) {
    // Lines go down in steps of 30, from -10 for HP to -130 for magical defense. HP is centred by
    // itself; the others are right-aligned beside their captions.
    const float y = -10.0f - 30 * static_cast<float>(i);
    if (i > 0) Label(o, std::string(names[i]) + "Caption", {40, y}, {100, 28}, 18, LanguageManager::Get_Text(captions[i]), engine::TextAnchor::MiddleLeft);
    panel->m_arrStatText[i] = Label(o, names[i], {i == 0 ? 80.0f : 150.0f, y}, {200, 28}, 18, "",
                                    i == 0 ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleRight);
  }
  panel->m_castleImage = Picture(o, "Castle", {-110, -50}, {120, 150}, engine::Color::White());
  panel->m_barrierImage = Picture(o, "Barrier", {-110, -50}, {80, 150}, engine::Color::White());
  panel->m_classImage = Picture(o, "Class", {-160, 130}, {32, 32}, engine::Color::White());
  // The boss icon gets its sprite here once, while the panel sets the sprite of the class icon
  // whenever it shows a unit that has a class.
  panel->m_bossClassImage = Picture(o, "BossClass", {-160, 130}, {32, 32}, {1, 0.3f, 0.3f, 1}, "Icon_Class_Boss");
  panel->m_antPreviewPos = Node(o, "AntFigure", {-110, -50}, {120, 120});
  panel->m_enemyPreviewPos = Node(o, "EnemyFigure", {-110, -50}, {120, 120});
  o->SetActive(false);
  return panel;
}

void Build_SideButtons(engine::Object* canvas, AI_InfoController* info, WaveController* wave) {
  // The side is also the direction handed to the controller, -1 for left and 1 for right. For 1
  // the buttons hang from the top right corner at x -70, end in "_R" and go into slot 1 of the
  // wave's arrays.
  for (int side : {-1, 1}) {
    const bool left = side < 0;
    const Vec2 anchor{left ? 0.0f : 1.0f, 1};
    const float x = left ? 70.0f : -70.0f;
    const std::string suffix = left ? "_L" : "_R";
    // The handler copies side, so each button keeps its own direction after the loop has moved on.
    engine::Object* preview = Press(canvas, "EnemyInfoBtn" + suffix, {x, -140}, {120, 48}, LanguageManager::Get_Text(kEnemiesText),
                                    [info, side] { info->OnClick_Open_EnemyInfo(side); }, anchor);
    engine::Object* front = Press(canvas, "FrontLineBtn" + suffix, {x, -195}, {120, 48}, LanguageManager::Get_Text(kFrontText),
                                  [info, side] { info->OnClick_FrontLine(side); }, anchor);
    // The wave shows and hides them: the preview while a wave is coming, the front line while one runs.
    preview->SetActive(false);
    front->SetActive(false);
    if (wave) {
      wave->m_arrEnemyAppearanceInfoBtnObj[left ? 0 : 1] = preview;
      wave->m_arrFrontLineBtnObj[left ? 0 : 1] = front;
    }
  }
}

}  // namespace

void Build_AI_InfoScreen(GameManager& hub) {
  engine::Object* canvas = engine::UI::CreateCanvas("AI_InfoCanvas", kCanvasOrder);
  auto* info = hub.gameObject()->AddComponent<AI_InfoController>();
  hub.m_aiInfoController = info;
  info->m_aiInfoPanel = Build_Panel(canvas);
  Build_SideButtons(Aid_ButtonCanvas(), info, hub.m_waveController);
  engine::Object* screen = engine::UI::CreateObject("EnemyInfoPanel", canvas);
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  info->m_enemyInfoPanel = Fader(screen);
  engine::Object* box = Node(screen, "Box", {0, 0}, {1100, 420});
  box->AddComponent<engine::Image>()->color = kPanel;
  // Sized for eight columns and two lines with gaps of 10: 8 * 120 + 70 = 1030 by 2 * 140 + 10 =
  // 290. Those 16 cells match the controller's 10 enemy rows plus 6 boss rows, so raising either
  // count needs a larger box.
  engine::Object* rows = Node(box, "Rows", {0, -10}, {8 * kRowSize.x + 70, 2 * kRowSize.y + 10});
  auto* grid = rows->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kRowSize;
  grid->spacing = {10, 10};
  info->m_enemyInfoContent = rows;
  info->m_rowMaker = Build_Row;
  Press(box, "CloseBtn", {510, 180}, {56, 48}, "X", [info] { info->OnClick_Close_EnemyInfoPanel(); });
  screen->SetActive(false);
}
