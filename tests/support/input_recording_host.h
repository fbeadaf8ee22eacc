#pragma once
// An EngineHost for tests of the table's input cycle: every window and drawing call is recorded as
// a line of text ("popup 5,6", "scroll 40", "flight 27 10,20 -> 30,40"), and the window facts the
// engine reads (Autoplay, scroll bar) are set by the test.
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_host.h"

namespace testsupport {

class InputRecordingHost : public engine::EngineHost {
 public:
  std::vector<std::string> calls;
  bool autoplay = false;
  int largeChange = 0, scrollMaximum = 0;

  void popupTableMenu(int x, int y) override { record("popup " + point(x, y)); }
  void showPileInfo(bool, int, int) override {}
  void showStockUp() override { record("stockUp"); }
  bool autoplayCommandEnabled() const override { return autoplay; }
  bool autoplayOn() const override { return autoplay; }
  int scrollBarLargeChange() const override { return largeChange; }
  int scrollBarMaximum() const override { return scrollMaximum; }
  void scrollTable(int position) override { record("scroll " + std::to_string(position)); }
  void setDragCursor(int cursor) override {
    if (cursor != 0) record("cursor " + std::to_string(cursor));
  }
  void drawDragImage(int card, bool run) override { record("dragImage " + std::to_string(card) + (run ? " run" : "")); }
  void redrawWithoutCard(int card, bool single) override {
    record("without " + std::to_string(card) + (single ? "" : " run"));
  }
  void moveDragImage(int x, int y, bool, bool) override { record("image " + point(x, y)); }
  void animateCardFlight(int card, int fromX, int fromY, int toX, int toY) override {
    record("flight " + std::to_string(card) + " " + point(fromX, fromY) + " -> " + point(toX, toY));
  }
  void redrawPile(int group, int index) override {
    static const char* const kWords[] = {"Stock", "Dest", "Fila", "Appogg"};
    record("redraw " + std::string(kWords[group]) + std::to_string(index + 1));
  }
  void showCard(int card, int left, int top) override {
    record("peek " + std::to_string(card) + " " + point(left, top));
  }
  void restorePeek(int left, int top) override { record("unpeek " + point(left, top)); }
  void drawFamily23Counter(std::string_view text) override { record("counter " + std::string(text)); }
  void invertCardRect(int left, int top, int, int) override { record("mark " + point(left, top)); }

  // The recorded calls that start with `prefix`.
  std::vector<std::string> callsStartingWith(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      if (call.starts_with(prefix)) found.push_back(call);
    return found;
  }

 private:
  static std::string point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  void record(std::string text) { calls.push_back(std::move(text)); }
};

}  // namespace testsupport
