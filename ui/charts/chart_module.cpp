// The charts module: Qt Charts and the OpenGL libraries it brings in are loaded only when the
// program asks for this module, the first time a record window makes a chart (ui/records/chart_kit.h).
#include <QtGlobal>

#include "ui/charts/qt_chart_kit.h"

extern "C" Q_DECL_EXPORT ui::ChartKit* kavelundMakeChartKit() { return new ui::QtChartKit; }
