// The battle screen's widgets, built in code over the field: the red-jelly, jelly-piece and population
// counters with the income, the wave labels and clock, the ready countdown with the start button, the
// wave banner, the boss warning, the damage numbers' layer, the gain-notice feed and the castle's picture
// with its HP bar. Each controller gets its elements; the layout is ours.
#pragma once

class GameManager;

/// Builds the battle canvas and hands its elements to the hub's controllers (those that exist).
void Build_BattleScreen(GameManager& hub);
