#pragma once
// The score window of Cribbage Square: every row's and column's points by category, the line
// totals, the category totals and the grand total, and the score to win. Shown modally once the
// grid is full; its place on the screen is kept in the preferences.
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <array>
#include <map>
#include <string>

#include "rules/cribbage_square.h"

class QLabel;
class QPushButton;

namespace ui {

// Where the window goes: the stored place, or centred when either stored value is 0 or less; then
// pulled back so that at least a third of it stays on the screen.
QPoint fnPlaceCribbageSquareWindow(QPoint stored, QSize window, QSize screen);

class TfrmCribbage_Square : public QDialog {
  Q_OBJECT
 public:
  TfrmCribbage_Square(QWidget* owner, const rules::CribbageSquareScore& score);

  // The value labels by name ("lbl_R1_Fifteen", "lbl_C4_HisNobs", "lbl_T_R1", "lbl_Tot"...).
  QLabel* label(const std::string& name) const;
  void PlaceForm();

  QPushButton* btnOK = nullptr;

 protected:
  void done(int result) override;

 private:
  std::map<std::string, QLabel*> labels_;
};

// Shows the window modally for the score (the engine's Cribbage Square scorer calls it).
void showCribbageSquareWindow(QWidget* owner, const rules::CribbageSquareScore& score);

}  // namespace ui

namespace ui {

// The table marks of the game families and the Cribbage Square window, for the main window's run;
// uninstallScoringFamilies takes the window away again.
class TfrmMain;
void installScoringFamilies(TfrmMain& main);
void uninstallScoringFamilies();

}  // namespace ui
