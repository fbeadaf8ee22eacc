/*
 * Builds a six-page dialog that turns the rules in play into choices, lets the player change them,
 * and stores the result as a new customized game. The constructor makes the pages, fillChoices
 * presets and locks their controls, and btnNextClick checks a page before moving on. On the last
 * page Finish gathers the controls through collectChoices, has them encoded as a rule string, adds
 * the game and may start it. The pages share the radios_ map, so a control's name string is its
 * key from creation to reading. The controls themselves hold the player's answers until Finish; no
 * separate copy is kept.
 */
#include "ui/customizing/rules_wizard.h"

#include <QAction>
#include <QBitmap>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "engine/game_autoplay.h"
#include "engine/game_over.h"
#include "engine/life_cycle.h"
#include "model/custom_games.h"
#include "model/data_folder.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/rule_table.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/notifier.h"
#include "platform/core/resource_library.h"
#include "platform/core/text.h"
#include "table/table_preparation.h"
#include "ui/choosing/fast_search.h"
#include "ui/choosing/game_chooser.h"
#include "ui/main_window/main_window.h"
#include "ui/modal.h"

namespace ui {
namespace {

constexpr const char* kNumbersOnly = "Numbers only are required.";
constexpr int kSpacesRow = 135;
// The GameName setting is read and written with this width. The trailing padding is trimmed after
// reading, and startNewGame gets a name cut to the same length.
constexpr int kGameNameWidth = 50;

QString text(std::string_view bytes) { return platform::fromBytes(bytes); }

QLabel* wrapped(const QString& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setWordWrap(true);
  return label;
}

// A number box: the edit the player types in, with a spinner beside it that steps the number.
QHBoxLayout* numberRow(QLineEdit* edit, QSpinBox* spinner) {
  // The two controls follow each other, but the edit is the one that counts: the number checks and
  // collectChoices read its text. The spinner is made so narrow that it serves as little more than
  // a pair of arrows.
  auto* row = new QHBoxLayout;
  edit->setFixedWidth(60);
  spinner->setFixedWidth(22);
  spinner->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  row->addWidget(edit);
  row->addWidget(spinner);
  row->addStretch();
  QObject::connect(spinner, &QSpinBox::valueChanged, edit, [edit](int value) {
    if (edit->text() != QString::number(value)) edit->setText(QString::number(value));
  });
  // Text that is no number, or a number outside the spinner's range, leaves the spinner at its
  // last value and stays in the edit as typed.
  QObject::connect(edit, &QLineEdit::textChanged, spinner, [spinner](const QString& t) {
    bool ok = false;
    const int value = t.toInt(&ok);
    if (ok && value >= spinner->minimum() && value <= spinner->maximum()) {
      // Without the blocker, the text "07" would set the spinner to 7, and its valueChanged would
      // at once rewrite the edit as "7" while the player is still typing.
      const QSignalBlocker block(spinner);
      spinner->setValue(value);
    }
  });
  return row;
}

bool holdsDigitsOnly(const QLineEdit* edit) { return model::fnIsAllDigits(platform::toBytes(edit->text())); }

// Looks at UTF-16 code units: "é" (0xE9) passes and "ł" (0x142) does not. A character outside the
// basic plane is refused too, since both of its surrogates lie above 0xFF.
bool fitsLatin1(const QString& name) {
  for (const QChar c : name)
    if (c.unicode() > 0xFF) return false;
  return true;
}

}  // namespace

// The order matters here. The finish page quotes gameName_, so the settings are read first;
// fillChoices looks up controls of several pages, so it runs after they are all built; and
// showPage touches both the stack and the buttons.
TfrmWizardRules::TfrmWizardRules(QWidget* owner) : QDialog(owner) {
  setObjectName("frmWizardRules");
  gameName_ = model::fnTrimRight(model::fnGetSetting(model::Setting::GameName, kGameNameWidth));
  gameId_ = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
  setWindowTitle(text("Rules Wizard [" + gameName_ + "]"));

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName("Notebook1");
  // The pages must be added in the order of the Page enum, because showPage and page() use its
  // values directly as stack indexes.
  Notebook1->addWidget(makeStartPage());
  Notebook1->addWidget(makeFoundationsPage());
  Notebook1->addWidget(makeTableauPage());
  Notebook1->addWidget(makeStockPage());
  Notebook1->addWidget(makeRedealPage());
  Notebook1->addWidget(makeFinishPage());

  btnBack = new QPushButton("< &Back", this);
  btnNext = new QPushButton("&Next >", this);
  btnCancel = new QPushButton("Cancel", this);
  btnBack->setObjectName("btnBack");
  btnNext->setObjectName("btnNext");
  btnCancel->setObjectName("btnCancel");
  btnNext->setDefault(true);
  connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  buttons->addSpacing(10);
  buttons->addWidget(btnCancel);
  // The side picture stands beside every page, not only the first.
  auto* side = new QFrame(this);
  side->setObjectName("pnlSide");
  side->setFixedWidth(110);
  side->setStyleSheet(
      "QFrame#pnlSide { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(140,170,230), "
      "stop:1 rgb(0,51,153)); }");
  auto* sideLayout = new QVBoxLayout(side);
  auto* info = new QLabel(side);
  info->setObjectName("imgInfo");
  // Without a library or a bitmap the label stays empty. The null test also protects the pixel(0,
  // 0) read below, which needs a real image.
  if (const platform::ResourceLibrary* library = platform::pictureLibrary()) {
    const QImage picture = library->bitmap("BTN_INFO_SMALL");
    if (!picture.isNull()) {
      QPixmap shown = QPixmap::fromImage(picture);
      // The top left pixel gives the background colour: pixels of that colour become transparent,
      // so the gradient of the side panel shows through around the picture.
      shown.setMask(QBitmap::fromImage(picture.createMaskFromColor(picture.pixel(0, 0), Qt::MaskInColor)));
      info->setPixmap(shown);
    }
  }
  sideLayout->addWidget(info, 0, Qt::AlignHCenter | Qt::AlignTop);
  sideLayout->addStretch();
  auto* pagesRow = new QHBoxLayout;
  pagesRow->addWidget(side);
  pagesRow->addWidget(Notebook1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pagesRow, 1);
  layout->addLayout(buttons);

  fillChoices();
  showPage(kStart);
  resize(520, 380);
}

QWidget* TfrmWizardRules::makeStartPage() {
  auto* page = new QWidget;
  page->setObjectName("Start");
  auto* body = new QVBoxLayout(page);
  auto* title = new QLabel("Welcome to the Rules Wizard", page);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 3);
  title->setFont(bold);
  body->addWidget(title);
  body->addWidget(wrapped("This wizard helps you to make a new game from the game in play:", page));
  for (const char* step : {"Set the Foundation rules", "Set the Tableau rules", "Set the Stock rules",
                           "Set the Redeal rules", "Assign a name for the new game"})
    body->addWidget(new QLabel(QString("  \u2022 ") + step, page));
  body->addWidget(wrapped("The statistics of the existing game stay untouched: a new game is made in the "
                          "\"Customized games\" folder.",
                          page));
  body->addStretch();
  body->addWidget(new QLabel("To continue, click Next.", page));
  return page;
}

