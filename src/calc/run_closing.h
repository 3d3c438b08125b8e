#pragma once
// The closing of a run after its last user day: the summed result of the week, the sums per
// component, month, balance row and facade; in the full ending also the result summary, the
// waste hot water, the combined heat supply, the regulation figure and the primary energy.
#include <functional>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class Primärenergi;

// The regulation check's figures of a run (BBR24's SpecifikEnergi, Version and
// SpecifikEnergi_Krav).
struct RegulationCheckFigures {
  Variant SpecifikEnergi;
  Single Version = 0.0f;
  Variant SpecifikEnergi_Krav;
};

// endingMode 1 is the short ending (sums only); any other value the full ending. Errors of the
// steps reach the caller, with Ps_RunStep naming the last phase begun or finished.
void CloseRun(Integer endingMode, Primärenergi* heatSupply);

// What the closing needs of the parts above the calculation; each does nothing while empty.
struct RunClosingLinks {
  // The chosen regulation version's calculation of the finished run (BBR24.Calc).
  std::function<void()> RegulationCalc;
  // The figures of that calculation for the year result. While empty the year result's
  // regulation component is not written (the run's summing has left it at 0).
  std::function<RegulationCheckFigures()> RegulationFigures;
  // The report generator's notice that a run ended (its state ReportGenerate.Star 1 becomes 2);
  // the run driver's error handler gives it too.
  std::function<void()> ReportRunEnded;
  // Redraws the air-flow profile window (HVAC_ShowAirFlow.Form_Load), making it when it does not
  // exist yet, without showing it.
  std::function<void()> ReloadAirFlowWindow;
};
RunClosingLinks& runClosingLinks();

}  // namespace qn7
