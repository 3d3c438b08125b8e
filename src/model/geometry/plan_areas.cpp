// Floor, roof and ground areas: the union of the footprints is attributed to the bodies one after
// another, the first in the order getting its whole rectangle and each later one the part the
// bodies before it leave uncovered; each share enters through the body's own facade-data records.
#include <span>
#include <vector>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/footprint_union.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_calculation_steps.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/polynomclass.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

namespace {

Single BodyFootprint(PlanModel& plan, Integer body) {
  const CubeClass& c = plan.Document().Cube(body);
  return c.XL * c.YL;
}

// The body's roof (face 0) or base (face 5) record; none for a reference outside the list.
FasadeData* HorizontalRecord(PlanModel& plan, Integer body, Integer face) {
  QN7ArchFile& document = plan.Document();
  const Integer ref = document.Cube(body).FasadDataRef(face);
  if (ref < 1 || ref > QN7ArchFile::kFasadeDataMax) return nullptr;
  return &document.FasadeData(ref);
}

void AddRoofShare(PlanModel& plan, Integer body, Single area) {
  if (FasadeData* record = HorizontalRecord(plan, body, 0)) record->AddRoofData(plan.Results(), area);
}

void AddBaseShare(PlanModel& plan, Integer body, Single area) {
  if (FasadeData* record = HorizontalRecord(plan, body, 5)) record->AddBaseData(plan.Results(), area);
}

// CubeOrder(1..n) = the chosen bodies by descending Height, ties by the lower number.
void OrderByHeight(PlanModel& plan, Integer h, bool allBodies) {
  QN7ArchFile& document = plan.Document();
  Integer k = 0;
  for (;;) {
    Integer chosen = 0;
    Single tallest = 0;
    for (Integer b = 1; b <= document.CubeNr; ++b) {
      if (!allBodies && document.Cube(b).HeightRef(h) == 0) continue;
      if (TheCubeIsOne(plan, k, b)) continue;
      // The first candidate is taken whatever its height, so that bodies below the ground
      // (negative tops) are placed too.
      if (chosen == 0 || document.Cube(b).Height > tallest) {
        chosen = b;
        tallest = document.Cube(b).Height;
      }
    }
    if (chosen == 0) return;
    ++k;
    plan.CubeOrder.at(k) = chosen;
  }
}

// The overlap polygons are built and drawn for the picture; the areas come from the corners.
void DrawOverlaps(PlanModel& plan, Canvas* picture) {
  for (Integer p = 1; p <= plan.PolynomNr; ++p) CalcAreaForPolygon(plan, p, picture);
}

PlanQuad CornersOf(PlanModel& plan, Integer body) {
  const CubeClass& c = plan.Document().Cube(body);
  PlanQuad q;
  for (int k = 0; k < 4; ++k) {
    const PointClass& p = plan.Punkt(c.Corner(k + 1));
    q.x[static_cast<std::size_t>(k)] = p.x;
    q.y[static_cast<std::size_t>(k)] = p.Y;
  }
  return q;
}

// The part of the footprint of CubeOrder(Pos) that the bodies at positions 1..Pos - 1 cover,
// counting only bodies that span level h.
Single CoveredByEarlier(PlanModel& plan, Integer h, Integer Pos) {
  const Integer own = plan.CubeOrder.at(Pos);
  if (!BodySpansLevel(plan, own, h)) return 0;
  std::vector<PlanQuad> earlier;
  for (Integer g = 1; g < Pos; ++g) {
    const Integer b = plan.CubeOrder.at(g);
    if (b != own && BodySpansLevel(plan, b, h)) earlier.push_back(CornersOf(plan, b));
  }
  return static_cast<Single>(CoveredFootprintArea(CornersOf(plan, own), earlier));
}

}  // namespace

Single CalcAreaForTwoCube(PlanModel& plan, Integer h, Integer Pos1, Integer Pos2, Canvas* picture) {
  SetInOrOutOnAllLines(plan, h, Pos1, Pos2, 2);
  CreatePolygons(plan, h);
  DrawOverlaps(plan, picture);
  const Integer b1 = plan.CubeOrder.at(Pos1), b2 = plan.CubeOrder.at(Pos2);
  const Single U = BodyFootprint(plan, b1) + BodyFootprint(plan, b2);
  if (!BodySpansLevel(plan, b1, h) || !BodySpansLevel(plan, b2, h)) return U;
  const PlanQuad first = CornersOf(plan, b1);
  return U - static_cast<Single>(CoveredFootprintArea(CornersOf(plan, b2), std::span(&first, 1)));
}