// Files the button in radios_ under the same string as its object name; fillChoices and
// collectChoices find it by that key, so a renamed button must be renamed there too. The group
// must already have a layout.
QRadioButton* TfrmWizardRules::addRadio(QWidget* group, const char* name, const char* caption) {
  auto* button = new QRadioButton(caption, group);
  button->setObjectName(name);
  group->layout()->addWidget(button);
  radios_[name] = button;
  return button;
}

namespace {

// Qt makes radio buttons with the same parent exclusive, so a group box for each question is what
// keeps a choice of direction from clearing the choice of building method. The page must have a
// layout before this is called.
QGroupBox* choiceGroup(QWidget* page, const char* name, const char* question) {
  auto* group = new QGroupBox(page);
  group->setObjectName(name);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(wrapped(question, group));
  page->layout()->addWidget(group);
  return group;
}

}  // namespace

QWidget* TfrmWizardRules::makeFoundationsPage() {
  auto* page = new QWidget;
  page->setObjectName("Foundations");
  // The layout installs itself on the page and is owned by it, so no pointer is kept; choiceGroup
  // reaches it through page->layout().
  new QVBoxLayout(page);
  QGroupBox* direction =
      choiceGroup(page, "grbFoundDirection", "In which direction do you want to build the foundation pile(s)?");
  // The part after "rb_Found_" must match the part after "rb_Tabl_" on the tableau page, since
  // fillChoices and collectChoices build both names from a prefix and a shared ending.
  addRadio(direction, "rb_Found_Up", "&Up");
  addRadio(direction, "rb_Found_Down", "&Down");
  addRadio(direction, "rb_Found_UpOrDown", "Up or do&wn");
  QGroupBox* method = choiceGroup(page, "grbFoundBuilding",
                                  "What method of building do you want to apply to the foundation piles(s)?");
  addRadio(method, "rb_Found_Suit", "In &suit");
  addRadio(method, "rb_Found_Regardl", "&Regardless of suit");
  addRadio(method, "rb_Found_Alternating", "In a&lternating colors");
  addRadio(method, "rb_Found_AnyButOwn", "O&n any suit but its own");
  addRadio(method, "rb_Found_Color", "In &color");
  static_cast<QVBoxLayout*>(page->layout())->addStretch();
  return page;
}

