#include "ui/records/chart_kit.h"

#include <QFrame>
#include <memory>

#include "platform/ui/program_module.h"

namespace ui {
namespace {

// Without the module: empty frames in the charts' places.
class NoChartKit final : public ChartKit {
 public:
  QWidget* makeBarChart(QWidget* parent, bool) override { return frame(parent); }
  void setBars(QWidget&, const std::vector<double>&, const std::vector<unsigned>&,
               const std::vector<QString>&) override {}
  std::vector<double> barValues(const QWidget&) const override { return {}; }
  QWidget* makeLineChart(QWidget* parent) override { return frame(parent); }
  void setLine(QWidget&, const std::vector<ProgressionPoint>&) override {}
  std::vector<double> lineValues(const QWidget&) const override { return {}; }
  void showHorizontal(QWidget&, double, double) override {}
  void zoom(QWidget&, double) override {}

 private:
  static QWidget* frame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setToolTip("The charts cannot be shown: kavelund-charts.so is missing. Please install the program again.");
    return frame;
  }
};

ChartKit*& chosenKit() {
  static ChartKit* kit = nullptr;
  return kit;
}

}  // namespace

ChartKit& chartKit() {
  if (ChartKit* kit = chosenKit()) return *kit;
  static const std::unique_ptr<ChartKit> loaded = [] {
    using Make = ChartKit* (*)();
    if (const auto make = reinterpret_cast<Make>(platform::resolveProgramModule("kavelund-charts.so", kChartModuleEntry)))
      return std::unique_ptr<ChartKit>(make());
    return std::unique_ptr<ChartKit>(std::make_unique<NoChartKit>());
  }();
  return *loaded;
}

void setChartKit(ChartKit* kit) { chosenKit() = kit; }

}  // namespace ui
