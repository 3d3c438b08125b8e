// Handing the shape editor's accepted results to the project's input data: the split of the
// wall area over the four facades and the writing of the input variables.
#include <cmath>

#include "runtime/variant.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/omgivning.h"
#include "model/geometry/plan_model.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

// Cut to 3 significant digits (a value out of reach gives 0).
Single C3(Single x) {
  const Variant v = CutToSignificantDigits(Variant(x), Variant(Integer{3}));
  return v.IsEmpty() ? 0.0f : static_cast<Single>(v.ToDouble());
}

Single R3(double x) { return static_cast<Single>(RoundToSignificantDigits(x, 3.0)); }
Single R2(double x) { return static_cast<Single>(RoundToSignificantDigits(x, 2.0)); }

}  // namespace

void GraphResultClass::SplitFasade(Single Xa, Single YA, const GraphResultClass& Rev) {
  // Rev may be this object: its totals are read before and are not written here.
  const Single revWallArea = Rev.WallArea;
  const Single revWallUval = Rev.WallUval;
  const Single revWallHeavy = Rev.WallHeavy;

  for (Integer k = 1; k <= 4; ++k) {
    XX_WallSimple_Class& F = Fasade(PlanModel::NormToQN7(k));
    const Single s = (k == 1 || k == 3) ? Xa : YA;
    F.WallArea = C3(s * revWallArea / 2.0f);
    F.WallHeavy = C3(revWallHeavy);
  }

  Single Aw = 0.0f;
  Single UAw = 0.0f;
  for (Integer k = 1; k <= 4; ++k) {
    Aw += Fasade(k).WindowArea;
    UAw += Fasade(k).WindowArea * Fasade(k).WindowUval;
  }
  Single U;
  if (Aw == revWallArea) {
    // Walls that are all window: the windows' mean U-value (no opaque wall is left to describe);
    // with no area at all, the wall's own U-value.
    U = Aw > 0.0f ? R3(UAw / Aw) : R3(revWallUval);
  } else {
    U = R3((revWallArea * revWallUval - UAw) / (revWallArea - Aw));
  }

  Single A = 0.0f;
  for (Integer k = 1; k <= 4; ++k) A += Fasade(PlanModel::NormToQN7(k)).WallArea;
  Single H;
  if (A > Aw) {
    const Single h1 = Fasade(PlanModel::NormToQN7(1)).WallHeavy;
    H = R2((h1 * A - Aw * 0.05f) / (A - Aw));
  } else {
    H = 0.05f;
  }
  for (Integer k = 1; k <= 4; ++k) {
    XX_WallSimple_Class& F = Fasade(PlanModel::NormToQN7(k));
    F.WallUval = U;
    F.WallHeavy = H;
  }
}

void GraphResultClass::SetQN7_Data() const {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();

  for (Integer p = 0; p <= 2; ++p) bl.Bl_Wall.at(p) = 4;
  for (Integer i = 0; i <= 3; ++i) {
    const XX_WallSimple_Class& f = Fasade(static_cast<Integer>(i + 1));
    bv.Bv_Wall.at(i, 0) = f.WallArea;
    bv.Bv_Wall.at(i, 1) = f.WallHeavy;
    bv.Bv_Wall.at(i, 2) = f.WallUval;
  }

  for (Integer p = 0; p <= 3; ++p) bl.Bl_Window.at(p) = 4;
  for (Integer i = 0; i <= 3; ++i) {
    const XX_WallSimple_Class& f = Fasade(static_cast<Integer>(i + 1));
    bv.Bv_Window.at(i, 0) = f.WindowArea;
    bv.Bv_Window.at(i, 1) = f.WindowSolarfactor;
    bv.Bv_Window.at(i, 2) = f.WindowUval;
    bv.Bv_Window.at(i, 3) = f.WindowProp;
    bv.Bv_Window.at(i, 4) = f.WindowShade;
  }

  // Shading parameters keep the result's numbering: 0 the roof, 1..4 the facades.
  for (Integer f = 0; f <= 4; ++f) {
    bv.Bv_ShadeFaktorDir.at(f, 0) = WindowOutshadeP(f, 0);
    bv.Bv_ShadeFaktorDiff.at(f, 0) = WindowOutshadeP(f, 1);
    bv.Bv_ShadeFaktorDir.at(f, 1) = WindowOutshadeP(f, 2);
    bv.Bv_ShadeFaktorDiff.at(f, 1) = WindowOutshadeP(f, 3);
    bv.Bv_ShadeOnTemp.at(f, 0) = WindowOutshadeP(f, 4);
    bv.Bv_ShadeOnTemp.at(f, 1) = WindowOutshadeP(f, 5);
  }

  for (Integer i = 0; i <= 3; ++i) {
    bl.Bl_Avskuggning.at(i) = Fasade(static_cast<Integer>(i + 1)).WindowShade < 0.5f ? 0 : 1;
    bv.Bv_PortArea.at(i) = 0.0f;
    bv.Bv_PortUVal.at(i) = 1.0f;
    bv.Bv_PortFlag.at(i) = 1;
  }

  bv.Bv_Roof.at(0) = C3(RoofArea);
  bv.Bv_Roof.at(1) = C3(RoofHeavy);
  bv.Bv_Roof.at(2) = C3(RoofUVal);
  if (RoofWindowArea > 0.01f) {
    bv.Bv_Roof.at(3) = RoofWindowArea;
    bv.Bv_Roof.at(4) = RoofWindowProp;
    bv.Bv_Roof.at(5) = RoofWindowSolarfactor;
    bv.Bv_Roof.at(6) = RoofWindowUval;
    bv.Bv_Roof.at(7) = 1.0f;
    bv.Bv_Roof.at(8) = RoofWindowShade;
  } else {
    bv.Bv_Roof.at(3) = 0.0f;
  }

  bv.Bv_Floor.at(0) = C3(FloorArea);
  bv.Bv_Floor.at(3) = C3(NrFloor);
  bv.Bv_Totalyta = C3(UserArea);
  bv.Bv_VOLYM = C3(Volume);
  bv.Bv_Base.at(0) = C3(FloorArea);
  bv.Bv_Base.at(2) = C3(BaseUval);
  bv.Bv_Base.at(3) = C3(BaseTemp);

  Omgivning().ByggnadsVinkel = 0.0f;

  bv.Bv_Leaking = WallLeakage1;
  bv.Bv_Leaking2 = WallLeakage2;
  if (std::abs(static_cast<double>(bv.Bv_Leaking)) > 0.01) {
    bv.Bv_Leakfakt = static_cast<Single>((static_cast<double>(bv.Bv_Leaking2) / bv.Bv_Leaking - 1.0) /
                                         std::sqrt(20.0) * 100.0);
  } else {
    bv.Bv_Leakfakt = 0.0f;
  }
  lv.Lv_InternalShade = 0.0f;
  lv.Lv_MaxStoreEffekt = IndoorHeavy;
}

}  // namespace qn7