Single CalcAreaNextCube(PlanModel& plan, Integer h, Integer Pos, Canvas* picture) {
  SetInOrOutOnAllLinesNext(plan, h, Pos);
  CreatePolygons(plan, h);
  DrawOverlaps(plan, picture);
  return BodyFootprint(plan, plan.CubeOrder.at(Pos)) - CoveredByEarlier(plan, h, Pos);
}

void CalcArea(PlanModel& plan, Integer h, Canvas* picture) {
  QN7ArchFile& document = plan.Document();
  plan.PolygonColor = 255;
  GraphResultClass& level = plan.LevelResults(h);
  GraphResultClass& first = plan.ScratchResultA();
  GraphResultClass& second = plan.ScratchResultB();
  level.Clear();
  Integer n = 0;
  for (Integer b = 1; b <= document.CubeNr; ++b)
    if (document.Cube(b).HeightRef(h) != 0) ++n;
  OrderByHeight(plan, h, false);
  const Single H = plan.Heigth_interval(h);
  if (n == 0) return;
  if (n == 1) {
    const Integer body = plan.CubeOrder.at(1);
    document.SetForQN7_Hor(level, body, BodyFootprint(plan, body), H);
    return;
  }
  const Single U = CalcAreaForTwoCube(plan, h, 1, 2, picture);
  const Single A1 = BodyFootprint(plan, plan.CubeOrder.at(1));
  first.Clear();
  second.Clear();
  document.SetForQN7_Hor(first, plan.CubeOrder.at(1), A1, H);
  document.SetForQN7_Hor(second, plan.CubeOrder.at(2), U - A1, H);
  level.Clear();
  level.AddResult(first);
  level.AddResult(second);
  for (Integer k = 3; k <= n; ++k) {
    const Single a = CalcAreaNextCube(plan, h, k, picture);
    first.Clear();
    document.SetForQN7_Hor(first, plan.CubeOrder.at(k), a, H);
    level.AddResult(first);
  }
  level.CalcAverageMe_Hor();
}

void CalcAreaRoof(PlanModel& plan, Canvas* picture) {
  QN7ArchFile& document = plan.Document();
  plan.PolygonColor = 255;
  const Integer n = document.CubeNr;
  // Every footprint counts at level 1, where the overlaps are taken.
  for (Integer b = 1; b <= n; ++b) {
    CubeClass& body = document.Cube(b);
    for (Integer j = 1; j <= plan.HeigthNr; ++j) body.HeightRef(j, 1);
    plan.CubeOrder.at(b) = b;
  }
  OrderByHeight(plan, 1, true);
  if (n < 1) return;
  plan.Results().ZeroRoof();
  if (n == 1) {
    AddRoofShare(plan, 1, BodyFootprint(plan, 1));
    return;
  }
  const Single A1 = BodyFootprint(plan, plan.CubeOrder.at(1));
  AddRoofShare(plan, plan.CubeOrder.at(1), A1);
  const Single U = CalcAreaForTwoCube(plan, 1, 1, 2, picture);
  AddRoofShare(plan, plan.CubeOrder.at(2), U - A1);
  for (Integer k = 3; k <= n; ++k) AddRoofShare(plan, plan.CubeOrder.at(k), CalcAreaNextCube(plan, 1, k, picture));
}

void CalcAreaBase(PlanModel& plan, Integer Level, Canvas* picture) {
  plan.PolygonColor = 255;
  GraphResultClass& results = plan.Results();
  results.ZeroBase();
  const Integer n = plan.Document().CubeNr;
  if (n <= 0) {
    results.BaseArea = 0;
    return;
  }
  if (n == 1) {
    AddBaseShare(plan, 1, BodyFootprint(plan, 1));
    return;
  }
  const Single A1 = BodyFootprint(plan, 1);
  AddBaseShare(plan, 1, A1);
  const Single U = CalcAreaForTwoCube(plan, Level, 1, 2, picture);
  AddBaseShare(plan, 2, U - A1);
  for (Integer k = 3; k <= n; ++k) AddBaseShare(plan, k, CalcAreaNextCube(plan, Level, k, picture));
}

}  // namespace qn7
