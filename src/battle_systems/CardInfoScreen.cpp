/*
 * Builds the card list's screen on its own canvas and returns its panel, hidden. The widgets are
 * stored in the panel's fields by index, in the order CardInfoPanel fills them. Entries are not
 * made here: the panel calls Build_Entry when it needs another one, and a press on an entry goes
 * through OnClick_Detail.
 */
#include "battle_systems/CardInfoScreen.h"

#include <string>

#include "battle_systems/CardGroupScreen.h"
#include "battle_systems/CardInfoPanel.h"

namespace {

using namespace widgets;

constexpr int kCanvasOrder = 17;  // over the hand, the scroll list and the store
constexpr int kColumns = 5;
const engine::Color kShade{0, 0, 0, 0.7f};

AntInfoContent* Build_Entry(engine::Object* container) {
  auto* entry = card_group_screen::Build_Row<AntInfoContent>(container, "AntInfoContent",
                                                             [](AntInfoContent& e) { e.OnClick_Detail(); });
  // Build_Face puts the count label inside its plate, so the label's parent is the plate; a change
  // to that nesting would make this point at another object.
  entry->m_numPanel = entry->m_numText->gameObject()->parent();
  return entry;
}

void Build_Detail(engine::Object* box, CardInfoPanel* panel) {
  engine::Object* o = Node(box, "CardDetail", {330, -20}, {440, 540});
  auto& images = panel->m_arrCardImage;
  // Pictures are created from back to front, and the texts after them, so each lies over its
  // backdrop. The indices must match those read in Fill_DetailImages and Fill_DetailTexts.
  images[0] = Picture(o, "Background", {0, 0}, {440, 540}, kPanel);
  images[1] = Picture(o, "NameBar", {0, 235}, {400, 44}, engine::Color::White());
  images[2] = Picture(o, "Population", {-180, 235}, {44, 44}, engine::Color::White());
  images[3] = Picture(o, "UnitBackground", {0, 110}, {400, 190}, engine::Color::White());
  images[4] = Picture(o, "SkillBackground", {0, -85}, {400, 110}, engine::Color::White());
  images[5] = Picture(o, "AttackType", {170, 175}, {36, 36}, engine::Color::White());
  panel->m_cardDetail_SkeletonUIPos = Node(o, "Figure", {0, 100}, {180, 160});
  panel->m_detailClassImage = Picture(o, "Class", {-170, 175}, {36, 36}, engine::Color::White());
  auto& texts = panel->m_arrCardText;
  texts[0] = Label(o, "Level", {-120, 175}, {90, 30}, 20);
  texts[1] = Label(o, "Name", {20, 235}, {320, 40}, 24);
  texts[2] = Label(o, "Population", {-180, 235}, {44, 40}, 22);
  texts[3] = Label(o, "Skill", {0, -85}, {390, 100}, 16);
  texts[4] = Label(o, "Class", {110, 175}, {100, 30}, 18);
  const char* statNames[] = {"Hp", "Atk", "PhysicalDef", "MagicalDef"};
  // Fills texts 5 to 8 in two rows of two: hit points at (-100, -165), attack at (100, -165), then
  // the physical and magical defences at y -200.
  for (int i = 0; i < 4; ++i)
    texts[static_cast<size_t>(5 + i)] =
        Label(o, statNames[i], {i % 2 == 0 ? -100.0f : 100.0f, i < 2 ? -165.0f : -200.0f}, {180, 30}, 18);
  texts[9] = Label(o, "Cost", {0, -245}, {200, 34}, 24);
  texts[9]->color = kGold;
  // All four marks lie on one spot; Fill_DetailImages leaves at most one of them active.
  for (int s = 0; s < 4; ++s) {
    const std::string stars(static_cast<size_t>(s + 1), '*');
    engine::Text* mark = Label(o, "Star_" + std::to_string(s), {0, 20}, {160, 26}, 22, stars);
    mark->color = kGold;
    panel->m_arrDetailStarObj[static_cast<size_t>(s)] = mark->gameObject();
  }
  o->SetActive(false);
  panel->m_cardDetailPanel = o;
}

}  // namespace

CardInfoPanel* Build_CardInfoScreen() {
  engine::Object* canvas = engine::UI::CreateCanvas("CardInfoCanvas", kCanvasOrder);
  engine::Object* screen = engine::UI::CreateObject("CardInfoPanel", canvas);
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  // Belongs on the same object as the panel, which looks there for its CanvasGroupController.
  Fader(screen);
  auto* panel = screen->AddComponent<CardInfoPanel>();
  panel->m_arrCaptionIconSprite = {"Icon_Deck", "Icon_Tomb"};
  engine::Object* box = Node(screen, "Box", {0, 0}, {1220, 640});
  box->AddComponent<engine::Image>()->color = kPanel;
  panel->m_captionImage = Picture(box, "CaptionIcon", {-560, 285}, {44, 44}, engine::Color::White());
  panel->m_captionText = Label(box, "Caption", {-400, 285}, {260, 44}, 28, "", engine::TextAnchor::MiddleLeft);
  // Five columns need 640 of the 660 width. The list spans x -580 to 80 and the detail 110 to 550,
  // so the two do not overlap.
  panel->m_contentTr = card_group_screen::Build_List(box, "List", {-250, -20}, {660, 540}, kColumns);
  panel->m_rowMaker = Build_Entry;
  Build_Detail(box, panel);
  Press(box, "CloseBtn", {570, 285}, {56, 48}, "X", [panel] { panel->OnClick_Close(); });
  // Hidden last, once everything is wired; Open brings it up.
  screen->SetActive(false);
  return panel;
}
