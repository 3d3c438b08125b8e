// Height levels and body membership, the outline walls of a level, the windows of one facade
// direction of a level, and the oblique sketch of the building for the approval dialog.
#include <algorithm>
#include <optional>
#include <string>

#include "runtime/convert.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_calculation_steps.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/polynomclass.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Inserts a level height once, keeping Heigth(0..HeigthNr) ascending.
void InsertLevel(PlanModel& plan, Single value) {
  for (Integer j = 0; j <= plan.HeigthNr; ++j)
    if (plan.Heigth(j) == value) return;
  // Without a higher level the value is appended. With levels 0, 3, 6 and value 4, at becomes 2
  // and 6 moves up to place 3.
  Integer at = static_cast<Integer>(plan.HeigthNr + 1);
  for (Integer j = 0; j <= plan.HeigthNr; ++j) {
    if (plan.Heigth(j) > value) {
      at = j;
      break;
    }
  }
  for (Integer j = plan.HeigthNr; j >= at; --j) plan.Heigth(j + 1) = plan.Heigth(j);
  plan.Heigth(at) = value;
  plan.HeigthNr = static_cast<Integer>(plan.HeigthNr + 1);
}

// Window sums of one facade. All but glass and area are weighted with window area, and
// CalcFasadeFace divides them by area at the end: areas 2 and 6 with U-values 1 and 2 give (2 +
// 12) / 8 = 1.75.
struct WindowSums {
  double glass = 0, area = 0, uval = 0, solar = 0, shade = 0, indCur = 0, glasPart = 0;
  double prop[6] = {0, 0, 0, 0, 0, 0};
};

// Row 0 of StreckX is no line but the sketch's bounding box: smallest x, smallest y, largest x,
// largest y.
void WidenSketch(PlanModel& plan, Single x, Single y) {
  plan.StreckX(0, 1) = std::min(plan.StreckX(0, 1), x);
  plan.StreckX(0, 2) = std::min(plan.StreckX(0, 2), y);
  plan.StreckX(0, 3) = std::max(plan.StreckX(0, 3), x);
  plan.StreckX(0, 4) = std::max(plan.StreckX(0, 4), y);
}

void SketchLine(PlanModel& plan, Integer k, Single x1, Single y1, Single x2, Single y2) {
  plan.StreckX(k, 1) = x1;
  plan.StreckX(k, 2) = y1;
  plan.StreckX(k, 3) = x2;
  plan.StreckX(k, 4) = y2;
  WidenSketch(plan, x1, y1);
  WidenSketch(plan, x2, y2);
}

}  // namespace

void CalcHeights(PlanModel& plan) {
  QN7ArchFile& document = plan.Document();
  // The ground stays level 0; starting from it each time makes the levels depend only on the
  // bodies, not on the lowest base level of an earlier run.
  plan.Heigth(0) = 0;
  plan.HeigthNr = 0;
  // Every base and top goes in before any HeightRef is set, since a later insertion would shift
  // the level numbers the references use.
  for (Integer b = 1; b <= document.CubeNr; ++b) InsertLevel(plan, document.Cube(b).Baselevel);
  for (Integer b = 1; b <= document.CubeNr; ++b) InsertLevel(plan, document.Cube(b).Height);
  for (Integer b = 1; b <= document.CubeNr; ++b) {
    CubeClass& body = document.Cube(b);
    for (Integer j = 1; j <= plan.HeigthNr; ++j) {
      // Reference j is 1 when the body fills the whole layer between levels j - 1 and j. With
      // levels 0, 3, 6 a body from 0 to 3 gets 1, 0 and one from 3 to 6 gets 0, 1.
      body.HeightRef(j, body.Height >= plan.Heigth(j) && body.Baselevel <= plan.Heigth(j - 1) ? 1 : 0);
    }
    if (plan.HeigthNr + 1 <= CubeClass::kMaxRefs) body.HeightRef(plan.HeigthNr + 1, 0);
  }
}

void CalcSurrounding(PlanModel& plan, Integer h, Canvas* picture) {
  SetInOrOutOnAllLinesSurr(plan, h, 1, plan.Document().CubeNr, plan.Document().CubeNr);
  CreatePolygons(plan, h);
  plan.SurrLength = 0;
  Single area = 0, ua = 0, uaF = 0, heavy = 0, leak1 = 0, leak2 = 0;
  BoundedArray<Integer>& run = plan.PstrecknrX;
  run(0, 3) = 1;
  run(h, 1) = plan.PolynomNr;
  // Levels have to be taken in rising order from 1, because row h starts from the last index that
  // row h - 1 left.
  run(h, 2) = run(h - 1, 3);
  run(h, 3) = 0;
  run(h, 4) = static_cast<Integer>(run(h, 2) - 1);
  for (Integer k = 5; k <= 8; ++k) run(h, k) = 0;
  for (Integer p = 1; p <= plan.PolynomNr; ++p) {
    if (p == 1) {
      run(h, 4) = run(h, 2);
    } else {
      // Polygon p keeps its first index in column 2p + 2 and its last in 2p + 3, so the second
      // starts one after the end held in column 5.
      run(h, 2 * p + 2) = static_cast<Integer>(run(h, 2 * p + 1) + 1);
    }
    const Polynomclass& polygon = plan.Polynom(p);
    const Integer last = polygon.Draw(picture, h, run(h, 2 * p + 2), plan.PStreckXToWrite());
    run(h, 2 * p + 3) = last;
    run(h, 3) = last;
    Single u = 0, uF = 0, sf = 0, glas = 0, shades = 0, wu = 0, a = 0, hv = 0, l1 = 0, l2 = 0;
    if (polygon.CalcSurrounding(h, u, uF, sf, glas, shades, wu, a, hv, l1, l2)) {
      area += a;
      ua += u;
      uaF += uF;
      heavy += hv;
      leak1 += l1;
      leak2 += l2;
    }
  }
  GraphResultClass& level = plan.LevelResults(h);
  level.WallArea = area;
  // A level with almost no wall gets only its area; returning here avoids dividing by zero and
  // leaves the means as they were.
  if (area <= 0.05f) return;
  level.WallLeakage1 = leak1 / area;
  level.WallLeakage2 = leak2 / area;
  level.WallHeavy = heavy / area;
  level.WallUval = ua / area;
  // The polygons' sums give no second U-value and nothing for the window part: both stay 0.
  level.WallUvalF = uaF / area;
  level.WallUvalW = 0;
}

