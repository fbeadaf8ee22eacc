#include "ui/family_panels/cribbage_square_window.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "controls/advanced_form.h"
#include "engine/family_overlays.h"
#include "engine/scoring_families.h"
#include "model/data_folder.h"
#include "platform/core/profile_file.h"
#include "table/table_overlays.h"
#include "ui/family_panels/cribbage_categories.h"
#include "ui/family_panels/cribbage_panels.h"
#include "ui/main_window/main_window.h"
#include "ui/modal.h"
#include "ui/main_window/table_view.h"

namespace ui {
namespace {

constexpr const char* kLeftKey = "Cribbage_Square_Form_Left";
constexpr const char* kTopKey = "Cribbage_Square_Form_Top";

}  // namespace

QPoint fnPlaceCribbageSquareWindow(QPoint stored, QSize window, QSize screen) {
  QPoint at = stored;
  if (stored.x() <= 0 || stored.y() <= 0)
    at = QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
  if (screen.width() < at.x() + window.width() / 3) at.setX(screen.width() - window.width() / 3);
  if (screen.height() < at.y() + window.height() / 3) at.setY(screen.height() - window.height() / 3);
  return at;
}

TfrmCribbage_Square::TfrmCribbage_Square(QWidget* owner, const rules::CribbageSquareScore& score)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmCribbage_Square");
  setWindowTitle("Cribbage Square Solitaire score");
  setFont(QFont(controls::kDesignFont, 8));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  // Heads: the categories, their values, rows 1..4, columns 1..4, the totals.
  grid->addWidget(cribbageText("Value", true), 1, 1);
  grid->addWidget(cribbageText("Rows", true), 0, 2, 1, 4, Qt::AlignHCenter);
  grid->addWidget(cribbageText("Columns", true), 0, 6, 1, 4, Qt::AlignHCenter);
  grid->addWidget(cribbageText("Total", true), 1, 10);
  for (int k = 0; k < 4; ++k) {
    grid->addWidget(cribbageText(QString::number(k + 1), true), 1, 2 + k, Qt::AlignHCenter);
    grid->addWidget(cribbageText(QString::number(k + 1), true), 1, 6 + k, Qt::AlignHCenter);
  }
  auto value = [&](const std::string& name, int number, int row, int column, bool bold = false) {
    QLabel* label = cribbageText(QString::number(number), bold);
    label->setObjectName(QString::fromStdString(name));
    labels_[name] = label;
    grid->addWidget(label, row, column, Qt::AlignHCenter);
  };
  const rules::CribbageScore sums = score.categories();
  int row = 2;
  for (const CribbageCategory& c : kCribbageCategories) {
    grid->addWidget(cribbageText(c.caption), row, 0);
    grid->addWidget(cribbageText(c.value), row, 1);
    for (int k = 0; k < 4; ++k) {
      value("lbl_R" + std::to_string(k + 1) + "_" + c.name, score.rows[size_t(k)].*c.points, row, 2 + k);
      value("lbl_C" + std::to_string(k + 1) + "_" + c.name, score.columns[size_t(k)].*c.points, row, 6 + k);
    }
    value(std::string("lbl_T_") + c.name, sums.*c.points, row, 10, true);
    ++row;
  }
  grid->addWidget(cribbageText("Totals:", true), row, 0);
  for (int k = 0; k < 4; ++k) {
    value("lbl_T_R" + std::to_string(k + 1), score.rows[size_t(k)].total(), row, 2 + k, true);
    value("lbl_T_C" + std::to_string(k + 1), score.columns[size_t(k)].total(), row, 6 + k, true);
  }
  value("lbl_Tot", score.total(), row, 10, true);
  ++row;
  grid->addWidget(cribbageText("Score to win:"), row, 0, 1, 2);
  grid->addWidget(cribbageText("61", true), row, 10, Qt::AlignHCenter);

  btnOK = new QPushButton("OK");
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(btnOK, 0, Qt::AlignHCenter);
}

QLabel* TfrmCribbage_Square::label(const std::string& name) const {
  const auto it = labels_.find(name);
  return it == labels_.end() ? nullptr : it->second;
}

void TfrmCribbage_Square::PlaceForm() {
  adjustSize();
  const platform::ProfileFile preferences = model::PreferencesFile();
  const QPoint stored(preferences.readInteger("Preference", kLeftKey, -1),
                      preferences.readInteger("Preference", kTopKey, -1));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize area = screen != nullptr ? screen->size() : QSize(1024, 768);
  move(fnPlaceCribbageSquareWindow(stored, size(), area));
}

void TfrmCribbage_Square::done(int result) {
  if (!model::DataFolder().empty()) {
    platform::ProfileFile preferences = model::PreferencesFile();
    preferences.writeInteger("Preference", kLeftKey, x());
    preferences.writeInteger("Preference", kTopKey, y());
  }
  QDialog::done(result);
}

void showCribbageSquareWindow(QWidget* owner, const rules::CribbageSquareScore& score) {
  auto window = controls::C_TAdvancedForm::Create<TfrmCribbage_Square>(owner, score);
  window->PlaceForm();
  fnShowModal(*window);
}

}  // namespace ui

namespace ui {

namespace {
std::unique_ptr<CribbagePanelWidgets>& cribbagePanels() {
  static std::unique_ptr<CribbagePanelWidgets> panels;
  return panels;
}
}  // namespace

void installScoringFamilies(TfrmMain& main) {
  engine::fnRegisterFamilyOverlays();
  QWidget* owner = &main;
  engine::setCribbageSquareWindow(
      [owner](const rules::CribbageSquareScore& score) { showCribbageSquareWindow(owner, score); });
  cribbagePanels() = std::make_unique<CribbagePanelWidgets>(main.table());
}

void uninstallScoringFamilies() {
  cribbagePanels().reset();
  engine::setCribbageSquareWindow(nullptr);
  table::clearRedrawOverlays();
}

}  // namespace ui
