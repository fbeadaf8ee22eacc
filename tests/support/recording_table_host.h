#pragma once
// A TableHost for tests: window and screen metrics set by the test, every command change recorded
// as a line of text ("autoplay 1", "menu SuggestMove 0", "update").
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "table/table_host.h"

namespace testsupport {

class RecordingTableHost : public table::TableHost {
 public:
  int screenW = 1024, screenH = 768, colours = 16777216;
  int formH = 768, clientW = 1024, clientH = 768;
  bool scrollBar = false;
  int scrollBarW = 0, scrollPosition = 0;
  bool statusBar = false;
  int statusTop = 0, statusH = 0;
  int toolBar = 0;
  std::vector<std::string> calls;

  // A window with no frame, bars or scroll bar filling a screen of the given size.
  void fillScreen(int width, int height) {
    screenW = clientW = width;
    screenH = formH = clientH = height;
  }

  int screenWidth() const override { return screenW; }
  int screenHeight() const override { return screenH; }
  int deviceColors() const override { return colours; }
  int formHeight() const override { return formH; }
  int clientWidth() const override { return clientW; }
  int clientHeight() const override { return clientH; }
  bool scrollBarVisible() const override { return scrollBar; }
  int scrollBarWidth() const override { return scrollBarW; }
  int scrollBarPosition() const override { return scrollPosition; }
  bool statusBarVisible() const override { return statusBar; }
  int statusBarTop() const override { return statusTop; }
  int statusBarHeight() const override { return statusH; }
  int toolBarBottom() const override { return toolBar; }

  void enableAutoplayCommand(bool enabled) override { record("autoplay", enabled); }
  void enableSaveCommand(bool enabled) override { record("save", enabled); }
  void enableUndoRedoCommands(bool enabled) override { record("undoredo", enabled); }
  void setMenuItemEnabled(table::MenuItem item, bool enabled) override {
    static const char* const kNames[] = {"SuggestMove", "Demo", "Bookmark", "HoldAndExit", "Customize"};
    record(std::string("menu ") + kNames[static_cast<int>(item)], enabled);
  }
  void updateMainWindows() override { calls.push_back("update"); }
  void scrollToTop() override { calls.push_back("scrollToTop"); }
  void updateScrollBar() override { calls.push_back("updateScrollBar"); }
  void placeCribbagePanels(const table::CribbagePanels& p) override {
    cribbage = p;
    calls.push_back("cribbage");
  }
  void runWithSavedAppMessage(const std::function<void()>& action) override {
    calls.push_back("savedAppMessage");
    action();
    calls.push_back("appMessageBack");
  }
  int journalCodeCount(int journal, int code) const override {
    const auto found = journalCodes.find({journal, code});
    return found == journalCodes.end() ? 0 : found->second;
  }
  void updateScore() override { calls.push_back("updateScore"); }

  table::CribbagePanels cribbage;
  std::map<std::pair<int, int>, int> journalCodes;  // (journal, code) -> count

 private:
  void record(const std::string& what, bool enabled) { calls.push_back(what + (enabled ? " 1" : " 0")); }
};

}  // namespace testsupport
