#include "ui/main_window/comments_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/atomic_file.h"
#include "platform/core/clock.h"
#include "platform/core/notifier.h"
#include "platform/core/paths.h"
#include "platform/core/rich_text.h"
#include "platform/core/text.h"
#include "ui/choosing/game_name_lists.h"

namespace ui {
namespace {

std::string commentPath(std::string_view gameName) { return model::DataFolder() + fnCommentFileName(gameName); }

std::string gameInPlay() { return model::fnGetSetting(model::Setting::GameName, 50); }

// The game lists hold the names blank-padded to their field.
std::string gameNameAt(const QComboBox* combo, int index) { return model::fnTrimRight(platform::toBytes(combo->itemText(index))); }

}  // namespace

std::string fnCommentFileName(std::string_view gameName) {
  std::string name(gameName);
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  }
  // A name of dots alone would name a folder.
  if (name.find_first_not_of('.') == std::string::npos) name = "_" + name;
  return "Comments_" + name + ".rtf";
}

TfrmComments::TfrmComments(QWidget* owner) : QDialog(owner) {
  setObjectName("frmComments");
  setWindowTitle(" Comments");
  resize(347, 251);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("&Comment for solitaire:", this);
  cboGames = new QComboBox(this);
  cboGames->setObjectName("cboGames");
  cboGames->setMaxVisibleItems(11);
  label->setBuddy(cboGames);
  layout->addWidget(label);
  layout->addWidget(cboGames);
  auto* tools = new QHBoxLayout;
  auto makeTool = [this, tools](const char* name, const char* text, const char* hint, bool checkable) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    tools->addWidget(button);
    return button;
  };
  tbPlayer = makeTool("tbPlayer", "Player", "Insert Player's name", false);
  tbDateTime = makeTool("tbDateTime", "Date", "Insert Date/Time", false);
  tbGameNumber = makeTool("tbGameNumber", "No.", "Insert Game number", false);
  tbCancel = makeTool("tbCancel", "Clear", "Clear comment", false);
  tbBold = makeTool("tbBold", "B", "Bold", true);
  tbItalic = makeTool("tbItalic", "I", "Italic", true);
  tbUnderline = makeTool("tbUnderline", "U", "Underline", true);
  tools->addStretch();
  layout->addLayout(tools);
  rchEdit = new QTextEdit(this);
  rchEdit->setObjectName("rchEdit");
  rchEdit->setAcceptRichText(false);
  rchEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rchEdit->viewport()->installEventFilter(this);
  rchEdit->installEventFilter(this);
  layout->addWidget(rchEdit, 1);
  btnClose = new QPushButton("Close", this);
  btnClose->setObjectName("btnClose");
  btnClose->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);

  FillGameCombo(cboGames, model::fnGetSettingInteger(model::Setting::GameId, 4, -1));
  markGames();
  LoadComment();

  connect(cboGames, &QComboBox::currentIndexChanged, this, &TfrmComments::cboGamesChange);
  connect(tbPlayer, &QToolButton::clicked, this, &TfrmComments::tbPlayerClick);
  connect(tbDateTime, &QToolButton::clicked, this, &TfrmComments::tbDateTimeClick);
  connect(tbGameNumber, &QToolButton::clicked, this, &TfrmComments::tbGameNumberClick);
  connect(tbCancel, &QToolButton::clicked, this, &TfrmComments::tbCancelClick);
  connect(tbBold, &QToolButton::toggled, this, [this](bool on) { rchEdit->setFontWeight(on ? QFont::Bold : QFont::Normal); });
  connect(tbItalic, &QToolButton::toggled, this, [this](bool on) { rchEdit->setFontItalic(on); });
  connect(tbUnderline, &QToolButton::toggled, this, [this](bool on) { rchEdit->setFontUnderline(on); });
  connect(rchEdit, &QTextEdit::cursorPositionChanged, this, &TfrmComments::followSelectionStyle);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmComments::markGames() {
  const QIcon mark = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  for (int i = 0; i < cboGames->count(); ++i) {
    const bool has = platform::fileExists(commentPath(gameNameAt(cboGames, i)));
    cboGames->setItemIcon(i, has ? mark : QIcon());
  }
}

void TfrmComments::LoadComment() {
  shownGame_ = gameNameAt(cboGames, cboGames->currentIndex());
  const std::string path = commentPath(shownGame_);
  rchEdit->clear();
  if (platform::fileExists(path)) {
    const std::optional<std::string> bytes = platform::readAllBytes(path);
    if (bytes) platform::fnRtfToDocument(QByteArray::fromStdString(*bytes), *rchEdit->document());
    else model::fnShowMessage("Cannot open file " + path);
  }
  const bool inPlay = !shownGame_.empty() && model::fnTrimRight(gameInPlay()) == shownGame_ &&
                      model::fnGetFlag(model::Flag::GameInProgress);
  tbGameNumber->setEnabled(inPlay);
  followSelectionStyle();
}

bool TfrmComments::SaveComment() {
  if (shownGame_.empty()) return true;
  const std::string path = commentPath(shownGame_);
  if (rchEdit->document()->isEmpty()) {
    if (platform::fileExists(path)) model::fnDeleteFile(path);
  } else {
    const QByteArray rtf = platform::fnDocumentToRtf(*rchEdit->document());
    if (!platform::writeFileAtomically(path, rtf.toStdString())) {
      model::fnShowMessage("Write error on file\r" + path);
      return false;
    }
  }
  for (int i = 0; i < cboGames->count(); ++i)
    if (gameNameAt(cboGames, i) == shownGame_)
      cboGames->setItemIcon(i, platform::fileExists(path) ? style()->standardIcon(QStyle::SP_FileDialogDetailedView) : QIcon());
  return true;
}

void TfrmComments::cboGamesChange() {
  SaveComment();
  LoadComment();
}

void TfrmComments::done(int result) {
  // A comment that could not be written keeps the window open, so that nothing typed is lost.
  if (!SaveComment()) return;
  QDialog::done(result);
}

void TfrmComments::appendLine(const QString& line) {
  QTextCursor cursor(rchEdit->document());
  cursor.movePosition(QTextCursor::End);
  if (!rchEdit->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(line);
  rchEdit->setTextCursor(cursor);
}

void TfrmComments::tbPlayerClick() {
  appendLine("[Player: " + platform::fromBytes(model::fnGetSetting(model::Setting::UserName, 30)) + "]");
}

void TfrmComments::tbDateTimeClick() {
  const QDateTime now = platform::clock().now();
  const QLocale locale = QLocale::system();
  appendLine("[Date: " + locale.toString(now.date(), QLocale::LongFormat) +
             " - Time: " + locale.toString(now.time(), QLocale::ShortFormat) + "]");
}

void TfrmComments::tbGameNumberClick() {
  appendLine("[Game number = " + platform::fromBytes(model::fnGetSetting(model::Setting::GameNumber, 15)) + "]");
}

void TfrmComments::tbCancelClick() {
  if (platform::notifier().askOkCancel("Delete all comments for the game: " + shownGame_ + "?")) rchEdit->clear();
}

void TfrmComments::followSelectionStyle() {
  const QTextCharFormat format = rchEdit->currentCharFormat();
  const QSignalBlocker b(tbBold), i(tbItalic), u(tbUnderline);
  tbBold->setChecked(format.fontWeight() >= QFont::Bold);
  tbItalic->setChecked(format.fontItalic());
  tbUnderline->setChecked(format.fontUnderline());
}

bool TfrmComments::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyRelease) followSelectionStyle();
  return QDialog::eventFilter(watched, event);
}

}  // namespace ui
