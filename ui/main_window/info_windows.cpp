#include "ui/main_window/info_windows.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/label_link.h"
#include "model/data_folder.h"
#include "model/links.h"
#include "model/message_boxes.h"
#include "model/settings_record.h"
#include "model/sounds.h"
#include "model/startup.h"
#include "model/text_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/notifier.h"
#include "platform/core/text.h"
#include "ui/modal.h"

namespace ui {
namespace {

const char* const kTips[kTipCount] = {
    "You can open one of the last games you have played by clicking the Open a saved game button in the Open a game dialog box.",
    "You can restart the current game by pressing Ctrl+F2.",
    "You can undo your last move by pressing Ctrl+Z. To undo more than one move, press the key again.",
    "You can press Ctrl+Z and Ctrl+Y to move to the next and previous move of the current game.",
    "You can press F4 to display the Statistics dialog box.",
    "You can press F9 to display the Hi-Scores dialog box.",
    "You can press F8 to display the Card counter.",
    "Kavelund displays the name of a toolbar button when you point to the button.",
    "You can press Ctrl+U to display the Customize dialog box.",
    "You can choose the Favorite games command from the Tools menu to add, edit or delete your favorite games.",
    "You can double click a face-up card to automatically move it to the first available legal pile.",
    "You can click the Autoplay button on the toolbar to automatically play cards to the foundations when possible.",
    "There are over nine trillion starting positions for each game! You can press F3 to select a game number. ",
    "You can choose from a dozen different card back designs by using the Customize dialog box.",
    "You can choose from a dozen different background designs by using the Customize dialog box.",
    "You can add, edit or delete a player by choosing the Player dialog box.",
    "You can turn each sound on and off with the sounds options in the Customize dialog box.",
    "You can include your favorite games in the \"Favorite games\" folder by clicking the right mouse button in the Open a game dialog box.",
    "You can click the Ctrl+Right mouse button on the visible part of a card in order to see it in full.",
    "You can randomly play a game by choosing the Random game command from the File menu.",
    "You can save the current game at any time by pressing Shift+Ctrl+F12.",
    "You can pause the current game at any time by pressing Ctrl+P.",
    "You can quit the current game at any time by pressing Ctrl+Q.",
    "You can speed up choosing one of your favorite games by clicking on the Favorite games command from the File menu.",
    "You can customize the rules of the current game by choosing the Customize rules command  from the Tools menu, or by pressing Ctrl+R.",
    "By clicking on the words \"Similar games\" (if it exists) on the Rules page of each game, you can display a pop-up window that lists any game(s) which is (are) similar in layout and rules to the game you are playing.",
    "By pressing Ctrl+Right click from any point in the main play area, a shortcut menu appears which provides an efficient way to access the most important operations of Kavelund.",
    "To quickly jump to a specific position in a game, you can insert a bookmark at any time.",
};

constexpr int kNewsletterWaitMs = 5000;

QPushButton* addButton(QHBoxLayout* row, QWidget* owner, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, owner);
  button->setObjectName(name);
  row->addWidget(button);
  return button;
}

controls::C_TLabel_Link* link(QWidget* owner, const char* name, const std::string& address) {
  auto* label = new controls::C_TLabel_Link(owner);
  label->setObjectName(name);
  label->setText(QString::fromStdString(address));
  label->SetLink("HTTP", address);
  return label;
}

}  // namespace

const char* fnTipText(int page) { return page >= 0 && page < kTipCount ? kTips[page] : ""; }

