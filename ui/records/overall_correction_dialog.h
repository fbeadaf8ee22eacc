#pragma once
// The one-time notice shown when a player's stored overall score differs from the sum of the best
// scores of their games (a file of an older version): it shows the stored score and the sum the
// score becomes. The totals are recomputed whatever the answer; the player only confirms reading.
#include <QDialog>
#include <string_view>

class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {

class TfrmStatisOverallChangeData : public QDialog {
  Q_OBJECT
 public:
  TfrmStatisOverallChangeData(QWidget* owner, std::string_view player, long long stored, long long sum);

  QLabel* lblOverallScore = nullptr;
  QLabel* lblSum = nullptr;
  QLabel* lblSum2 = nullptr;
  QRadioButton* rbYes = nullptr;
  QRadioButton* rbNo = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  void rgbOKClick();
};

// Makes the records show the notice over the main window when they find such a file.
void installOverallCorrectionNotice(QWidget* owner);

}  // namespace ui
