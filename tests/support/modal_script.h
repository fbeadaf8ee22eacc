#pragma once
// Answers the program's modal dialogs from a script: each dialog shown takes the next step, which
// drives it (and may open further dialogs, answered by the steps after it) and returns its result.
#include <gtest/gtest.h>

#include <QDialog>
#include <deque>
#include <functional>

#include "ui/modal.h"

namespace testsupport {

class ModalScript {
 public:
  using Step = std::function<int(QDialog&)>;
  // The dialog must be of type D; the step gets it as that type.
  template <typename D>
  void then(std::function<int(D&)> step) {
    steps_.push_back([step](QDialog& dialog) {
      auto* typed = qobject_cast<D*>(&dialog);
      if (!typed) {
        ADD_FAILURE() << "another dialog than expected: " << dialog.objectName().toStdString();
        return int(QDialog::Rejected);
      }
      return step(*typed);
    });
  }
  bool done() const { return steps_.empty(); }
  int shown() const { return shown_; }

 private:
  int answer(QDialog& dialog) {
    ++shown_;
    if (steps_.empty()) {
      ADD_FAILURE() << "a dialog the script did not expect: " << dialog.objectName().toStdString();
      return QDialog::Rejected;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    return step(dialog);
  }
  std::deque<Step> steps_;
  int shown_ = 0;
  ui::ScopedModalAnswer scope_{[this](QDialog& dialog) { return answer(dialog); }};
};

}  // namespace testsupport
