#pragma once
// "Select a game number": a deal of any game by its number (typed, or one of the last 20 used),
// a game from the log of games played, or a deal of one game that nobody has won yet.
#include <QDialog>
#include <string>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace controls {
class TSortGrid;
}

namespace ui {

class TfrmSelectGameNumber : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSelectGameNumber(QWidget* owner = nullptr);
  void TabbedNotebook1Change(int page);
  void FillPreviousGames();
  void FillLostGames();
  void btnOkClick();

  QTabWidget* TabbedNotebook1 = nullptr;
  QComboBox* cboNumbers = nullptr;
  QComboBox* cboGames = nullptr;
  QComboBox* cboGamesLost = nullptr;
  controls::TSortGrid* stgPrevious = nullptr;
  controls::TSortGrid* stgLostGames = nullptr;
  QPushButton* btnViewLog = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnAnnulla = nullptr;
};

}  // namespace ui
