// The battle store's window, built in code: the store button of the battle screen, the eight slots in
// two rows with their buy and detail buttons and covers, the refresh, open-next-slot and grade-upgrade
// buttons with their labels, the grade odds pop-up and the detail window with its ant-card and scroll
// pages. The layout is ours; the controller gets every element.
#pragma once

class InGameStoreController;

/// Builds the window (hidden) and the controller that drives it; the slots are made by its Init.
InGameStoreController* Build_StoreScreen();