TfrmTips::TfrmTips(QWidget* owner) : QDialog(owner) {
  setObjectName("frmTips");
  setWindowTitle("Tip of the Day");
  auto* layout = new QVBoxLayout(this);
  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName("Notebook1");
  for (int page = 0; page < kTipCount; ++page) {
    auto* label = new QLabel(fnTipText(page), Notebook1);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumSize(320, 90);
    Notebook1->addWidget(label);
  }
  layout->addWidget(Notebook1, 1);
  chkStartup = new QCheckBox("Show tips at startup", this);
  chkStartup->setObjectName("chkStartup");
  layout->addWidget(chkStartup);
  auto* row = new QHBoxLayout;
  btnPrevious = addButton(row, this, "btnPrevious", "&Previous Tip");
  btnNext = addButton(row, this, "btnNext", "&Next Tip");
  row->addStretch();
  btnClose = addButton(row, this, "btnClose", "&Close");
  btnClose->setDefault(true);
  layout->addLayout(row);
  connect(btnPrevious, &QPushButton::clicked, this, &TfrmTips::btnPreviousClick);
  connect(btnNext, &QPushButton::clicked, this, &TfrmTips::btnNextClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

  const platform::ProfileFile ini = model::PreferencesFile();
  const int last = ini.readInteger("Preference", "Tips_Num", 0);
  Notebook1->setCurrentIndex(last + 1 >= 0 && last + 1 < kTipCount ? last + 1 : 0);
  chkStartup->setChecked(ini.readString("Preference", "Tips_StartUp", "N") == "Y");
}

TfrmTips::~TfrmTips() {
  platform::ProfileFile ini = model::PreferencesFile();
  ini.writeInteger("Preference", "Tips_Num", page());
  ini.writeString("Preference", "Tips_StartUp", chkStartup->isChecked() ? "Y" : "N");
}

int TfrmTips::page() const { return Notebook1->currentIndex(); }

void TfrmTips::btnNextClick() { Notebook1->setCurrentIndex((page() + 1) % kTipCount); }

void TfrmTips::btnPreviousClick() { Notebook1->setCurrentIndex((page() + kTipCount - 1) % kTipCount); }

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner) {
  setObjectName("frmAbout");
  setWindowTitle(platform::fromBytes(model::fnFillPlaceholders("About [Program]")));
  resize(468, 276);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("<b>Kavelund 2003</b>", this);
  title->setObjectName("lblTitle");
  layout->addWidget(title);
  auto* version = new QLabel("Version 16.0", this);
  version->setObjectName("lblVersion");
  layout->addWidget(version);
  const std::string web = kProductWeb;
  const std::pair<const char*, controls::C_TLabel_Link*> rows[] = {
      {"Web site:", link(this, "lblWeb", web)},
      {"Contacts:", link(this, "lblMail", web + "/contact.htm")},
      {"Technical information:", link(this, "lblSupport", web + "/support.htm")},
  };
  for (const auto& [caption, label] : rows) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, this));
    row->addWidget(label, 1);
    layout->addLayout(row);
  }
  layout->addStretch();
  auto* buttons = new QHBoxLayout;
  btnNewsletter = addButton(buttons, this, "btnNewsletter", "Free Newsletter...");
  buttons->addStretch();
  btnOK = addButton(buttons, this, "btnOK", "OK");
  btnOK->setDefault(true);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  // The newsletter command of the main window: the invitation without its "don't show" box.
  connect(btnNewsletter, &QPushButton::clicked, this, [this] {
    TfrmNews news(this);
    news.chkNotDisplay->hide();
    fnShowModal(news);
  });
}

void TfrmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  model::fnPlaySound("About", model::fnSettingIsYes(model::SoundSwitch::About));
}

TfrmNews::TfrmNews(QWidget* owner) : QDialog(owner) {
  setObjectName("frmNews");
  setWindowTitle("Newsletter");
  resize(348, 144);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(platform::fromBytes(model::fnFillPlaceholders(
                              "If you'd like to be informed of [Program] updates and new releases via E-Mail, please "
                              "sign up for the Kavelund Newsletter.")),
                          this);
  text->setObjectName("lblDesc1");
  text->setWordWrap(true);
  layout->addWidget(text, 1);
  chkNotDisplay = new QCheckBox("Don't show this message box again", this);
  chkNotDisplay->setObjectName("chkNotDisplay");
  layout->addWidget(chkNotDisplay);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnSend = addButton(buttons, this, "btnSend", "OK");
  btnSend->setDefault(true);
  btnCancel = addButton(buttons, this, "btnCancel", "Cancel");
  layout->addLayout(buttons);
  connect(btnSend, &QPushButton::clicked, this, [this] {
    hide();
    TfrmNews2 news(parentWidget());
    fnShowModal(news);
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmNews2::TfrmNews2(QWidget* owner) : QDialog(owner) {
  setObjectName("frmNews2");
  setWindowTitle("Free Newsletter!");
  resize(274, 218);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Your Name:", this));
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  layout->addWidget(edtName);
  layout->addWidget(new QLabel("Your Email (*):", this));
  edtEmail = new QLineEdit(this);
  edtEmail->setObjectName("edtEmail");
  layout->addWidget(edtEmail);
  layout->addWidget(new QLabel("(*) = Required", this));
  auto* also = new QLabel("You can also sign up for Kavelund NewsLetter linking at this Web page: ", this);
  also->setWordWrap(true);
  layout->addWidget(also);
  layout->addWidget(link(this, "lblWWW", std::string(kProductWeb) + "/newsletter.htm"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = addButton(buttons, this, "btnOK", "Subscribe");
  btnOK->setDefault(true);
  btnCancel = addButton(buttons, this, "btnCancel", "Cancel");
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &TfrmNews2::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string fnNewsletterMailLink(std::string_view name, std::string_view email) {
  std::string subject = "Subscribe Kavelund Newsletter - ";
  const std::string trimmedName = model::fnTrimRight(name);
  if (!trimmedName.empty()) subject += " Name: " + trimmedName + " - ";
  subject += " Email: " + model::fnTrimRight(email);
  const QByteArray encoded = QUrl::toPercentEncoding(platform::fromBytes(subject));
  return std::string(kNewsletterMailbox) + "?subject=" + encoded.toStdString();
}

void TfrmNews2::btnOKClick() {
  const std::string email = model::fnTrimRight(platform::toBytes(edtEmail->text()));
  if (!platform::fitsLatin1(edtEmail->text()) || !model::fnIsValidEmail(email)) {
    model::fnShowMessage("Email address is not correct.");
    edtEmail->setFocus();
    return;
  }
  hide();
  model::fnOpenLink("EMAIL", fnNewsletterMailLink(platform::toBytes(edtName->text()), email));
  {
    platform::BusyCursor busy;
    platform::clock().waitWithMessages(kNewsletterWaitMs);
  }
  accept();
}

}  // namespace ui