QWidget* TfrmWizardRules::makeTableauPage() {
  auto* page = new QWidget;
  page->setObjectName("Tableau");
  new QVBoxLayout(page);
  QGroupBox* direction =
      choiceGroup(page, "grbTablDirection", "In which direction do you want to build the tableau piles?");
  addRadio(direction, "rb_Tabl_Up", "&Up");
  addRadio(direction, "rb_Tabl_Down", "&Down");
  addRadio(direction, "rb_Tabl_UpOrDown", "Up or do&wn");
  QGroupBox* method =
      choiceGroup(page, "grbTablBuilding", "What method of building do you want to apply to the tableau piles?");
  addRadio(method, "rb_Tabl_Suit", "In &suit");
  addRadio(method, "rb_Tabl_Regardl", "&Regardless of suit");
  addRadio(method, "rb_Tabl_Alternating", "In a&lternating colors");
  addRadio(method, "rb_Tabl_AnyButOwn", "O&n any suit but its own");
  addRadio(method, "rb_Tabl_Color", "In &color");
  QGroupBox* spaces =
      choiceGroup(page, "grbTablSpaces", "With which card do you want to fill the empty tableau piles?");
  addRadio(spaces, "rb_Tabl_Spaces_Any", "&Any card or legal sequence");
  addRadio(spaces, "rb_Tabl_Spaces_King", "&King only or a pile with a King at the top. Or 1 rank below the base card");
  addRadio(spaces, "rb_Tabl_Spaces_None", "N&one (spaces cannot be filled)");
  return page;
}

QWidget* TfrmWizardRules::makeStockPage() {
  auto* page = new QWidget;
  page->setObjectName("Stock");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(wrapped(
      "What is the number of card(s) do you want to deal to the waste pile by clicking once on the stock?", page));
  layout->addWidget(new QLabel("Number of card(s):", page));
  edtCardsShuffeled = new QLineEdit(page);
  edtCardsShuffeled->setObjectName("edtCardsShuffeled");
  spnCardsShuffeled = new QSpinBox(page);
  spnCardsShuffeled->setObjectName("spnCardsShuffeled");
  // Zero is within the range although numberEdited turns it into 1: stepping down from 1 gives 0,
  // the edit shows "0", and the text is put back to "1", which sets the spinner to 1 as well.
  spnCardsShuffeled->setRange(0, model::kMaxCardsPerClick);
  layout->addLayout(numberRow(edtCardsShuffeled, spnCardsShuffeled));
  layout->addStretch();
  connect(edtCardsShuffeled, &QLineEdit::textChanged, this, [this] { numberEdited(edtCardsShuffeled); });
  return page;
}

