#pragma once
// The series windows: the manager that starts, creates, renames and deletes series, the series
// editor, the floating display of the series in play, its standings, and the question asked when
// the player leaves a series game before it ends.
#include <QDialog>
#include <string>

#include "records/series.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace controls {
class TSortGrid;
}

namespace ui {

class TfrmMain;

// Tree node states: the two top nodes and the "add a new series" child.
inline constexpr int kCustomizedSeriesNode = -20;
inline constexpr int kAddSeriesNode = -21;
inline constexpr int kBuiltInSeriesNode = -10;

class TfrmSeriesAdd : public QDialog {
  Q_OBJECT
 public:
  // series -1: a new series; otherwise the number of the series whose name is edited.
  TfrmSeriesAdd(QWidget* owner, int series, const std::string& name, const QStringList& games);
  int series() const { return series_; }
  QLineEdit* edtname = nullptr;
  QListWidget* lbAll = nullptr;
  QListWidget* lbSelected = nullptr;
  QPushButton* btnOK = nullptr;
  void btnAddClick();
  void btnRemoveClick();
  void btnRemoveAllClick();
  void btnOKClick();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  int series_;
};

class TfrmSeriesManager : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSeriesManager(TfrmMain& main);
  QTreeWidget* trvSeries = nullptr;
  QPlainTextEdit* memGames = nullptr;
  QComboBox* cboPlayers = nullptr;
  QCheckBox* chkRandom = nullptr;
  QToolButton* tbNew = nullptr;
  QToolButton* tbEdit = nullptr;
  QToolButton* tbDelete = nullptr;
  QToolButton* tbStatistics = nullptr;
  QPushButton* btnPlay = nullptr;
  // The series of the selected node (its state).
  int selectedState() const;
  bool selectSeries(int state);
  void m_PlaySelected();
  void m_EditSeries(bool isNew);
  void tbDeleteClick();

 protected:
  void done(int result) override;

 private:
  void m_FillUserSeries();
  void trvSeriesChange();
  TfrmMain& main_;
  QTreeWidgetItem* customized_ = nullptr;
  QTreeWidgetItem* builtIn_ = nullptr;
};

// The answer of the series-end question: 0 cancel, 1 next game, 2 quit the series.
class TfrmSeriesEnd : public QDialog {
  Q_OBJECT
 public:
  TfrmSeriesEnd(QWidget* owner, const QString& caption, bool nextEnabled);
  int answer() const { return answer_; }

 private:
  int answer_ = 0;
};

class TfrmSeriesSituation : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSeriesSituation(QWidget* owner);
  controls::TSortGrid* stgLog = nullptr;
  QLabel* lblStart = nullptr;
  QLabel* lblTo = nullptr;
  QLabel* lblTotScore = nullptr;
  QToolButton* tbStatistics = nullptr;

 private:
  void fill();
};

// The floating window of the series in play: one for the whole run, shown while a series runs.
class TfrmSeriesDisplay : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmSeriesDisplay(TfrmMain& main);
  void showSeries(const records::SeriesDisplay& display);
  void setTotalScore(const QString& text);
  QLabel* lblPreviousGame = nullptr;
  QLabel* lblCurrentGame = nullptr;
  QLabel* lblNextGame = nullptr;
  QLabel* lblWLPrevious = nullptr;
  QLabel* lblCount = nullptr;
  QLabel* pnlTotScore = nullptr;
  QToolButton* tbNext = nullptr;
  QToolButton* tbStop = nullptr;
  QPushButton* btnSituation = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TfrmMain& main_;
  bool placed_ = false;
};

// The checks of the series editor's OK, in order: the message of the first that fails (with the
// control to focus: 0 the name, 1 the games list), or "" when the series can be saved. `editing`
// is the number of the series whose name is being changed (-1 for a new one); its own name is not
// a duplicate.
struct SeriesNameCheck {
  std::string message;
  int focus = 0;
};
SeriesNameCheck fnCheckSeriesEntry(const QString& name, int games, int editing);

}  // namespace ui
