#pragma once
// The close of a user day's energy balance after its class loop (AfterClassLoop in
// balance_steps.h): means of the run sums, the heat supply's sums and whether it covered the
// demand, the heat-production diagram, the summing passes of the result sets, the free gains, the
// heat supply's energies kept for user day 2 and the units' tariffs.
#include <functional>

#include "calc/balance_steps.h"

namespace qn7 {

class Canvas;
class FormAccess;

// What the balance uses of the windows; the window layer installs the entries. An empty entry, or
// one that gives nullptr, leaves that window out.
struct BalanceWindowLinks {
  // The result window and its picture box DrawHP for the heat-production diagram; the window is
  // made first when it is not open.
  std::function<FormAccess*()> ResultWindow;
  std::function<Canvas*()> HeatDiagramPicture;
  // The measures-analysis window, made first when it is not open.
  std::function<FormAccess*()> AnalysisWindow;
};
BalanceWindowLinks& balanceWindowLinks();

// The highest stacked day-part-1 heat of a class in use and the highest load ratio of a unit,
// over the first 25 units of the supply, into w.HeatProdPeak and w.LoadRatioPeak.
void FindHeatProductionPeaks(BalanceWork& w);

// After user day 1: the heat supply's energies and the units' day-part-1 heat of every class in
// use, for user day 2 to start from.
void KeepUserDayOneHeat(const Primärenergi& supply);

}  // namespace qn7