QWidget* TfrmWizardRules::makeRedealPage() {
  auto* page = new QWidget;
  page->setObjectName("Redeal");
  auto* layout = new QVBoxLayout(page);
  QGroupBox* group = choiceGroup(page, "grbRedeal", "How many redeals of the stock do you want to allow for this game?");
  addRadio(group, "rb_Redeal_Unlimited", "&Unlimited redeals");
  addRadio(group, "rb_Redeal_Specified", "Specified nu&mber:");
  edtRedealsNumber = new QLineEdit(group);
  edtRedealsNumber->setObjectName("edtRedealsNumber");
  spnRedealsNumber = new QSpinBox(group);
  spnRedealsNumber->setObjectName("spnRedealsNumber");
  // The stored code is the number + 1 in three digits: 998 is the most it can hold.
  spnRedealsNumber->setRange(0, model::kMaxSpecifiedRedeals);
  static_cast<QVBoxLayout*>(group->layout())->addLayout(numberRow(edtRedealsNumber, spnRedealsNumber));
  addRadio(group, "rb_Redeal_None", "No redeals (&only 1 deal)");
  lblTotDeals = new QLabel(group);
  lblTotDeals->setObjectName("lblTotDeals");
  group->layout()->addWidget(lblTotDeals);
  layout->addStretch();
  // Changing the choice toggles two buttons, so the handler runs for both. It reads the state
  // afresh each time, and the last run leaves the number box and the total in step with the new
  // choice.
  for (const char* name : {"rb_Redeal_Unlimited", "rb_Redeal_Specified", "rb_Redeal_None"})
    connect(radios_[name], &QRadioButton::toggled, this, [this] {
      const bool specified = radios_["rb_Redeal_Specified"]->isChecked();
      edtRedealsNumber->setEnabled(specified);
      spnRedealsNumber->setEnabled(specified);
      updateTotalDeals();
    });
  // The zero is corrected before the total is worked out, so the label is not left showing a total
  // for 0 redeals.
  connect(edtRedealsNumber, &QLineEdit::textChanged, this, [this] {
    numberEdited(edtRedealsNumber);
    updateTotalDeals();
  });
  return page;
}

QWidget* TfrmWizardRules::makeFinishPage() {
  auto* page = new QWidget;
  page->setObjectName("Finish");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel("Type a name for the new game:", page));
  edtName = new QLineEdit(page);
  edtName->setObjectName("edtName");
  layout->addWidget(edtName);
  lblFinishNote = wrapped(text("To maintain statistics for the game " + gameName_ + " " +
                               "it will be untouched and a new game with the name you specified above will be "
                               "created."),
                          page);
  layout->addWidget(lblFinishNote);
  auto* note = new QLabel("Note", page);
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  layout->addWidget(note);
  layout->addWidget(
      wrapped("The game will appear in the \"Customized games\" folder in the \"Open a game\" dialog box.", page));
  layout->addStretch();
  return page;
}

