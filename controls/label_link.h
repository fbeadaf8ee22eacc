#pragma once
// C_TLabel_Link: a label drawn as a link (blue, underlined, the hand pointer). A click emits
// `clicked`; when a link is set, the click also opens it on the desktop.
#include <QLabel>
#include <string>

namespace controls {

class C_TLabel_Link : public QLabel {
  Q_OBJECT

 public:
  explicit C_TLabel_Link(QWidget* parent = nullptr);
  // Kind "HTTP" or "EMAIL" and the text to open; an empty text opens nothing.
  void SetLink(std::string kind, std::string text);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string kind_, link_;
};

}  // namespace controls
