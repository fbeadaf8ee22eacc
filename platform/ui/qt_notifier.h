#pragma once
// The Notifier of the running program: modal Qt message boxes.
#include <QPointer>
#include <QWidget>

#include "platform/core/notifier.h"

namespace platform {

class QtNotifier final : public Notifier {
 public:
  // Boxes are owned by `parent` (the main window once it exists).
  void setParent(QWidget* parent) { parent_ = parent; }

  void information(std::string_view text) override;
  void error(std::string_view caption, std::string_view text) override;
  void plain(std::string_view text) override;
  bool askYesNo(std::string_view text) override;
  AdviceAnswer advice(const AdviceRequest& request) override;
  void beep() override;
  void setBusy(bool busy) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace platform