// Presets the controls from the rule table in use, then locks what the game does not permit. The
// locking has to come second: enableGroup clears the buttons of a locked group, and a later
// setChecked would mark one again even though it is disabled.
void TfrmWizardRules::fillChoices() {
  permitted_ = model::fnCustomizableRules(gameId_);
  baseId_ = gameId_;
  // A customized game is itself built on another game. ReadCustomGame supplies that base id, and
  // Finish passes it on, so a game derived from a customized one is stored against the base and
  // not against the game in play. The rule string read here is not used, as the choices come from
  // the rule table.
  if (gameId_ >= model::kFirstCustomGameId) {
    std::string ruleString;
    model::MainGame().ReadCustomGame(gameId_, baseId_, ruleString);
  }
  // With a negative base id there are no rules to read, and 0 stands in for the row's value.
  const int baseSpaces = baseId_ >= 0 ? model::fnReadGameRules(baseId_, {kSpacesRow})[0] : 0;
  const model::WizardChoices c = model::fnWizardChoicesOf(model::RuleTable(), baseSpaces);

  edtCardsShuffeled->setText(QString::number(c.cardsPerClick));
  radios_[c.redeal == model::WizardRedeal::Unlimited   ? "rb_Redeal_Unlimited"
          : c.redeal == model::WizardRedeal::Specified ? "rb_Redeal_Specified"
                                                       : "rb_Redeal_None"]
      ->setChecked(true);
  // When no number of redeals is specified the box still gets 1, so that picking "Specified
  // number" later starts from a usable value.
  edtRedealsNumber->setText(QString::number(c.redeal == model::WizardRedeal::Specified ? c.specifiedRedeals : 1));
  radios_[c.spaces == model::WizardSpaces::King  ? "rb_Tabl_Spaces_King"
          : c.spaces == model::WizardSpaces::None ? "rb_Tabl_Spaces_None"
                                                  : "rb_Tabl_Spaces_Any"]
      ->setChecked(true);
  // Both helpers return the ending of a radio name: UpOrDown with "rb_Tabl_" gives
  // "rb_Tabl_UpOrDown". An ending that no button carries would make radios_[...] insert a null
  // pointer, and setChecked would then be called on it.
  const auto direction = [](model::WizardDirection d) {
    return d == model::WizardDirection::Up ? "Up" : d == model::WizardDirection::Down ? "Down" : "UpOrDown";
  };
  const auto building = [](model::WizardBuilding b) {
    switch (b) {
      case model::WizardBuilding::Suit: return "Suit";
      case model::WizardBuilding::Alternating: return "Alternating";
      case model::WizardBuilding::Regardless: return "Regardl";
      case model::WizardBuilding::Colour: return "Color";
      case model::WizardBuilding::AnyButOwn: return "AnyButOwn";
    }
    return "Suit";
  };
  radios_[std::string("rb_Tabl_") + direction(c.tableauDirection)]->setChecked(true);
  radios_[std::string("rb_Tabl_") + building(c.tableauBuilding)]->setChecked(true);
  radios_[std::string("rb_Found_") + direction(c.foundationDirection)]->setChecked(true);
  radios_[std::string("rb_Found_") + building(c.foundationBuilding)]->setChecked(true);
  edtName->setText(text(gameName_));

  // A building method that cannot change leaves its direction alone too.
  const bool tableauDirection = permitted_.tableauDirection && permitted_.tableauSuit;
  const bool foundationDirection = permitted_.foundationDirection && permitted_.foundationSuit;
  enableGroup({"rb_Found_Up", "rb_Found_Down", "rb_Found_UpOrDown"}, foundationDirection);
  enableGroup({"rb_Found_Suit", "rb_Found_Regardl", "rb_Found_Alternating", "rb_Found_AnyButOwn", "rb_Found_Color"},
              permitted_.foundationSuit);
  enableGroup({"rb_Tabl_Up", "rb_Tabl_Down", "rb_Tabl_UpOrDown"}, tableauDirection);
  enableGroup({"rb_Tabl_Suit", "rb_Tabl_Regardl", "rb_Tabl_Alternating", "rb_Tabl_AnyButOwn", "rb_Tabl_Color"},
              permitted_.tableauSuit);
  enableGroup({"rb_Tabl_Spaces_Any", "rb_Tabl_Spaces_King", "rb_Tabl_Spaces_None"}, permitted_.spaces);
  enableGroup({"rb_Redeal_Unlimited", "rb_Redeal_Specified", "rb_Redeal_None"}, permitted_.redeals);
  edtCardsShuffeled->setEnabled(permitted_.stockTurn);
  spnCardsShuffeled->setEnabled(permitted_.stockTurn);
  // If redeals are locked, enableGroup has already unchecked the three buttons, so the number box
  // is disabled along with them.
  const bool specified = permitted_.redeals && radios_["rb_Redeal_Specified"]->isChecked();
  edtRedealsNumber->setEnabled(specified);
  spnRedealsNumber->setEnabled(specified);
  updateTotalDeals();
}

