#pragma once
// The rules wizard: derives a customized game from the game in play. The player changes the
// foundation and tableau building, the filling of empty tableau piles, the cards dealt per stock
// click and the redeals, names the new game, and the wizard appends it to the customized-games
// file; the new game can start at once.
#include <QDialog>
#include <map>
#include <string>

#include "model/custom_rule_choices.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace ui {

class TfrmMain;

class TfrmWizardRules : public QDialog {
  Q_OBJECT
 public:
  enum Page { kStart = 0, kFoundations, kTableau, kStock, kRedeal, kFinish };

  explicit TfrmWizardRules(QWidget* owner = nullptr);

  // True when the game offers nothing to customize; the opener then does not show the wizard.
  bool cannotBeCustomized() const { return cannotBeCustomized_; }
  int page() const;
  // The controls by their names ("rb_Tabl_Up", "edtName", "btnNext", ...).
  QRadioButton* radio(const std::string& name) const;
  QLineEdit* edit(const std::string& name) const;
  QPushButton* button(const std::string& name) const;
  QLabel* totalDealsLabel() const { return lblTotDeals; }
  // The choices as the controls hold them now (numbers that are not numbers count as empty).
  model::WizardChoices collectChoices() const;
  const model::CustomizableRules& permitted() const { return permitted_; }
  // The id of the game the last Finish stored; -1 when none was.
  int storedGameId() const { return storedId_; }

  void btnNextClick();
  void btnBackClick();

 private:
  QWidget* makeStartPage();
  QWidget* makeFoundationsPage();
  QWidget* makeTableauPage();
  QWidget* makeStockPage();
  QWidget* makeRedealPage();
  QWidget* makeFinishPage();
  QRadioButton* addRadio(QWidget* group, const char* name, const char* caption);
  void fillChoices();
  void enableGroup(std::initializer_list<const char*> names, bool on);
  void showPage(int page);
  void numberEdited(QLineEdit* edit);
  void updateTotalDeals();
  bool refuseNumber(QLineEdit* edit);
  void Finish();
  void startNewGame(int id, int baseId, const std::string& name);

  QStackedWidget* Notebook1 = nullptr;
  QPushButton* btnBack = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnCancel = nullptr;
  QLineEdit* edtCardsShuffeled = nullptr;
  QSpinBox* spnCardsShuffeled = nullptr;
  QLineEdit* edtRedealsNumber = nullptr;
  QSpinBox* spnRedealsNumber = nullptr;
  QLabel* lblTotDeals = nullptr;
  QLineEdit* edtName = nullptr;
  QLabel* lblFinishNote = nullptr;
  std::map<std::string, QRadioButton*> radios_;
  model::CustomizableRules permitted_;
  std::string gameName_;
  int gameId_ = -1;
  int baseId_ = -1;
  bool cannotBeCustomized_ = false;
  int storedId_ = -1;
};

// The "Rules Wizard" command: refuses when no customized-game number is free, shows the wizard,
// and afterwards brings the chooser's customized games (and a fast search listing them) up to date.
void fnOpenRulesWizard(TfrmMain& window);
// Connects the command of the main window to the wizard.
void installRulesWizard(TfrmMain& window);

}  // namespace ui
