#include "ui/main_window/winning_animations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "model/game_model.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace ui {
namespace {

constexpr int kRowPauseMs = 700;
constexpr int kRowStep = 35;
constexpr int kCircleRadius = 150;
constexpr int kCirclePoints = 300;

// One running animation: the area, the pacing and the deadline on a 64-bit clock (a tick count
// that wraps would end it at once or never).
class Run {
 public:
  Run(const AnimationArea& area, int seconds, int speed)
      : a(area), speed_(std::max(speed, 0)), d(std::max(speed, 0) / 2) {
    end_ = nowMs() + int64_t{std::max(seconds, 0)} * 1000;
  }
  static int64_t nowMs() { return platform::clock().microseconds() / 1000; }
  bool running() const { return model::fnGetFlag(model::Flag::InterruptibleRuns) != 0; }
  bool timeLeft() const { return running() && nowMs() < end_; }
  // A random face-up card, never the 52nd.
  static int randomCard() { return platform::random(51) + 1; }
  void draw(int card, int x, int y) {
    if (a.drawCard) a.drawCard(card, x, y);
  }
  // A pause of `ms`; at least a millisecond passes, so that a speed of 0 still reaches the end.
  static void wait(int ms) { platform::clock().busyWait(std::max(ms, 1)); }
  static void messages() { platform::clock().processMessages(); }
  // The pause between rows, ended early by a cleared flag.
  void rowPause() {
    for (int waited = 0; waited < kRowPauseMs && running(); waited += 50) {
      platform::clock().busyWait(50);
      messages();
    }
  }

  const AnimationArea& a;
  int speed_;
  int d;

 private:
  int64_t end_ = 0;
};

void openOrder(Run& run) {
  const AnimationArea& a = run.a;
  int counter = 0;
  do {
    const int y = platform::random(std::max(a.height + a.cardHeight / 2, 1)) - a.cardHeight / 2;
    const int x = platform::random(std::max(a.width + a.cardWidth / 2, 1)) - a.cardWidth / 2;
    run.draw(Run::randomCard(), x, y);
    if (++counter % 5 == 0) {
      Run::wait(run.d);
      Run::messages();
      counter = 0;
    }
  } while (run.timeLeft());
}

// "Left to right" (across) and "Up to down" (down): rows of cards, each row shifted by its parity.
void rows(Run& run, bool across) {
  const AnimationArea& a = run.a;
  const int w = a.cardWidth, h = a.cardHeight;
  int x = across ? -20 : -10, y = a.top, r = 0, s = 0, counter = 0;
  do {
    run.draw(Run::randomCard(), x, y);
    ++counter;
    if (!across && counter % 2 == 0) Run::wait(run.d);
    if (counter % 5 == 0) {
      if (across) Run::wait(run.d);
      Run::messages();
      counter = 0;
    }
    if (across) {
      x += static_cast<int>(w / 5.8);
      if (x >= a.width) {
        ++r;
        x = r % 2 == 0 ? -(w / 4) : -(w / 3);
        run.rowPause();
        y += kRowStep;
        if (y + h >= a.height) {
          x = r % 2 == 0 ? -(w / 4) : -(w / 3);
          s += kRowStep;
          y = s;
          if (s >= a.height) s = a.top + kRowStep;
        }
      }
    } else {
      y += static_cast<int>(h / 5.3);
      if (y >= a.height) {
        ++r;
        y = r % 2 == 0 ? -(h / 4) : -(h / 3);
        run.rowPause();
        x += static_cast<int>(w / 1.5);
        if (x >= a.width) {
          y = r % 2 == 0 ? -(h / 4) : -(h / 3);
          s += kRowStep;
          x = s;
          if (s >= a.width) s = kRowStep;
        }
      }
    }
  } while (run.timeLeft());
}

void lines(Run& run) {
  const AnimationArea& a = run.a;
  const int w = a.cardWidth, h = a.cardHeight;
  int x = platform::random(std::max(a.width - w, 1)), y = a.top;
  int dx = 1, dy = 1, counter = 0;
  do {
    const int step = platform::random(8) + 4;
    dx = dx < 0 ? -step : step;
    dy = dy < 0 ? -step : step;
    const int card = Run::randomCard();
    if (x + dx <= 0 || x + dx + w >= a.width) dx = -dx;
    if (y + dy <= a.top || y + dy + h >= a.bottom) dy = -dy;
    do {
      run.draw(card, x, y);
      x += dx;
      y += dy;
      ++counter;
      if (counter % 2 == 0) Run::wait(run.speed_);
      Run::wait(5);
      if (counter % 4 == 0) {
        Run::messages();
        counter = 0;
      }
      if (!run.running()) return;
    } while (x > 0 && x + w < a.width && y > a.top && y + h < a.bottom);
  } while (run.timeLeft());
}

void circles(Run& run) {
  const AnimationArea& a = run.a;
  std::vector<int> xs, ys;
  fnCirclePath(kCircleRadius, kCirclePoints - 1, xs, ys);
  do {
    int cy = platform::random(std::max(a.height, 1));
    if (cy > a.height - kCircleRadius) cy = a.height - kCircleRadius - cy;
    int cx = platform::random(std::max(a.width, 1));
    if (cx > a.width - kCircleRadius) cx = a.width - kCircleRadius - cx;
    const int card = Run::randomCard();
    for (size_t i = 0; i < xs.size(); ++i) {
      const int px = cx + xs[i], py = cy + ys[i];
      if (px + a.cardWidth > 0 && px < a.width && py + a.cardHeight > 0 && py < a.height) run.draw(card, px, py);
      if ((i + 1) % 4 == 0) {
        Run::wait(run.d);
        Run::messages();
      }
      if (!run.running()) return;
    }
  } while (run.timeLeft());
}

// The fall and the four bounces of a festoon card: vertical speed and drawings per segment.
constexpr std::array<int, 10> kFallCounts = {0, 3, 5, 7, 9, 11, 13, 15, 17, 100};
constexpr std::array<int, 10> kFallSteps = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19};

