/*
 * Turns the drawn bodies into the building's results by running the calculation steps over one
 * plan. The steps hand data on through the plan: heights and membership, then split lines, then
 * one result object per level, summed into the building's. Ground, roof, averages and totals
 * follow. The order matters because some steps rewrite the shared body order or level membership.
 */
#include "model/geometry/plan_calculation.h"

#include "runtime/convert.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_calculation_steps.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {

// Bounding box of all plan lines into HouseCorner and the outline widths.
void SetHouseCorners(PlanModel& plan) {
  // Any line within ±10000 replaces these start values. Without lines they stay, and both widths
  // come out as -20000.
  plan.HouseCorner(1, 1) = 10000;
  plan.HouseCorner(1, 2) = 10000;
  plan.HouseCorner(2, 1) = -10000;
  plan.HouseCorner(2, 2) = -10000;
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    const LineClass& line = plan.Streck(i);
    if (line.Xmin < plan.HouseCorner(1, 1)) plan.HouseCorner(1, 1) = line.Xmin;
    if (line.Ymin < plan.HouseCorner(1, 2)) plan.HouseCorner(1, 2) = line.Ymin;
    if (line.Xmax > plan.HouseCorner(2, 1)) plan.HouseCorner(2, 1) = line.Xmax;
    if (line.Ymax > plan.HouseCorner(2, 2)) plan.HouseCorner(2, 2) = line.Ymax;
  }
  plan.OutlineWidthX = plan.HouseCorner(2, 1) - plan.HouseCorner(1, 1);
  plan.OutlineWidthY = plan.HouseCorner(2, 2) - plan.HouseCorner(1, 2);
}

void ResetCubeOrder(PlanModel& plan, Integer bodies) {
  for (Integer k = 1; k <= bodies; ++k) plan.CubeOrder.at(k) = k;
}

void BuildingTotals(PlanModel& plan) {
  GraphResultClass& results = plan.Results();
  if (plan.HeigthNr == 1) {
    const GraphResultClass& level = plan.LevelResults(1);
    results.NrFloor = level.NrFloor;
    results.FloorArea = level.FloorArea;
    results.CalcArea = results.CalcArea * level.FloorArea;
    results.Volume = level.Volume;
  } else {
    Single user = 0, volume = 0;
    for (Integer j = plan.HeigthNr; j >= 1; --j) {
      user += plan.LevelResults(j).UserArea;
      volume += plan.LevelResults(j).Volume;
    }
    results.UserArea = user;
    results.Volume = volume;
    // Storeys are counted in first-level floors: user areas of 100 and 60 over a floor of 100 give
    // 1.6.
    results.FloorArea = plan.HeigthNr >= 1 ? plan.LevelResults(1).FloorArea : 0.0f;
    // A first level that no body stands on has no floor to count storeys by.
    results.NrFloor = results.FloorArea > 0 ? user / results.FloorArea : 0.0f;
  }
  results.IndoorHeavy = 500000;
}

void DrawFirstLevelOutline(PlanModel& plan, Canvas& picture) {
  picture.SetDrawWidth(5);
  const Integer polygons = plan.PstrecknrX(1, 1);
  const BoundedArray<Single>& edges = plan.PStreckX();
  // Slots 2p + 2 and 2p + 3 hold the first and last edge of polygon p, so polygon 1 uses 4 and 5.
  for (Integer p = 1; p <= polygons && 2 * p + 3 <= 256; ++p) {
    for (Integer e = plan.PstrecknrX(1, 2 * p + 2); e <= plan.PstrecknrX(1, 2 * p + 3); ++e) {
      if (e < 0 || e > 999) continue;
      picture.Line(edges(1, e, 1), edges(1, e, 2), edges(1, e, 3), edges(1, e, 4), 0);
    }
  }
}

}  // namespace

Integer CalculatePlan(PlanModel& plan, const std::function<void(Integer)>& progress, Canvas* picture) {
  const auto report = [&progress](Integer percent) {
    if (progress) progress(percent);
  };
  QN7ArchFile& document = plan.Document();
  plan.Katastrof = 0;
  const Integer bodies = document.CubeNr;
  if (bodies == 0) return kPlanNoBodiesText;
  report(10);

  {
    BoundedArray<Single>& extremes = plan.PStreckXToWrite();
    extremes(0, 0, 1) = 1000;
    extremes(0, 0, 2) = 1000;
    extremes(0, 0, 3) = -1000;
    extremes(0, 0, 4) = -1000;
  }
  CalcHeights(plan);
  for (Integer k = 1; k <= bodies; ++k) document.Cube(k).HeightRefRoof = 1;
  ResetCubeOrder(plan, bodies);

  // The lines are rebuilt and split before the results are touched: a failed split leaves the
  // results of the last run.
  plan.Set_all_point_and_lines();
  if (!SplitAllLines(plan, [&report] { report(10); })) return kPlanSplitFailedText;
  // Splitting keeps the extents, so the box of the fresh lines is the drawing's.
  SetHouseCorners(plan);

  GraphResultClass& results = plan.Results();
  // Only this object is put back when a step throws; level results, body order and lines stay as
  // the failed step left them.
  const GraphResultClass before = results;
  try {
    results.Clear();
    for (Integer j = 1; j <= plan.HeigthNr; ++j) {
      report(static_cast<Integer>(70 * j / plan.HeigthNr));
      plan.LevelResults(j).Clear();
      // Clears the level's results itself, so it has to come before the wall sums are stored
      // there.
      CalcArea(plan, j, picture);
      CalcSurrounding(plan, j, picture);
      for (Integer i = 1; i <= 4; ++i) {
        CalcProjcting(plan, i, j);
        CalcFasadeFace(plan, i, j);
      }
      results.AddResult(plan.LevelResults(j));
    }
    report(80);
    // CalcArea left the order sorted by height, but the ground shares take bodies 1 and 2 to stand
    // at positions 1 and 2.
    ResetCubeOrder(plan, bodies);
    CalcAreaBase(plan, 1, picture);
    report(90);
    // Runs after the level and ground steps because it marks every body as present on every level,
    // which would change their overlaps.
    CalcAreaRoof(plan, picture);
    report(100);
    results.CalcAverageMe();
    BuildingTotals(plan);
    if (picture != nullptr) DrawFirstLevelOutline(plan, *picture);
    SetPointForDrawing(plan);
  } catch (...) {
    results = before;
    throw;
  }
  return 0;
}

}  // namespace qn7
