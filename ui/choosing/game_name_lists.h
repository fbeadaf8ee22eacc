#pragma once
// Combo boxes and list boxes that offer every game by name: the catalogue's games and the
// player's customized games, sorted without regard to case.
class QComboBox;
class QListWidget;

namespace ui {

// Fills the box with every game name; when selectId is 0 or more, selects that game's name
// (nothing when the box lacks it).
void FillGameCombo(QComboBox* combo, int selectId);
void FillGameListBox(QListWidget* list, int selectId);

}  // namespace ui
