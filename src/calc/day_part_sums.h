#pragma once
// Sums the classes of a run add day part by day part, from which the run later takes its
// hour-weighted mean flows and monthly mean temperatures, and the class's stored air-path
// temperatures. EndOfClassDayParts (balance_steps.h) closes the class once both day parts ran.
#include "calc/balance_work.h"

namespace qn7 {

// For w.U, w.FtempI and w.Dag_: the flow-hour sums by condition (cold outdoor air below 10 degC,
// heat needed, set point above the outdoor temperature; each on its own), the month sums of
// Lv_MonthMeans and the air-path temperatures in Lv_FirstPassStore (0..2 InAirTemp_1..3,
// 3 the supply air entering the room, 4..6 ReturnTemp_1..3).
void DayPartRunSums(BalanceWork& w);

}  // namespace qn7
