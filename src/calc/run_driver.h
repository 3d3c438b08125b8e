#pragma once
// The whole calculation run of the current project: its start (backups, presets, horizons,
// the second user day), per user day one or two outer passes of preparation, each with one or
// two inner passes of flows, pre-temperature, system step and energy balance, then window
// airing and the averaging of the day; last the closing of the run.
#include <functional>
#include <string>

#include "runtime/date.h"
#include "runtime/types.h"
#include "runtime/variant.h"
#include "model/supply/heat_supply.h"

namespace qn7 {

class HorizonWindow;

// One whole calculation of the current project, filling the result model. The first two
// arguments and `aggregate` are accepted and not used; `show` recalculates the solar gains of
// all facades and windows; `heatSupply` is handed to the energy balance; `last` is the ending
// mode: 1 the short ending (result sums only), any other value the full ending. A run asked
// for while a run is under way (in one of its pauses for window events) is refused.
void D____M_A_I_N(const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                  Integer aggregate, Integer last);

// Tests and batch callers may take the place of the run; the real run goes when it is empty.
using RunDriverHook =
    std::function<void(const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                       Integer aggregate, Integer last)>;
RunDriverHook& runDriverHook();

// What the run uses of the windows above the calculation; an empty entry does nothing.
struct RunDriverLinks {
  // The result window's refresh timer: off at the start of a run, on at its end.
  std::function<void(bool enabled)> SetCalcTimer;
  // The result window's calculation bar for the runs since its last refresh.
  std::function<void(Integer runCount)> ShowRunCount;
  // The result window's regulation display (Res.BBR_Calc).
  std::function<void()> BBR_Calc;
  // The small horizon progress window, shown not modal with the label; nullptr while no window
  // exists, and the horizon is then left for a later run.
  std::function<HorizonWindow*(const std::string& label)> ShowShadingProgress;
  std::function<void()> UnloadShadingProgress;
  // The detailed solar-cell calculation of the finished run.
  std::function<void()> SolarCellsRunAll;
  // The present moment (tests fix it); Now() when empty.
  std::function<Date()> Now;
};
RunDriverLinks& runDriverLinks();

// Share of the fans' heat that reaches the supply air for the current user day's system.
Single FanHeatShare(Integer userDay);

}  // namespace qn7
