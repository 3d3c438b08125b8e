#include <benchmark/benchmark.h>

#include <array>

#include "app/program.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_calculation.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"

namespace {

qn7::ConstructData& AddConstruct(qn7::QN7ArchFile& d, qn7::Single uval, qn7::Integer menuType) {
  const auto n = static_cast<qn7::Integer>(d.ConstructNr() + 1);
  d.ConstructNrInternt(n);
  qn7::ConstructData& c = d.Construct(n);
  c.Uval = uval;
  c.MenuType = menuType;
  return c;
}

// A record of one construction over the whole area, or of a window share and a wall.
void AddRecord(qn7::QN7ArchFile& d, qn7::Integer menuType, qn7::Integer construct, qn7::Single windowShare = 0) {
  const auto n = static_cast<qn7::Integer>(d.FasadeDataNr() + 1);
  d.FasadeDataNrInternt(n);
  qn7::FasadeData& f = d.FasadeData(n);
  f.MenuType = menuType;
  f.ConstructNr = 0;
  if (windowShare > 0) {
    f.ConstructNr = 1;
    f.ConstructRef(1) = 2;
    f.ConstructMeasureType(1) = 1;
    f.ConstructPart(1) = windowShare;
  }
  const auto i = static_cast<qn7::Integer>(f.ConstructNr + 1);
  f.ConstructNr = i;
  f.ConstructRef(i) = construct;
  f.ConstructMeasureType(i) = 0;
}

// The largest plan of the calculation's tests: a 20x20 with a 10x10 in its south-west corner and
// four 2x3 bodies against the shared edges; walls with 20 % and 5 % windows, roof and slab.
void PrepareLargestHandPlan() {
  qn7::ResetAllState();
  qn7::ResetProjectArchFile();
  qn7::QN7ArchFile& d = qn7::ProjectArchFile();
  AddConstruct(d, 0.2f, 1).LeakageRef = -1;
  qn7::ConstructData& window = AddConstruct(d, 1.0f, 3);
  window.GlasPart = 0.8f;
  window.SolarFactor = 0.5f;
  AddConstruct(d, 0.1f, 0);
  AddConstruct(d, 0.15f, 2);
  AddRecord(d, 0, 3);
  AddRecord(d, 2, 4);
  AddRecord(d, 1, 1, 0.2f);
  AddRecord(d, 1, 1, 0.05f);
  constexpr std::array<std::array<float, 4>, 6> boxes{{{10, 10, 30, 30},
                                                       {10, 10, 20, 20},
                                                       {12, 7, 14, 10},
                                                       {16, 7, 18, 10},
                                                       {7, 12, 10, 14},
                                                       {7, 16, 10, 18}}};
  d.CubeNr = static_cast<qn7::Integer>(boxes.size());
  qn7::Integer n = 0;
  for (const auto& box : boxes) {
    qn7::CubeClass& b = d.Cube(++n);
    b.XL = box[2] - box[0];
    b.YL = box[3] - box[1];
    b.Xo = box[0] + b.XL / 2;
    b.Yo = box[1] + b.YL / 2;
    b.Height = 3;
    b.NrFloor = 1;
  }
  d.CalcMyBuilding();
}

// The editor's whole Calculate: levels, rebuilt and split lines, floors, walls, windows, ground,
// roof and the approval dialog's sketch.
void BM_CalculatePlan(benchmark::State& state) {
  PrepareLargestHandPlan();
  qn7::PlanModel& plan = qn7::Graph_Menu();
  for (auto _ : state) {
    const qn7::Integer answer = qn7::CalculatePlan(plan, {});
    benchmark::DoNotOptimize(answer);
    benchmark::DoNotOptimize(plan.Results().FloorArea);
  }
  qn7::ResetAllState();
}
BENCHMARK(BM_CalculatePlan);

}  // namespace
