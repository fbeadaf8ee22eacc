#pragma once
// What the play engine needs of the main window, as one seam: the window implements it, tests and
// the headless driver install their own. Every method does nothing by default, so a host fills in
// only what it shows; the engine never reaches a widget any other way.
#include <string>
#include <string_view>

namespace engine {

class EngineHost {
 public:
  virtual ~EngineHost() = default;

  // The caption shows the game's name and number; called after a new game number is drawn.
  virtual void refreshCaption() {}

  // The labels beside the table. The time label is also the store of the playing time, so a host
  // without a window must keep the text it was given.
  virtual void setMovesText(std::string_view /*text*/) {}
  virtual void setScoreText(std::string_view /*text*/) {}
  virtual void setTimeText(std::string_view /*text*/) {}
  virtual std::string timeText() const { return {}; }
};

// The host in use: one that does nothing until the window or a test installs another.
EngineHost& engineHost();
// Installs `host` (not owned); nullptr restores the do-nothing host.
void setEngineHost(EngineHost* host);

// Installs a host for the lifetime of the object and puts the previous one back.
class ScopedEngineHost {
 public:
  explicit ScopedEngineHost(EngineHost& host) : previous_(&engineHost()) { setEngineHost(&host); }
  ~ScopedEngineHost() { setEngineHost(previous_); }
  ScopedEngineHost(const ScopedEngineHost&) = delete;
  ScopedEngineHost& operator=(const ScopedEngineHost&) = delete;

 private:
  EngineHost* previous_;
};

}  // namespace engine