std::vector<int> bounceSpeeds() {
  std::vector<int> speeds;
  for (int top : {19, 15, 11, 7}) {
    for (int v = -top; v <= -1; v += 2) speeds.push_back(v);
    speeds.push_back(0);
    speeds.push_back(0);
    for (int v = 1; v <= top; v += 2) speeds.push_back(v);
  }
  speeds.push_back(0);
  return speeds;
}

std::vector<int> bounceFrames(int n) {
  return {0,     0,     n,     n + 1, n + 2, n + 3, n + 2, n + 1, n, n - 1, n - 2, n - 2, n - 1, n, n + 1, n + 2, n + 3,
          n + 2, n + 1, n,     0,     0,     1,     3,     4,     5, 5,     4,     3,     1,     0, 0, 1,     3,     4,
          5,     4,     4,     3,     1,     0,     1,     3,     4, 3,     1,     0,     0,     1, 3, 4,     3,     1,
          0,     0,     1,     3,     4,     3,     0,     1,     3, 4,     3,     1,     1000};
}

void festoons(Run& run) {
  const AnimationArea& a = run.a;
  const int w = a.cardWidth, h = a.cardHeight;
  const std::vector<int> speeds = bounceSpeeds();
  do {
    int x = std::min(platform::random(std::max(a.width, 1)), a.width - w);
    int y = platform::random(40) + a.top - 50;
    const int dx = (platform::random(10) + 1) % 2 == 1 ? -(platform::random(5) + 2) : platform::random(5) + 2;
    const int card = Run::randomCard();
    // Draws `times` frames moving by (dx, dy); false when the card is done or the flag cleared.
    auto segment = [&](int times, int dy, bool falling) {
      for (int k = 0; k < times; ++k) {
        run.draw(card, x, y);
        x += dx;
        y += dy;
        if (k % 4 == 0) {
          Run::wait(run.d);
          Run::messages();
        }
        if (!run.running()) return false;
        if (falling && y + h >= a.bottom) return false;
        if (!falling && (x > a.width || x < -w)) return false;
      }
      return true;
    };
    for (size_t k = 0; k < kFallCounts.size(); ++k)
      if (!segment(kFallCounts[k] + 1, kFallSteps[k], true)) break;
    if (!run.timeLeft()) return;
    const std::vector<int> frames = bounceFrames((platform::random(10) + 1) % 2 == 1 ? 2 : 3);
    for (size_t k = 0; k < speeds.size() && k < frames.size(); ++k)
      if (!segment(frames[k] + 1, speeds[k], false)) break;
  } while (run.timeLeft());
}

}  // namespace

const std::vector<std::string>& winningAnimationNames() {
  static const std::vector<std::string> names = {"Festoons", "Circles", "Lines", "Open order", "Left to right",
                                                 "Up to down"};
  return names;
}

void fnCirclePath(int radius, int last, std::vector<int>& xs, std::vector<int>& ys) {
  // The edge of a filled circle row by row: the right edge going down, the left edge going up.
  std::vector<std::pair<int, int>> edge;
  const double r = radius - 0.5;
  for (int row = 0; row < 2 * radius; ++row) {
    const double dy = row + 0.5 - radius;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    edge.emplace_back(radius + static_cast<int>(half), row);
  }
  for (int row = 2 * radius - 1; row >= 0; --row) {
    const double dy = row + 0.5 - radius;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    edge.emplace_back(radius - 1 - static_cast<int>(half), row);
  }
  xs.clear();
  ys.clear();
  for (size_t i = 0; i < edge.size() && static_cast<int>(xs.size()) <= last; i += 4) {
    xs.push_back(edge[i].first);
    ys.push_back(edge[i].second);
  }
}

std::string fnPlayWinningAnimation(const AnimationArea& area, std::string name, int seconds, int speed) {
  const std::vector<std::string>& names = winningAnimationNames();
  if (name == kRandomAnimation) name = names[static_cast<size_t>(platform::random(static_cast<int>(names.size())))];
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    model::fnSetFlag(model::Flag::InterruptibleRuns, 0);
    return {};
  }
  model::fnSetFlag(model::Flag::InterruptibleRuns, 1);
  Run run(area, seconds, speed);
  if (name == "Open order") openOrder(run);
  else if (name == "Left to right") rows(run, true);
  else if (name == "Up to down") rows(run, false);
  else if (name == "Lines") lines(run);
  else if (name == "Circles") circles(run);
  else festoons(run);
  model::fnSetFlag(model::Flag::InterruptibleRuns, 0);
  return name;
}

}  // namespace ui