// Enabling keeps the checked button. Disabling leaves the group with nothing checked, and
// collectChoices then falls through to its last alternative: Up, Suit, Any or None, depending on
// the group.
void TfrmWizardRules::enableGroup(std::initializer_list<const char*> names, bool on) {
  if (on) {
    for (const char* name : names) radios_[name]->setEnabled(true);
    return;
  }
  // Unchecking one button of an exclusive group needs the group's exclusivity lifted for a moment.
  for (const char* name : names) {
    QRadioButton* button = radios_[name];
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setEnabled(false);
    button->setAutoExclusive(true);
  }
}

int TfrmWizardRules::page() const { return Notebook1->currentIndex(); }

// Uses find because operator[] would add a null entry for an unknown name; the caller gets nullptr
// instead.
QRadioButton* TfrmWizardRules::radio(const std::string& name) const {
  const auto it = radios_.find(name);
  return it == radios_.end() ? nullptr : it->second;
}

QLineEdit* TfrmWizardRules::edit(const std::string& name) const { return findChild<QLineEdit*>(QString::fromStdString(name)); }

QPushButton* TfrmWizardRules::button(const std::string& name) const {
  return findChild<QPushButton*>(QString::fromStdString(name));
}

// Does not check the range; btnBackClick and btnNextClick keep the index between kStart and
// kFinish.
void TfrmWizardRules::showPage(int page) {
  Notebook1->setCurrentIndex(page);
  btnBack->setEnabled(page != kStart);
  btnNext->setText(page == kFinish ? "&Finish" : "&Next >");
  if (page == kFinish) {
    edtName->setFocus();
    // The box is preset with the name of the game in play, so selecting it lets the first key
    // typed replace it.
    edtName->selectAll();
  }
}

// Setting the text fires textChanged again, but "1" no longer matches, so the nesting ends after
// one step. Only the exact text "0" is caught; "00" gets through and collectChoices deals with it.
void TfrmWizardRules::numberEdited(QLineEdit* edit) {
  if (edit->text() == "0") edit->setText("1");
}

void TfrmWizardRules::updateTotalDeals() {
  const QString t = edtRedealsNumber->text();
  model::WizardRedeal redeal = model::WizardRedeal::None;
  if (radios_["rb_Redeal_Unlimited"]->isChecked()) redeal = model::WizardRedeal::Unlimited;
  else if (radios_["rb_Redeal_Specified"]->isChecked()) redeal = model::WizardRedeal::Specified;
  bool ok = false;
  const int number = t.toInt(&ok);
  // There is no total to show for unlimited redeals, nor while the specified number is empty or
  // unreadable. The digits test adds to toInt, which would accept "-3". With no redeals the total
  // is shown whatever the box holds.
  const bool hidden = redeal == model::WizardRedeal::Unlimited ||
                      (redeal == model::WizardRedeal::Specified && (t.isEmpty() || !ok || !holdsDigitsOnly(edtRedealsNumber)));
  lblTotDeals->setText(hidden ? QString() : text(model::fnTotalDealsText(redeal, number)));
  lblTotDeals->setVisible(!hidden);
}

bool TfrmWizardRules::refuseNumber(QLineEdit* edit) {
  model::fnShowMessage(kNumbersOnly);
  edit->setFocus();
  return true;
}

void TfrmWizardRules::btnBackClick() {
  if (page() > kStart) showPage(page() - 1);
}

