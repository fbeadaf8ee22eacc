#pragma once
// The card-set wizard: a new card set of a chosen size, or a change to one the player made, edited
// face by face in the card-set editor and saved as a card-set file of the data folder. The card-set
// switches and keys in force are restored when the wizard closes.
#include <QDialog>
#include <QImage>
#include <string>

#include "table/custom_card_files.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace ui {

class CardSetFacesView;

// The 52 faces in four rows of 13; clicking one edits it.
class TfrmCustomizeCardSet final : public QDialog {
 public:
  // An empty `modifyName` makes a new set.
  TfrmCustomizeCardSet(QWidget* parent, char sizeLetter, const table::CardFaces& faces, std::string modifyName);

  // Opens the single-card editor on face `index`; true when it changed the face.
  bool editFace(int index);
  const table::CardFaces& faces() const { return faces_; }
  QImage composed() const;
  char sizeLetter() const { return letter_; }
  // The name the set was saved under (empty while not saved).
  const std::string& savedName() const { return savedName_; }
  bool wentBack() const { return wentBack_; }
  // The face under a point of the faces view, -1 for none.
  int faceAt(QPoint at) const;

 private:
  void next();
  bool finish();

  char letter_;
  table::CardFaces faces_;
  std::string modifyName_;
  std::string savedName_;
  bool wentBack_ = false;
  QStackedWidget* pages_ = nullptr;
  CardSetFacesView* view_ = nullptr;
  QLineEdit* edtName = nullptr;
};

class TfrmCustomizeCardSetAdd1 final : public QDialog {
 public:
  // `selectedName`: the customized set to offer first for a change.
  TfrmCustomizeCardSetAdd1(QWidget* parent, std::string selectedName = {});
  ~TfrmCustomizeCardSetAdd1() override;

  // The name of the set made or changed; empty when none.
  const std::string& resultName() const { return resultName_; }
  // The editor the wizard has open (nullptr when none): tests drive it.
  TfrmCustomizeCardSet* editor() const { return editor_; }

 private:
  void next();
  void back();
  void applySize(char letter);
  bool fillModifyList();
  void runEditor(const std::string& modifyName);
  void showPage(int page);

  struct Kept {
    std::string customSet, addOnSet, setNumber, sizeLetter, additional, customized;
  } kept_;
  std::string selectedName_;
  std::string resultName_;
  char letter_ = 'B';
  TfrmCustomizeCardSet* editor_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QRadioButton* chkNew = nullptr;
  QRadioButton* chkModify = nullptr;
  QListWidget* trvCards = nullptr;
  QLabel* sample_ = nullptr;
  QPushButton* btnBack = nullptr;
  QPushButton* btnNext = nullptr;
};

}  // namespace ui
