#include <benchmark/benchmark.h>

#include "calc/diagram_pane.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "printing/diagrams/install_diagram_routines.h"
#include "printing/result_diagrams.h"
#include "started_program.h"

// Both duration-diagram panes of the result window redrawn after the office run, for each built
// diagram kind (1 power, -1 building temperature by user day, -2 indoor temperature, 0 climate
// temperature, 4 flow, -3 natural ventilation): must stay well under 100 ms.
static void BM_ResultDiagramPanes(benchmark::State& state) {
  qn7::bench::StartedProgram office("Kontor.QN7");
  if (!office.loaded()) {
    state.SkipWithError("the type building was not read");
    return;
  }
  qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
  qn7::ScriptedMessageBoxes boxes;
  qn7::InstallDiagramRoutines();
  qn7::RecordingCanvas panes[2] = {qn7::RecordingCanvas(12000, 9000), qn7::RecordingCanvas(12000, 9000)};
  qn7::diagramPaneSurfaces().ResultPane = [&](qn7::Integer pane) -> qn7::Canvas* {
    return pane == 1 || pane == 2 ? &panes[pane - 1] : nullptr;
  };
  qn7::appState().DiagramType = static_cast<qn7::Integer>(state.range(0));
  for (auto _ : state) {
    for (qn7::RecordingCanvas& p : panes) p.Cls();
    qn7::DrawResultDiagrams();
    benchmark::DoNotOptimize(panes[1].Ops().size());
  }
  if (boxes.MsgBoxCount() != 0) state.SkipWithError(boxes.Records()[0].prompt.c_str());
  qn7::diagramPaneSurfaces() = qn7::DiagramPaneSurfaces{};
}
BENCHMARK(BM_ResultDiagramPanes)->Arg(1)->Arg(-1)->Arg(-2)->Arg(0)->Arg(4)->Arg(-3)->Unit(benchmark::kMicrosecond);
