#include "calc/moving_factor.h"

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {
// Per-area value that windows and doors count with, whatever the wall around them.
constexpr double kOpeningValue = 0.05;
}  // namespace

void CalcMovingFactor() {
  RunTables& run = runTables();
  const BvInput& bv = Bv();
  // The leakage at the day's lowest indoor temperature of class 0 and the climate's coldest hour.
  const double leak = LeakageHeatConductance(1, run.Lv_InDoorTemp_Min.at(run.USERDAY_I, 0, 1), run.Kv_LowestTemp.at(0));
  double weighted = 0.0;
  double area = 0.0;
  if (bv.Bv_Roof.at(2) > 0.0f) {
    weighted = (static_cast<double>(bv.Bv_Roof.at(0)) - bv.Bv_Roof.at(3)) * bv.Bv_Roof.at(1);
    area = bv.Bv_Roof.at(0);
  }
  for (int k = 0; k <= 3; ++k) {
    const double wall = bv.Bv_Wall.at(k, 0);
    const double window = bv.Bv_Window.at(k, 0);
    const double door = bv.Bv_PortArea.at(k);
    weighted += kOpeningValue * window + kOpeningValue * door + (wall - window - door) * bv.Bv_Wall.at(k, 1);
    area += wall;
  }
  const double perArea = Divide(weighted, area);
  const double conductance = static_cast<double>(run.Lv_EnvelopeUA.at(6)) + run.Lv_EnvelopeUA.at(8);
  run.Lv_MovingFactor = conductance < 1e-20 ? CSng(perArea) : CSng(perArea * (1.0 + leak / conductance));
}

}  // namespace qn7
