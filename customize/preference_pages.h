#pragma once
// The Customize dialog's General, Animations and Sounds pages. Each shows the values it is given
// and hands the player's choices back with collect(); nothing is stored here.
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "customize/display_options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace customize {

// A page whose check boxes stand each for one switch of the options.
class OptionsPage : public QWidget {
 public:
  virtual void collect(DisplayOptions& options) const;

 protected:
  QCheckBox* box(const char* name, const char* caption, bool DisplayOptions::*field, const DisplayOptions& options);

 private:
  std::vector<std::pair<QCheckBox*, bool DisplayOptions::*>> boxes_;
};

class GeneralPage : public OptionsPage {
 public:
  explicit GeneralPage(const DisplayOptions& options);
};

class AnimationsPage : public OptionsPage {
 public:
  explicit AnimationsPage(const DisplayOptions& options);
  void collect(DisplayOptions& options) const override;
  // "Preview" of the winning animation: the dialog plays it with the page's choice.
  std::function<void()> onWinningPreview;

  QSlider* speed() const { return speed_; }
  QComboBox* winningAnimation() const { return winning_; }
  QSpinBox* winningTime() const { return time_; }

 private:
  void showPreview(const char* page);
  void winningChanged();
  QSlider* speed_ = nullptr;
  QStackedWidget* preview_ = nullptr;
  QLabel* shadowPicture_ = nullptr;
  QLabel* irregularPicture_ = nullptr;
  QLabel* animatedText_ = nullptr;
  QComboBox* winning_ = nullptr;
  QSpinBox* time_ = nullptr;
  QPushButton* winningPreview_ = nullptr;
};

class SoundsPage : public OptionsPage {
 public:
  explicit SoundsPage(const DisplayOptions& options);
  void collect(DisplayOptions& options) const override;

  QTreeWidget* events() const { return tree_; }
  // The event's leaf by its number (1..19).
  QTreeWidgetItem* leaf(int number) const;
  bool eventOn(const QTreeWidgetItem* leaf) const;
  void setEventOn(QTreeWidgetItem* leaf, bool on);

 private:
  void masterSwitched(bool off);
  void updateButtons();
  QCheckBox* off_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QPushButton* disable_ = nullptr;
  QPushButton* enable_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* stop_ = nullptr;
};

}  // namespace customize
