#include "platform/ui/help_window.h"

#include <QApplication>
#include <algorithm>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/core/paths.h"
#include "platform/core/text.h"

namespace platform {
namespace {

QString noHelpPage(int topic) {
  return QStringLiteral(
             "<h2>No help for this game</h2>"
             "<p>The rules page of this game (help topic %1) is not installed. "
             "Reinstalling the program puts it back.</p>")
      .arg(topic);
}

QLabel* label(QWidget* parent, const char* objectName, std::string_view text, bool boxed = false) {
  auto* l = new QLabel(displayText(text), parent);
  l->setObjectName(QString::fromLatin1(objectName));
  if (boxed) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(90);
  }
  return l;
}

// The window a help window opens beside: the modal window in front, else the active one, else the
// program's main window.
QWidget* anchorWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && qobject_cast<QMainWindow*>(top)) return top;
  return nullptr;
}

void placeBeside(QWidget& frame, const QWidget& anchor) {
  const QScreen* screen = anchor.screen();
  if (!screen) return;
  const QRect outer = anchor.frameGeometry();
  // Over a main window the help may cover the table, never its menu bar and toolbar.
  int clearTop = outer.top();
  if (const auto* main = qobject_cast<const QMainWindow*>(&anchor); main && main->centralWidget())
    clearTop = main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
  // The help window's frame is taken to be as thick as the anchor's.
  const QSize border = outer.size() - anchor.size();
  const QRect place = fnPlaceHelpWindow(outer, clearTop, frame.size() + border, screen->availableGeometry());
  frame.resize(place.size() - border);
  frame.move(place.topLeft());
}

}  // namespace

QRect fnPlaceHelpWindow(const QRect& anchor, int clearTop, QSize size, const QRect& screen) {
  size = size.boundedTo(screen.size());
  const int top = std::clamp(anchor.top(), screen.top(), screen.bottom() + 1 - size.height());
  if (anchor.right() + 1 + size.width() <= screen.right() + 1) return {QPoint(anchor.right() + 1, top), size};
  if (anchor.left() - size.width() >= screen.left()) return {QPoint(anchor.left() - size.width(), top), size};
  const int below = std::clamp(clearTop, screen.top(), screen.bottom() + 1 - std::min(size.height(), 200));
  size.setHeight(std::min(size.height(), screen.bottom() + 1 - below));
  return {QPoint(screen.right() + 1 - size.width(), below), size};
}

QtHelpViewer::QtHelpViewer(std::string helpFolder) : helpFolder_(std::move(helpFolder)) {}

QtHelpViewer::~QtHelpViewer() {
  for (auto& [name, window] : windows_) delete window.data();
}

std::string QtHelpViewer::pagePath(int topic) const {
  const std::string folder = helpFolder_.empty() ? joinPath(programFolder(), "help/") : helpFolder_;
  return findFile(folder, std::to_string(topic) + ".html");
}

QTextBrowser* QtHelpViewer::browser(std::string_view window) const {
  const auto it = windows_.find(window);
  return it == windows_.end() || !it->second ? nullptr : it->second->findChild<QTextBrowser*>();
}

void QtHelpViewer::showTopic(std::string_view window, int topic) {
  QPointer<QWidget>& frame = windows_[std::string(window)];
  // Over a modal window (a customized game's rules window) the help must belong to it, or the
  // modal window would block it.
  QWidget* owner = QApplication::activeModalWidget();
  if (frame && frame->parentWidget() != owner) frame->setParent(owner, Qt::Window);
  if (!frame) {
    frame = new QWidget(owner, Qt::Window);
    frame->setObjectName(QStringLiteral("frmHelp"));
    frame->setWindowTitle(QApplication::applicationDisplayName() + QStringLiteral(" Help"));
    frame->resize(560, 520);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QTextBrowser(frame);
    view->setOpenExternalLinks(true);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, frame);
    buttons->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(buttons);
    QWidget* window = frame.data();
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    if (const QWidget* anchor = anchorWindow(); anchor && anchor != window) placeBeside(*window, *anchor);
  }
  QTextBrowser* view = frame->findChild<QTextBrowser*>();
  const std::string path = pagePath(topic);
  if (QFileInfo(QString::fromStdString(path)).isFile()) {
    view->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  } else {
    view->clearHistory();
    view->setHtml(noHelpPage(topic));
  }
  frame->show();
  frame->raise();
  frame->activateWindow();
}

void QtHelpViewer::showCustomRules(const CustomRulesPage& page) {
  std::unique_ptr<QDialog> dialog = makeCustomRulesDialog(page, *this, QApplication::activeWindow());
  dialog->exec();
}

std::unique_ptr<QDialog> makeCustomRulesDialog(const CustomRulesPage& page, HelpViewer& viewer, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(displayText(page.caption));
  auto* layout = new QVBoxLayout(dialog.get());

  auto* from = new QHBoxLayout;
  from->addWidget(new QLabel(QStringLiteral("Derived from:"), dialog.get()));
  from->addWidget(label(dialog.get(), "lblGameFrom", page.gameFrom));
  from->addStretch();
  layout->addLayout(from);

  auto* grid = new QGridLayout;
  grid->addWidget(label(dialog.get(), "lblName1", page.customName), 0, 1, Qt::AlignCenter);
  grid->addWidget(label(dialog.get(), "lblName2", page.baseName), 0, 2, Qt::AlignCenter);
  const struct {
    const char* caption;
    const char* names[2];
    const std::array<std::string, 2>* values;
  } rows[] = {
      {"Cards per stock turn:", {"pnlCardShuffeled1", "pnlCardShuffeled2"}, &page.cardsPerTurn},
      {"Redeals:", {"pnlRedeals1", "pnlRedeals2"}, &page.redeals},
      {"Tableau spaces:", {"pnlTableauFirstCard1", "pnlTableauFirstCard2"}, &page.tableauSpaces},
  };
  int row = 1;
  for (const auto& r : rows) {
    grid->addWidget(new QLabel(QString::fromLatin1(r.caption), dialog.get()), row, 0);
    grid->addWidget(label(dialog.get(), r.names[0], (*r.values)[0], true), row, 1);
    grid->addWidget(label(dialog.get(), r.names[1], (*r.values)[1], true), row, 2);
    ++row;
  }
  layout->addLayout(grid);

  auto* rules = new QHBoxLayout;
  rules->addWidget(label(dialog.get(), "lblGameFrom2", page.gameFromRules));
  auto* rulesButton = new QPushButton(QStringLiteral("&Rules"), dialog.get());
  rulesButton->setObjectName(QStringLiteral("btnRules"));
  rules->addWidget(rulesButton);
  rules->addStretch();
  layout->addLayout(rules);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
  const int topic = page.baseTopic;
  QObject::connect(rulesButton, &QPushButton::clicked, dialog.get(),
                   [&viewer, topic] { viewer.showTopic(kRulesHelpWindow, topic); });
  return dialog;
}

}  // namespace platform
