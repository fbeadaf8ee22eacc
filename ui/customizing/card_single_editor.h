#pragma once
// The single-card editor: cuts one card from a picture the player loads or pastes, either a card
// back of their own (saved as a deck of the data folder) or one face of a card set being edited.
// The player drags the card frame over the picture, zooms or tiles it, and chooses the border.
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace ui {

// The picture-file question of the editors; tests answer it without a dialog. The default shows
// the open dialog in the documents folder.
using CardPictureChooser = std::function<QString(QWidget* owner)>;
void setCardPictureChooser(CardPictureChooser chooser);  // empty: the dialog again
QString chooseCardPicture(QWidget* owner);

class CardPictureBox;

class TfrmCustomizeCardSingle final : public QDialog {
 public:
  enum class Mode { Back, Face };
  // `face` is the face being edited (Face mode; its index 0..51) and its starting card.
  TfrmCustomizeCardSingle(QWidget* parent, Mode mode, char sizeLetter, const QImage& face = {}, int faceIndex = 0);

  // A picture to cut the card from; false, after a message, when the file is not a picture.
  bool loadPictureFile(const QString& path);
  void setPicture(const QImage& picture);
  void pasteFromClipboard();
  void moveFrameTo(QPoint topLeft);
  void setZoom(const QString& text);

  QImage card() const { return card_; }
  char sizeLetter() const { return letter_; }
  const std::string& savedName() const { return savedName_; }
  QPoint framePosition() const;

 private:
  void buildControls();
  void applySize(char letter);
  void refreshPicture();
  void redrawCard();
  void borderSize(int& width, int& height) const;
  void accept() override;
  bool saveDeck();

  Mode mode_;
  char letter_;
  int faceIndex_;
  QImage face_;        // the face edited, corners in the form's colour: the border picture of a face
  QImage loaded_;      // the unscaled picture
  QImage card_;
  std::string savedName_;

  QLineEdit* edtName = nullptr;
  QComboBox* cboSize = nullptr;
  QComboBox* cboZoom = nullptr;
  QCheckBox* chkTile = nullptr;
  QCheckBox* chkNoBorder = nullptr;
  QSpinBox* edtBorderWidth = nullptr;
  QSpinBox* edtBorderHeight = nullptr;
  QLabel* imgCard = nullptr;
  QScrollArea* scrBoxLoaded = nullptr;
  CardPictureBox* picture_ = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace ui
