// solver_bench: the speed of the solver (kavelund-play solve) on FreeCell and Klondike: tables
// searched per second and the median time to a win over the first deals. It runs beside the
// stage folder's game data.
//   solver_bench [--benchmark_filter=...]   (KAVELUND_SOLVER_DEALS: deals per game, 8 unless set)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/headless.h"
#include "engine/solver.h"
#include "model/data_folder.h"
#include "model/game_catalogue.h"

namespace {

int deals() {
  const char* text = std::getenv("KAVELUND_SOLVER_DEALS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 8;
}

// Solves deals 1 .. n of the game once per iteration; the counters are the tables searched per
// second of search, the deals won, and the median seconds to a win.
void solveDeals(benchmark::State& state, int gameId) {
  engine::HeadlessSession session;
  QTemporaryDir scratch;
  model::setDataFolder(scratch.path().toStdString());
  if (!model::fnLoadGameCatalogue()) {
    state.SkipWithError("the game data file is not beside the benchmark");
    return;
  }
  engine::SolveLimits limits;
  limits.maxStates = 20000;
  limits.seconds = 60;
  long states = 0;
  double seconds = 0;
  int won = 0, played = 0;
  std::vector<double> toWin;
  for (auto _ : state) {
    for (int k = 1; k <= deals(); ++k) {
      state.PauseTiming();
      engine::startHeadlessGame(gameId, std::to_string(k));
      state.ResumeTiming();
      const engine::SolveResult result = engine::fnSolveGame(limits);
      states += result.states;
      seconds += result.seconds;
      ++played;
      if (result.won()) {
        ++won;
        toWin.push_back(result.seconds);
      }
    }
  }
  std::sort(toWin.begin(), toWin.end());
  state.counters["states_per_s"] = seconds > 0 ? static_cast<double>(states) / seconds : 0;
  state.counters["won"] = won;
  state.counters["played"] = played;
  state.counters["median_s_to_win"] = toWin.empty() ? 0 : toWin[toWin.size() / 2];
}

void BM_SolveFreeCell(benchmark::State& state) { solveDeals(state, 2); }
void BM_SolveKlondike(benchmark::State& state) { solveDeals(state, 0); }
BENCHMARK(BM_SolveFreeCell)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SolveKlondike)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
