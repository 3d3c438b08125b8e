#include <benchmark/benchmark.h>

#include "calc/run_driver.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "platform/chart_control.h"
#include "platform/message_box.h"
#include "results/output/bar_charts.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_refresh.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "started_program.h"

// The whole refresh of the result window after a run, in each view (1 energy bars, 2 power bars,
// 3 duration diagrams, 6 energy supply) with several stored bars: must stay well under 100 ms.
static void BM_ResultWindowRefresh(benchmark::State& state) {
  // The office type building read and run once, as the window finds it after the first run.
  qn7::bench::StartedProgram office("Kontor.QN7");
  if (!office.loaded()) {
    state.SkipWithError("the type building was not read");
    return;
  }
  qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
  qn7::ScriptedMessageBoxes boxes;
  qn7::MapFormLayout res("Res");
  qn7::res::AddResultWindowControls(res);
  // The bar charts are drawn too, on the recording chart of the fake window.
  qn7::InstallResultChartLinks();
  qn7::popt().Precentation_Mode_G = state.range(0);
  qn7::popt().Precentation_Mode_D = state.range(0) == 3 ? 3 : 1;
  qn7::popt().StaplesPropNrOfCol = 4;
  for (auto _ : state) {
    qn7::SetDataTo_Screen_Click(res);
    benchmark::DoNotOptimize(res.Caption({"Restot_E", 3}));
  }
  if (boxes.MsgBoxCount() != 0) state.SkipWithError(boxes.Records()[0].prompt.c_str());
  if (state.range(0) <= 2 && qn7::ChartOf(res, "ChartEP").ChartData().Rows() < 2) state.SkipWithError("no bar chart drawn");
}
BENCHMARK(BM_ResultWindowRefresh)->Arg(1)->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);
