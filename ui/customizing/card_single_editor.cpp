#include "ui/customizing/card_single_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/data_folder.h"
#include "model/message_boxes.h"
#include "model/pictures.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "table/card_sets.h"
#include "table/custom_card_files.h"

namespace ui {

namespace {

CardPictureChooser& pictureChooser() {
  static CardPictureChooser chooser;
  return chooser;
}

struct SizeChoice {
  const char* caption;
  char letter;
};
constexpr SizeChoice kSizes[] = {{"Normal (71x96)", 'B'},   {"Small (49x66)", 'N'}, {"Medium (59x80)", 'M'},
                                 {"Large (85x115)", 'S'},   {"Extra Large (102x138)", 'X'}};
constexpr int kDefaultBorder = 4;
constexpr int kScrollStep = 20;

QSize cardSize(char letter) {
  int width = 0, height = 0;
  table::fnCardSizeOfLetter(letter, width, height);
  return {width, height};
}

// The border picture of a new card back: a white card with a thin grey edge.
QImage backBorder(QSize size) {
  QImage border(size, QImage::Format_RGB32);
  border.fill(Qt::white);
  QPainter painter(&border);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return border;
}

}  // namespace

void setCardPictureChooser(CardPictureChooser chooser) { pictureChooser() = std::move(chooser); }

QString chooseCardPicture(QWidget* owner) {
  if (pictureChooser()) return pictureChooser()(owner);
  return QFileDialog::getOpenFileName(
      owner, "Open", platform::fromBytes(model::fnMyDocumentsFolder()),
      "All image files (*.jpg *.jpeg *.bmp);;Bitmaps (*.bmp);;JPG files (*.jpg *.jpeg)");
}

// The loaded picture with the card frame over it; the player drags the frame.
class CardPictureBox final : public QWidget {
 public:
  CardPictureBox(QWidget* parent, std::function<void()> moved) : QWidget(parent), moved_(std::move(moved)) {
    setObjectName("imgLoaded");
    setMouseTracking(false);
  }
  void setPicture(const QImage& picture) {
    picture_ = picture;
    resize(picture_.size().expandedTo(QSize(1, 1)));
    moveFrame(frame_.topLeft());
    update();
  }
  const QImage& picture() const { return picture_; }
  void setFrameSize(QSize size) {
    frame_.setSize(size);
    moveFrame(frame_.topLeft());
  }
  QPoint frameTopLeft() const { return frame_.topLeft(); }
  void moveFrame(QPoint at) {
    const int maxX = std::max(0, picture_.width() - frame_.width());
    const int maxY = std::max(0, picture_.height() - frame_.height());
    frame_.moveTopLeft(QPoint(std::clamp(at.x(), 0, maxX), std::clamp(at.y(), 0, maxY)));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, picture_);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(frame_.adjusted(0, 0, -1, -1));
  }
  void mousePressEvent(QMouseEvent* event) override {
    dragging_ = event->button() == Qt::LeftButton;
    grab_ = frame_.contains(event->position().toPoint()) ? event->position().toPoint() - frame_.topLeft()
                                                          : QPoint(frame_.width() / 2, frame_.height() / 2);
    if (dragging_) follow(event->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (dragging_) follow(event->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

 private:
  void follow(QPoint pointer) {
    moveFrame(pointer - grab_);
    // At the edges of the visible part the box scrolls on.
    if (auto* area = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr)) {
      const QRect visible(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
                          area->viewport()->size());
      if (frame_.right() >= visible.right()) area->horizontalScrollBar()->setValue(visible.x() + kScrollStep);
      if (frame_.left() <= visible.left()) area->horizontalScrollBar()->setValue(visible.x() - kScrollStep);
      if (frame_.bottom() >= visible.bottom()) area->verticalScrollBar()->setValue(visible.y() + kScrollStep);
      if (frame_.top() <= visible.top()) area->verticalScrollBar()->setValue(visible.y() - kScrollStep);
    }
    moved_();
  }

  QImage picture_;
  QRect frame_;
  QPoint grab_;
  bool dragging_ = false;
  std::function<void()> moved_;
};

TfrmCustomizeCardSingle::TfrmCustomizeCardSingle(QWidget* parent, Mode mode, char sizeLetter, const QImage& face,
                                                 int faceIndex)
    : QDialog(parent), mode_(mode), letter_(sizeLetter), faceIndex_(faceIndex) {
  setObjectName("frmCustomizeCardSingle");
  setWindowTitle(mode == Mode::Back ? "Customize deck" : "Customize card");
  buildControls();
  if (mode == Mode::Face) {
    // The face is the border picture, with its corners in the form's colour.
    face_ = face.convertToFormat(QImage::Format_RGB32);
    if (!face_.isNull()) table::fnPaintCardCorners(face_, palette().color(QPalette::Window));
    int width = 0, height = 0;
    table::fnFaceBorderDefaults(letter_, faceIndex_, width, height);
    const QSize size = cardSize(letter_);
    edtBorderWidth->setMaximum(size.width() / 2 + 1);
    edtBorderHeight->setMaximum(size.height() / 2 + 1);
    edtBorderWidth->setValue(width);
    edtBorderHeight->setValue(height);
  }
  applySize(letter_);
  card_ = mode == Mode::Face && !face_.isNull() ? face_ : card_;
  imgCard->setPixmap(QPixmap::fromImage(card_));
}

void TfrmCustomizeCardSingle::buildControls() {
  auto* layout = new QGridLayout(this);
  auto* top = new QHBoxLayout;
  auto* lblName = new QLabel("Deck name:", this);
  edtName = new QLineEdit("My Deck 1", this);
  edtName->setObjectName("edtName");
  auto* lblSize = new QLabel("Size ", this);
  cboSize = new QComboBox(this);
  cboSize->setObjectName("cboSize");
  for (const SizeChoice& size : kSizes) cboSize->addItem(size.caption);
  for (QWidget* widget : std::initializer_list<QWidget*>{lblName, edtName, lblSize, cboSize}) {
    top->addWidget(widget);
    widget->setVisible(mode_ == Mode::Back);
  }
  auto* btnLoad = new QPushButton("  Load...  ", this);
  btnLoad->setObjectName("btnLoad");
  auto* btnPaste = new QPushButton("Paste", this);
  btnPaste->setObjectName("btnPaste");
  cboZoom = new QComboBox(this);
  cboZoom->setObjectName("cboZoom");
  cboZoom->setEditable(true);
  cboZoom->addItems({"25%", "50%", "75%", "100%", "200%", "400%"});
  cboZoom->setCurrentText("100%");
  chkTile = new QCheckBox("Tile", this);
  chkTile->setObjectName("chkTile");
  top->addWidget(btnLoad);
  top->addWidget(btnPaste);
  top->addWidget(cboZoom);
  top->addWidget(chkTile);
  top->addStretch();
  layout->addLayout(top, 0, 0, 1, 2);

  scrBoxLoaded = new QScrollArea(this);
  scrBoxLoaded->setObjectName("scrBoxLoaded");
  picture_ = new CardPictureBox(scrBoxLoaded, [this] { redrawCard(); });
  scrBoxLoaded->setWidget(picture_);
  scrBoxLoaded->setMinimumSize(420, 320);
  layout->addWidget(scrBoxLoaded, 1, 0);

  auto* side = new QVBoxLayout;
  auto* grbPreview = new QGroupBox("Preview", this);
  grbPreview->setObjectName("grbPreview");
  auto* previewLayout = new QVBoxLayout(grbPreview);
  imgCard = new QLabel(grbPreview);
  imgCard->setObjectName("imgCard");
  imgCard->setAlignment(Qt::AlignCenter);
  imgCard->setMinimumSize(120, 160);
  previewLayout->addWidget(imgCard);
  side->addWidget(grbPreview);
  auto* grbBorder = new QGroupBox("Border ", this);
  auto* borderLayout = new QGridLayout(grbBorder);
  chkNoBorder = new QCheckBox("No border", grbBorder);
  chkNoBorder->setObjectName("chkNoBorder");
  edtBorderWidth = new QSpinBox(grbBorder);
  edtBorderWidth->setObjectName("edtBorderWidth");
  edtBorderHeight = new QSpinBox(grbBorder);
  edtBorderHeight->setObjectName("edtBorderHeight");
  for (QSpinBox* box : {edtBorderWidth, edtBorderHeight}) {
    box->setRange(0, 60);
    box->setValue(kDefaultBorder);
    box->setVisible(mode_ == Mode::Face);
  }
  borderLayout->addWidget(chkNoBorder, 0, 0, 1, 2);
  borderLayout->addWidget(edtBorderWidth, 1, 0);
  borderLayout->addWidget(edtBorderHeight, 1, 1);
  side->addWidget(grbBorder);
  side->addStretch();
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setEnabled(false);
  auto* btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  side->addWidget(btnOK);
  side->addWidget(btnCancel);
  layout->addLayout(side, 1, 1);

  connect(btnLoad, &QPushButton::clicked, this, [this] {
    const QString path = chooseCardPicture(this);
    if (!path.isEmpty()) loadPictureFile(path);
  });
  connect(btnPaste, &QPushButton::clicked, this, [this] { pasteFromClipboard(); });
  connect(cboZoom, &QComboBox::currentTextChanged, this, [this](const QString& text) { setZoom(text); });
  connect(chkTile, &QCheckBox::toggled, this, [this] { refreshPicture(); });
  connect(cboSize, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) applySize(kSizes[index].letter);
  });
  connect(chkNoBorder, &QCheckBox::toggled, this, [this](bool none) {
    edtBorderWidth->setEnabled(!none);
    edtBorderHeight->setEnabled(!none);
    redrawCard();
  });
  for (QSpinBox* box : {edtBorderWidth, edtBorderHeight})
    connect(box, &QSpinBox::valueChanged, this, [this] { redrawCard(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool TfrmCustomizeCardSingle::loadPictureFile(const QString& path) {
  const std::string name = platform::toBytes(path);
  const std::string lower = platform::toBytes(path.toLower());
  QImage picture;
  const bool jpeg = lower.find(".jpg") != std::string::npos || lower.find(".jpe") != std::string::npos;
  const bool loaded = jpeg ? model::fnLoadJpegFile(picture, name) : picture.load(path);
  if (!loaded || picture.isNull()) {
    model::fnShowMessage("Image is not valid: " + name);
    return false;
  }
  setPicture(picture);
  return true;
}

void TfrmCustomizeCardSingle::setPicture(const QImage& picture) {
  loaded_ = picture.convertToFormat(QImage::Format_RGB32);
  picture_->moveFrame({0, 0});
  cboZoom->setCurrentText("100%");
  refreshPicture();
  btnOK->setEnabled(true);
}

void TfrmCustomizeCardSingle::pasteFromClipboard() {
  const QImage picture = QApplication::clipboard()->image();
  if (picture.isNull()) {
    model::fnShowMessage("Invalid ClipBoard Data");
    return;
  }
  setPicture(picture);
}

void TfrmCustomizeCardSingle::moveFrameTo(QPoint topLeft) {
  picture_->moveFrame(topLeft);
  redrawCard();
}

QPoint TfrmCustomizeCardSingle::framePosition() const { return picture_->frameTopLeft(); }

void TfrmCustomizeCardSingle::setZoom(const QString& text) {
  if (cboZoom->currentText() != text) cboZoom->setCurrentText(text);
  refreshPicture();
}

void TfrmCustomizeCardSingle::refreshPicture() {
  if (loaded_.isNull()) return;
  bool ok = false;
  QString digits = cboZoom->currentText();
  digits = digits.left(digits.indexOf('%') < 0 ? digits.size() : digits.indexOf('%')).trimmed();
  int percent = digits.toInt(&ok);
  if (!ok || percent <= 0) percent = 100;
  if (percent > 400) {
    percent = 400;
    cboZoom->setCurrentText("400%");
  }
  QImage shown = loaded_.scaled(std::max(1, loaded_.width() * percent / 100), std::max(1, loaded_.height() * percent / 100),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (chkTile->isChecked()) {
    const QSize area = scrBoxLoaded->viewport()->size().expandedTo(shown.size());
    QImage tiled(area, QImage::Format_RGB32);
    QPainter painter(&tiled);
    painter.drawTiledPixmap(tiled.rect(), QPixmap::fromImage(shown));
    painter.end();
    shown = tiled;
  }
  picture_->setPicture(shown);
  redrawCard();
}

void TfrmCustomizeCardSingle::applySize(char letter) {
  letter_ = letter;
  picture_->setFrameSize(cardSize(letter));
  redrawCard();
}

void TfrmCustomizeCardSingle::borderSize(int& width, int& height) const {
  width = height = 0;
  if (chkNoBorder->isChecked()) return;
  if (mode_ == Mode::Back) {
    width = height = kDefaultBorder;
    return;
  }
  width = edtBorderWidth->value();
  height = edtBorderHeight->value();
}

void TfrmCustomizeCardSingle::redrawCard() {
  if (loaded_.isNull() || !imgCard) return;
  int width = 0, height = 0;
  borderSize(width, height);
  const QSize size = cardSize(letter_);
  const QImage border = mode_ == Mode::Face && face_.size() == size ? face_ : backBorder(size);
  card_ = table::fnMakeEditedCard(picture_->picture(), picture_->frameTopLeft(), size, width, height, border,
                                  palette().color(QPalette::Window));
  imgCard->setPixmap(QPixmap::fromImage(card_));
}

void TfrmCustomizeCardSingle::accept() {
  if (card_.isNull()) return;
  if (mode_ == Mode::Back && !saveDeck()) {
    edtName->setFocus();
    return;
  }
  QDialog::accept();
}

bool TfrmCustomizeCardSingle::saveDeck() {
  const std::string name = platform::toBytes(edtName->text().trimmed());
  if (name.empty()) {
    model::fnShowMessage("Please fill in the field \"Deck name\"");
    return false;
  }
  if (platform::fileExists(table::fnCustomDeckFile(name)) && name != savedName_) {
    model::fnShowMessage("Name already in use. Please change it.");
    return false;
  }
  std::string error;
  if (!table::fnSaveCustomDeck(name, card_, error)) {
    model::fnShowMessage(error);
    return false;
  }
  savedName_ = name;
  table::fnDeleteRandomAppearanceMarker();
  model::fnShowConfirmAdvice("The Deck as been saved as: " + name, "Dir_Save_Custom_Decks", false);
  return true;
}

}  // namespace ui