// Turns the exposed lengths that CalcProjcting stores for direction d and level h into window
// values, so that must have run first. False means a face's reference could not be resolved; the
// facade then has SolarArea 0 and its other values unchanged.
bool CalcFasadeFace(PlanModel& plan, Integer d, Integer h) {
  QN7ArchFile& document = plan.Document();
  GraphResultClass& level = plan.LevelResults(h);
  XX_WallSimple_Class& facade = level.Fasade(PlanModel::NormToQN7(d));
  WindowSums sum;
  const Single interval = plan.Heigth_interval(h);
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    LineClass& line = plan.Streck(i);
    const qn7::Fasade& side = plan.Fasade(line.Owner());
    const Integer face = side.FasadDataPointer;
    const Integer b = side.Owner;
    if (b < 1 || face < 1 || face > 4) continue;
    const CubeClass& body = document.Cube(b);
    Integer v = body.FasadDataRef(face);
    // References 1 to 4 name another face of the same body and are followed; from 5 up they name
    // window data v - 4. Face 3 pointing to 1 and face 1 holding 6 ends at data 2. The step limit
    // stops faces that point at each other in a ring.
    for (int step = 0; step < 4 && v >= 1 && v < 5; ++step) v = body.FasadDataRef(v);
    // A face without a reference adds nothing.
    if (v < 1) continue;
    if (v < 5) {
      MsgBox(popt().Language().Strings(4097) + " " + CStr(b), vbOKOnly);
      facade.SolarArea = 0;
      return false;
    }
    FasadeData& D = document.FasadeData(v - 4);
    const Single L = line.ExposedArea(d, h);
    const Single V = line.Vinkelfak(d, h).value_or(1.0f);
    const Single a = interval * L;
    if (a <= 0) continue;
    sum.glass += D.GlasAreaEffective(a);
    const double w = D.GW_Area / V;
    sum.area += w;
    sum.uval += w * D.G_WUval;
    sum.solar += w * D.G_SolarFactor;
    sum.shade += w * D.G_Shades;
    sum.indCur += w * D.G_IndCur;
    sum.glasPart += w * D.G_GlasPart;
    for (Integer k = 0; k <= 5; ++k) sum.prop[k] += w * D.G_ShadesProp(k);
  }
  const double W = sum.area;
  const auto mean = [W](double s) { return W > 0 ? static_cast<Single>(s / W) : 0.0f; };
  facade.SolarArea = static_cast<Single>(sum.glass);
  facade.WindowArea = static_cast<Single>(W);
  facade.WindowUval = mean(sum.uval);
  facade.WindowShade = mean(sum.shade);
  facade.WindowIndCur = mean(sum.indCur);
  for (Integer k = 0; k <= 5; ++k) facade.WindowShadeProp(k) = mean(sum.prop[k]);
  facade.WindowProp = mean(sum.glasPart);
  facade.WindowSolarfactor = mean(sum.solar);
  return true;
}

void SetPointForDrawing(PlanModel& plan) {
  CalcHeights(plan);
  // The box starts inside out, so that the first point within 1000 of the origin replaces all four
  // limits.
  plan.StreckX(0, 1) = 1000;
  plan.StreckX(0, 2) = 1000;
  plan.StreckX(0, 3) = -1000;
  plan.StreckX(0, 4) = -1000;
  Integer k = 1;
  for (Integer a = plan.HeigthNr; a >= 1; --a) {
    const Single top = plan.Heigth(a);
    const Single bottom = plan.Heigth(a - 1);
    for (Integer i = 1; i <= plan.StreckNr; ++i) {
      if (!BodySpansLevel(plan, PlanLineBody(plan, i), a)) continue;
      const LineClass& line = plan.Streck(i);
      // Depth is drawn slanted: a fifth of y is added to x and to the height. Point (10, 5) at
      // height 3 lands on (11, 4).
      const Single x1 = line.P1_X() + line.P1_Y() / 5, d1 = line.P1_Y() / 5;
      const Single x2 = line.P2_X() + line.P2_Y() / 5, d2 = line.P2_Y() / 5;
      SketchLine(plan, k, x1, d1 + top, x2, d2 + top);
      SketchLine(plan, k + 1, x1, d1 + top, x1, d1 + bottom);
      k = static_cast<Integer>(k + 2);
    }
  }
  // The ground outline takes in every line, whichever levels its body spans, and its rows follow
  // the wall edges.
  for (Integer i = 1; i <= plan.StreckNr; ++i) {
    const LineClass& line = plan.Streck(i);
    SketchLine(plan, k, line.P1_X() + line.P1_Y() / 5, line.P1_Y() / 5, line.P2_X() + line.P2_Y() / 5,
               line.P2_Y() / 5);
    k = static_cast<Integer>(k + 1);
  }
  plan.lStreckNr = static_cast<Integer>(k - 1);
}

}  // namespace qn7
