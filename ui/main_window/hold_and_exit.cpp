#include "ui/main_window/hold_and_exit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/startup.h"
#include "platform/core/text.h"

namespace ui {

TfrmHoldAndExit::TfrmHoldAndExit(QWidget* owner) : QDialog(owner) {
  setObjectName("frmHoldAndExit");
  setWindowTitle(platform::fromBytes(model::kProgramTitle));
  setMinimumSize(393, 166);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("The current game is unfinished.", this));
  layout->addWidget(new QLabel("Do you want to exit or \"hold\" this game to play it later?", this));
  auto* note = new QLabel("Note", this);
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  layout->addWidget(note);
  layout->addWidget(new QLabel("If you \"hold\" the current game you can exit without affecting statistics.", this));
  auto* buttons = new QHBoxLayout;
  auto addButton = [&](const char* name, const char* caption, Choice choice) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, choice] {
      choice_ = choice;
      choice == Choice::Cancel ? reject() : accept();
    });
    buttons->addWidget(button);
    return button;
  };
  addButton("btnSave", " &Hold the game and exit", Choice::Hold)->setDefault(true);
  addButton("btnOK", "&Exit and post a loss", Choice::Exit);
  addButton("btnCancel", "Cancel", Choice::Cancel);
  layout->addLayout(buttons);
}

}  // namespace ui