void TfrmWizardRules::btnNextClick() {
  const model::CustomizableRules none{};
  // With nothing permitted, Next gives the message and stays, so such a game does not get past the
  // start page.
  if (permitted_ == none) {
    model::fnShowMessage("The game " + gameName_ + " " + "can't be customized.");
    return;
  }
  switch (page()) {
    case kStock:
      if (!holdsDigitsOnly(edtCardsShuffeled)) {
        refuseNumber(edtCardsShuffeled);
        return;
      }
      break;
    case kRedeal:
      // The number matters only for "Specified number"; leftover text in the box does not hold the
      // player up under the other two choices.
      if (radios_["rb_Redeal_Specified"]->isChecked() && !holdsDigitsOnly(edtRedealsNumber)) {
        refuseNumber(edtRedealsNumber);
        return;
      }
      break;
    // Finish decides itself whether the dialog closes. Returning here also keeps the showPage call
    // below from going past the last page.
    case kFinish: Finish(); return;
    default: break;
  }
  showPage(page() + 1);
}

// Reads the controls without changing them, so it can be called on any page. The name lookups use
// at(), which works on a const map and throws for an unknown name.
model::WizardChoices TfrmWizardRules::collectChoices() const {
  model::WizardChoices c;
  const auto checked = [this](const char* name) { return radios_.at(name)->isChecked(); };
  const auto number = [](const QLineEdit* edit) {
    // Empty or non-digit text counts as 0. Keeping four characters stops a long entry from
    // overflowing toInt: "12345" is read as 1234.
    return edit->text().isEmpty() || !holdsDigitsOnly(edit) ? 0 : edit->text().left(4).toInt();
  };
  // A click must deal at least one card, so a disabled box and a value of 0, such as from "00",
  // both give 1.
  c.cardsPerClick = edtCardsShuffeled->isEnabled() && number(edtCardsShuffeled) > 0 ? number(edtCardsShuffeled) : 1;
  c.redeal = checked("rb_Redeal_Unlimited")   ? model::WizardRedeal::Unlimited
             : checked("rb_Redeal_Specified") ? model::WizardRedeal::Specified
                                              : model::WizardRedeal::None;
  // Filled in whatever the redeal choice is; the number has meaning only together with
  // WizardRedeal::Specified.
  c.specifiedRedeals = number(edtRedealsNumber);
  c.spaces = checked("rb_Tabl_Spaces_King")   ? model::WizardSpaces::King
             : checked("rb_Tabl_Spaces_None") ? model::WizardSpaces::None
                                              : model::WizardSpaces::Any;
  // Up and Suit are not tested for: they are what remains when no other button of the group is
  // checked, which includes a locked group.
  const auto direction = [&](const std::string& side) {
    return checked((side + "Down").c_str())       ? model::WizardDirection::Down
           : checked((side + "UpOrDown").c_str()) ? model::WizardDirection::UpOrDown
                                                  : model::WizardDirection::Up;
  };
  const auto building = [&](const std::string& side) {
    return checked((side + "Alternating").c_str()) ? model::WizardBuilding::Alternating
           : checked((side + "Regardl").c_str())   ? model::WizardBuilding::Regardless
           : checked((side + "Color").c_str())     ? model::WizardBuilding::Colour
           : checked((side + "AnyButOwn").c_str()) ? model::WizardBuilding::AnyButOwn
                                                   : model::WizardBuilding::Suit;
  };
  c.tableauDirection = direction("rb_Tabl_");
  c.tableauBuilding = building("rb_Tabl_");
  c.foundationDirection = direction("rb_Found_");
  c.foundationBuilding = building("rb_Found_");
  return c;
}

