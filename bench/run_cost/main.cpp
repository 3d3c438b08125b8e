// qn7_run_cost: whole runs of one type building, as the program runs them after an edit, for
// the cost of one run. The building is opened as a user opens it from the start panel (a standard
// site), or with "file" as the file stands. Before the measured runs one run prepares what a first
// run prepares once; with "first" the first run after opening is measured instead. It prints the
// best wall time of the measured runs; under callgrind, run_cost.sh collects only inside
// MeasuredRuns and reads the instruction count, which is the same on every machine.
//
//   qn7_run_cost <building> [runs] [two-zones] [first] [file] [solar-cells] [collector]
//                                     (default 1 run; two-zones: the building with a second zone
//                                     at half the loads; solar-cells: with 50 m2 of cells facing
//                                     south; collector: with the catalogue's flat solar collector
//                                     before its own units)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/program.h"
#include "calc/run_driver.h"
#include "model/supply/heat_supply.h"
#include "started_program.h"
#include "platform/message_box.h"
#include "support/isolated_user_folders.h"
#include "support/solar_cell_unit.h"
#include "support/start_panel_project.h"
#include "support/supply_units.h"
#include "support/two_zone_project.h"

namespace qn7::bench {

// Collected by callgrind (--toggle-collect), so it must stay a function of its own.
[[gnu::noinline]] double MeasuredRuns(int runs) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace qn7::bench

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: qn7_run_cost <building> [runs] [two-zones] [first] [file] [solar-cells] [collector]\n");
    return 2;
  }
  bool twoZones = false, first = false, asFile = false, cells = false, collector = false;
  for (int k = 3; k < argc; ++k) {
    const std::string_view a = argv[k];
    twoZones = twoZones || a == "two-zones";
    first = first || a == "first";
    asFile = asFile || a == "file";
    cells = cells || a == "solar-cells";
    collector = collector || a == "collector";
  }
  // There is one first run after opening.
  const int runs = first ? 1 : argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  qn7::test::IsolatedUserFolders folders;
  folders.Create();
  qn7::StartMainProgram();
  int rc = 0;
  {
    qn7::bench::StartedProgram program(argv[1], !asFile);
    qn7::ScriptedMessageBoxes boxes;
    if (!program.loaded() || (!asFile && !qn7::test::OpenFromStartPanel(argv[1]))) {
      std::fprintf(stderr, "qn7_run_cost: %s was not opened\n", argv[1]);
      rc = 1;
    } else {
      if (twoZones) qn7::test::SwitchToTwoZones();
      if (cells) {
        qn7::test::AddSouthFacingSolarCells(*qn7::MyPrimEnergy());
        qn7::MyPrimEnergy()->NrOfUnits = qn7::MyPrimEnergy()->UnitNr;
      }
      if (collector) qn7::test::PutCatalogueCollectorFirst(*qn7::MyPrimEnergy());
      if (!first) qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
      const double best = qn7::bench::MeasuredRuns(runs);
      std::printf("%s: best of %d runs %.3f ms\n", argv[1], runs, best);
    }
  }
  qn7::EndMainProgram();
  folders.Remove();
  return rc;
}
