#pragma once
// The advanced options window: Undo, Dialog boxes, Highlights, Autoplay, Statistics and the data
// folder ("Store Folder"). OK hands the values back; a new data folder is moved to at once, and
// the player is told what happened.
#include <QDialog>

#include "customize/advanced_options.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace controls {
class C_TColorComboBox;
}

namespace customize {

class TfrmOptionsAdvanced : public QDialog {
  Q_OBJECT
 public:
  TfrmOptionsAdvanced(const AdvancedOptions& options, QWidget* parent = nullptr);
  const AdvancedOptions& options() const { return options_; }

  QTabWidget* pages() const { return pages_; }
  QButtonGroup* undoGroup() const { return undo_; }
  QCheckBox* statisticsBox() const { return statistics_; }
  QComboBox* markCombo() const { return mark_; }
  controls::C_TColorComboBox* colourCombo() const { return colour_; }
  QButtonGroup* autoplayGroup() const { return autoplay_; }
  QListWidget* autoplayGames() const { return games_; }
  QRadioButton* otherFolder() const { return otherFolder_; }
  QLineEdit* folderEdit() const { return folder_; }

  void accept() override;

 private:
  QTabWidget* pages_ = nullptr;
  QButtonGroup* undo_ = nullptr;
  QCheckBox* confirmQuit_ = nullptr;
  QCheckBox* confirmQuitGame_ = nullptr;
  QCheckBox* confirmHiScores_ = nullptr;
  QCheckBox* tips_ = nullptr;
  QComboBox* mark_ = nullptr;
  controls::C_TColorComboBox* colour_ = nullptr;
  QButtonGroup* autoplay_ = nullptr;
  QListWidget* games_ = nullptr;
  QCheckBox* statistics_ = nullptr;
  QCheckBox* drag_ = nullptr;
  QRadioButton* defaultFolder_ = nullptr;
  QRadioButton* otherFolder_ = nullptr;
  QLineEdit* folder_ = nullptr;
  AdvancedOptions options_;
};

}  // namespace customize