// The checks come first and leave the dialog open on failure, with nothing stored. Once
// fnAddCustomGame has returned an id the game exists, and declining to start it does not undo
// that.
void TfrmWizardRules::Finish() {
  const QString typed = edtName->text();
  const auto refuse = [this](std::string_view message) {
    model::fnShowMessage(message);
    edtName->setFocus();
  };
  if (typed.size() < 3) return refuse("Please enter at least 3 characters.");
  // The file holds one byte per character: a name it cannot hold is refused, never mangled.
  if (!fitsLatin1(typed))
    return refuse("The name may hold only letters of the Western European character set (Latin-1).");
  // Disabled boxes are skipped, because their text is not the player's to correct.
  for (QLineEdit* number : {edtCardsShuffeled, edtRedealsNumber})
    if (number->isEnabled() && !holdsDigitsOnly(number)) {
      refuseNumber(number);
      return;
    }
  const std::string name = platform::toBytes(typed);
  const std::string ruleString = model::fnWizardRuleString(collectChoices(), permitted_);
  const int id = model::fnAddCustomGame(name, baseId_, ruleString);
  // A negative id means the game was not added. The wizard stays open with its choices intact, so
  // the player can change the name and try again.
  if (id < 0) {
    edtName->setFocus();
    return;
  }
  storedId_ = id;
  unsetCursor();
  // The wizard is hidden before the question and a possible new deal, so it does not cover the
  // table; accept() ends the modal loop afterwards.
  hide();
  // An owner that is not the main window, or no owner at all, makes the cast null and skips the
  // update.
  if (auto* window = qobject_cast<TfrmMain*>(parentWidget())) window->fnUpdateMainWindows();
  // The question is put only during an unfinished game. Otherwise the new game is stored and not
  // started. The full name has gone to the file; only the copy for the setting is cut to 50
  // characters.
  if (model::fnGetFlag(model::Flag::GameInProgress) && !model::fnGetFlag(model::Flag::GameWon) &&
      platform::notifier().askYesNo("Do you want to start the new game\r" + name + "\r" +
                                    "now and quit the current game?"))
    startNewGame(id, baseId_, model::fnTrimRight(name.substr(0, kGameNameWidth)));
  accept();
}

// Works with two ids: the settings and the preferences get the new game's id, while autoplay is
// first applied for the base game. If fnGameOver returns true, nothing has been changed yet and
// the game in play stays.
void TfrmWizardRules::startNewGame(int id, int baseId, const std::string& name) {
  if (engine::fnGameOver()) return;
  model::fnClearSettingCounters();
  model::fnSetSetting(model::Setting::GameId, 4, model::fnZeroPad(id, 4));
  model::fnSetSetting(model::Setting::GameName, kGameNameWidth, name);
  // A failed preparation skips the autoplay, the deal and the preferences entry.
  if (!table::fnPrepareTable()) return;
  // Applying by the base id comes before storing under the new one, so that what is stored for the
  // new game is what was just applied.
  engine::fnApplyGameAutoplay(baseId, true);
  engine::fnStoreGameAutoplay(id);
  engine::fnNewGame(true, true, engine::NumberMode::Random, false);
  // The next start of the program returns to the new game.
  platform::ProfileFile preferences = model::PreferencesFile();
  engine::fnWriteCurrentGame(preferences, id, name, -30, -1, -1);
}

void fnOpenRulesWizard(TfrmMain& window) {
  // Every number a customized game can have is taken: say so before the player does the work.
  if (model::fnNextCustomGameId() < 0) {
    model::fnShowMessage("No more customized games can be made: all numbers from 8000 to 9999 are in use.");
    return;
  }
  TfrmWizardRules wizard(&window);
  if (!wizard.cannotBeCustomized()) fnShowModal(wizard);
  // These updates run after a cancel as well as after a finish. The chooser and the fast search
  // may not exist, so both pointers are tested.
  window.fnUpdateMainWindows();
  if (TfrmOpenGame* chooser = frmOpenGame()) chooser->ReloadCustomizedGames();
  // The fast search is rebuilt only while it is visible and its filter slot is 1; a new window is
  // made on the same parent.
  if (TfrmFastSearch* fast = frmFastSearch();
      fast && fast->isVisible() && model::MainGame().slot(model::Slot::FastSearchFilter) == 1)
    fnRecreateFastSearch(fast->parentWidget());
}

void installRulesWizard(TfrmMain& window) {
  // The window is the context object of the connection, so Qt drops the handler when the window is
  // destroyed and the captured reference cannot outlive it.
  QObject::connect(window.action("mnuCustomizeRules"), &QAction::triggered, &window,
                   [&window] { window.runHandler([&window] { fnOpenRulesWizard(window); }); });
}

}  // namespace ui
