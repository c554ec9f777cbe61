/*
 * Builds the skill buttons on a canvas of their own and stores them in the controller's array.
 * Each button's parts are wired into its public fields here, while its icon, price and counts are
 * filled in later by its Init, which also makes it visible.
 */
#include "battle_systems/CommanderSkillScreen.h"

#include <string>

#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderSkillButton.h"
#include "battle_systems/ScreenWidgets.h"

namespace {

using namespace widgets;

constexpr int kCanvasOrder = 12;  // over the battle screen, under the scroll list and the commander choice
constexpr Vec2 kButtonSize{96, 96};
const engine::Color kReloadShade{0, 0, 0, 0.6f};
const engine::Color kContinue{0.3f, 0.8f, 1, 0.8f};

// Buttons stand 110 apart from x 200, so the first two are at 200 and 310 with a gap of 14 between
// them.
CommanderSkillButton* Build_Button(engine::Object* canvas, int index) {
  // Top left under the counters, above the band the units walk in.
  engine::Object* o = Node(canvas, "CommanderSkill_" + std::to_string(index), {200.0f + 110 * index, -200}, kButtonSize,
                           {0, 1});
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* button = o->AddComponent<CommanderSkillButton>();
  // Init forms the skill's name and chart columns from this index, so it has to be in place before
  // then.
  button->m_nSkillIndex = index;
  button->m_skillImage = Picture(o, "Icon", {0, 0}, {80, 80}, engine::Color::White());
  button->m_typeImage = Picture(o, "Type", {-36, 36}, {24, 24}, engine::Color::White());
  button->m_reloadImage = Picture(o, "Reload", {0, 0}, kButtonSize, kReloadShade);
  button->m_reloadImage->type = engine::Image::Type::Filled;
  // Starts empty, because a full shade would look like a running reload.
  button->m_reloadImage->setFillAmount(0);
  button->m_reloadText = Label(o, "ReloadText", {0, 0}, kButtonSize, 32);
  button->m_remainCountText = Label(o, "RemainCount", {0, -38}, {80, 20}, 16);
  button->m_costPanel = Node(o, "Cost", {0, -62}, {90, 24});
  button->m_costImage = Picture(button->m_costPanel, "CostIcon", {-30, 0}, {22, 22}, engine::Color::White());
  button->m_costText = Label(button->m_costPanel, "CostText", {12, 0}, {60, 24}, 16);
  // At 104 against the button's 96, it shows 4 units beyond each edge.
  button->m_continueImage = Picture(o, "Continue", {0, 0}, {104, 104}, kContinue);
  button->m_continueImage->type = engine::Image::Type::Filled;
  button->m_continueObj = button->m_continueImage->gameObject();
  button->m_continueObj->SetActive(false);
  o->SetActive(false);  // shown once the chosen commander's skill is in it
  return button;
}

}  // namespace

// The array's size decides how many buttons are made, and the slot number becomes the skill index.
void Build_CommanderSkillButtons(CommanderController& commander) {
  engine::Object* canvas = engine::UI::CreateCanvas("CommanderSkillCanvas", kCanvasOrder);
  for (int index = 0; index < static_cast<int>(commander.m_arrSkillBtn.size()); ++index)
    commander.m_arrSkillBtn[static_cast<size_t>(index)] = Build_Button(canvas, index);
}
