/*
 * Assembles list widgets and hands the working parts back: the container that rows are parented to
 * is returned, and the parts of a row's face are written into the row component passed in. The
 * view clips and scrolls, while the container inside it grows with its rows.
 */
#include "battle_systems/CardGroupScreen.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace card_group_screen {

using namespace widgets;

namespace {

const engine::Color kRowColor{0.2f, 0.22f, 0.28f, 1};
const engine::Color kListColor{0, 0, 0, 0.27f};
constexpr float kSpacing = 10;

}  // namespace

engine::Object* Build_List(engine::Object* parent, const std::string& name, Vec2 at, Vec2 size, int columns) {
  engine::Object* view = Node(parent, name, at, size);
  view->AddComponent<engine::Image>()->color = kListColor;
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  view->AddComponent<engine::RectMask2D>();
  engine::Object* content = engine::UI::CreateObject("Content", view);
  // Anchor and pivot sit at the top centre, so the first rows stay at the top edge and the fitter
  // extends the container downwards.
  engine::RectTransform::Of(content)->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, size);
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kRowSize;
  grid->spacing = {kSpacing, kSpacing};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // The view's width has to hold the columns: five take 5 * 120 + 4 * 10 = 640.
  grid->constraintCount = columns;
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = engine::RectTransform::Of(content);
  scroll->horizontal = false;
  return content;
}

void Build_Face(engine::Object* o, CardGroupContent& row, std::function<void()> onClick) {
  o->AddComponent<engine::Image>()->color = kRowColor;
  o->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  row.m_skeletonUIPos = Node(o, "Figure", {0, 10}, {90, 80});
  row.m_classImage = Picture(o, "Class", {-44, 59}, {24, 24}, engine::Color::White());
  engine::Object* numPanel = Picture(o, "NumPanel", {38, 59}, {44, 24}, kPanel)->gameObject();
  row.m_numText = Label(numPanel, "Num", {0, 0}, {44, 24}, 16);
  row.m_nameText = Label(o, "Name", {0, -58}, {116, 26}, 14);
  // The four marks share one spot and mark s reads s + 1 asterisks, so they overlap unless one
  // alone is active.
  for (int s = 0; s < 4; ++s) {
    const std::string stars(static_cast<size_t>(s + 1), '*');
    engine::Text* mark = Label(o, "Star_" + std::to_string(s), {0, -36}, {100, 20}, 16, stars);
    mark->color = kGold;
    row.m_arrStarObj[static_cast<size_t>(s)] = mark->gameObject();
  }
}

}  // namespace card_group_screen
