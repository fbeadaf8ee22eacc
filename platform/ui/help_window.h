#pragma once
// The program's help viewer: HTML pages from the help folder shown in the program's own help
// windows (one per window name, kept for the run), and the rules window of a customized game.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "platform/core/help_viewer.h"

class QDialog;
class QTextBrowser;

namespace platform {

class QtHelpViewer final : public HelpViewer {
 public:
  // Pages are read from `helpFolder` (with a trailing "/"); empty: the program folder + "help/".
  explicit QtHelpViewer(std::string helpFolder = {});
  ~QtHelpViewer() override;

  void showTopic(std::string_view window, int topic) override;
  void showCustomRules(const CustomRulesPage& page) override;

  // The page file of a topic.
  std::string pagePath(int topic) const;
  // The browser of a help window once it has been shown; nullptr before.
  QTextBrowser* browser(std::string_view window) const;

 private:
  std::string helpFolder_;
  std::map<std::string, QPointer<QWidget>, std::less<>> windows_;
};

// Where a help window of `size` opens on `screen`: beside `anchor` (the window it was asked from),
// on its right, else on its left; where neither side has room, against the screen's right edge
// with its top at `clearTop` (below the anchor's menu bar and toolbar), shortened to fit.
QRect fnPlaceHelpWindow(const QRect& anchor, int clearTop, QSize size, const QRect& screen);

// The customized game's rules window; its "&Rules" button opens `page.baseTopic` in the rules
// help window of `viewer`, "OK" closes it. The labels carry the object names lblGameFrom,
// lblGameFrom2, lblName1, lblName2 and pnlCardShuffeled1/2, pnlRedeals1/2, pnlTableauFirstCard1/2.
std::unique_ptr<QDialog> makeCustomRulesDialog(const CustomRulesPage& page, HelpViewer& viewer,
                                               QWidget* parent = nullptr);

}  // namespace platform
