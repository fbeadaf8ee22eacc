#include "ui/records/overall_correction_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "controls/advanced_form.h"
#include "platform/core/text.h"
#include "records/overall_score.h"

namespace ui {

TfrmStatisOverallChangeData::TfrmStatisOverallChangeData(QWidget* owner, std::string_view player, long long stored,
                                                         long long sum)
    : QDialog(owner) {
  setWindowTitle("Overall Score ");
  auto* layout = new QVBoxLayout(this);
  auto* label1 = new QLabel(
      "A difference has been found between your Overall Score (Total value) and the sum of all the values of each "
      "single game.",
      this);
  label1->setWordWrap(true);
  layout->addWidget(label1);

  auto* grbPlayer = new QGroupBox(platform::fromBytes(" Player: " + std::string(player) + " "), this);
  auto* grid = new QGridLayout(grbPlayer);
  lblOverallScore = new QLabel(QString::number(stored), grbPlayer);
  lblSum = new QLabel(QString::number(sum), grbPlayer);
  lblSum2 = new QLabel(QString::number(sum), grbPlayer);
  grid->addWidget(new QLabel("Previous Overall Score:", grbPlayer), 0, 0);
  grid->addWidget(lblOverallScore, 0, 1, Qt::AlignRight);
  grid->addWidget(new QLabel("Sum of all the values of each single game:", grbPlayer), 1, 0);
  grid->addWidget(lblSum, 1, 1, Qt::AlignRight);
  grid->addWidget(new QLabel("Your Overall Score will be changed to:", grbPlayer), 2, 0);
  grid->addWidget(lblSum2, 2, 1, Qt::AlignRight);
  layout->addWidget(grbPlayer);

  auto* rgbOK = new QGroupBox(" Proceed with the change? ", this);
  auto* choices = new QHBoxLayout(rgbOK);
  rbYes = new QRadioButton("Yes", rgbOK);
  rbNo = new QRadioButton("No", rgbOK);
  rbNo->setChecked(true);
  choices->addWidget(rbYes);
  choices->addWidget(rbNo);
  layout->addWidget(rgbOK);
  connect(rbYes, &QRadioButton::toggled, this, [this] { rgbOKClick(); });

  btnOK = new QPushButton("OK", this);
  btnOK->setEnabled(false);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);
}

void TfrmStatisOverallChangeData::rgbOKClick() { btnOK->setEnabled(rbYes->isChecked()); }

void installOverallCorrectionNotice(QWidget* owner) {
  QPointer<QWidget> guarded(owner);
  records::setOverallCorrectionPrompt([guarded](std::string_view player, long long stored, long long sum) {
    auto dialog = controls::C_TAdvancedForm::Create<TfrmStatisOverallChangeData>(guarded.data(), player, stored, sum);
    dialog->exec();
  });
}

}  // namespace ui
