// The facade and window details of a measure: areas per direction and the rules that carry a
// facade or window measure out on the current project's building.
#include "economy/measure/measure_details.h"

#include <cmath>
#include <string>

#include "economy/measures/cost_groups.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr Single kNoArea = -999.0f;

// Comma or point, 0 for no number.
double NumValueD(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

// Direction d 0..3 of index i 1..4; -1 for another index.
int Direction(Integer i) { return i >= 1 && i <= 4 ? i - 1 : -1; }

void NotImplemented(Integer sub) {
  MsgBox("Kan inte tolka. undetyp nr " + std::to_string(sub) + " ej implementerad!", vbOKOnly);
}

}  // namespace

void Total_MeasureDetail_Building::SetMothers(TotalAnalysÅtgärdClass& measure) {
  Mother = &measure;
  WindowsType.Mother = this;
  WindowsType.MeasureMother = &measure;
  FasadeType.Mother = this;
  FasadeType.MeasureMother = &measure;
}

Single Total_MeasureDetail_Building::CalcArea() const {
  const Integer typ = Mother->typ;
  if (typ == 2) return FasadeType.Area_Measured(0);
  if (typ == 3) return WindowsType.Area_Measured(0);
  if (typ >= 1 && typ <= 17) return Bv().Bv_Totalyta;
  MsgBox("Kan inte tolka. Räkna ut ytan för åtgärd nr " + std::to_string(Mother->nr) + " variabeln MySort=" +
             std::to_string(typ) + " i TotalAnalysÅtgärdClass.CalcArea",
         vbOKOnly);
  return kNoArea;
}

// ---- Facade -------------------------------------------------------------------------------

Single Total_MeasureDetail_FasadeDef::Area_Measured(Integer i) const {
  const BvInput& bv = Bv();
  const TotalAnalysÅtgärdClass& m = *MeasureMother;
  auto part = [&](int d) {
    return static_cast<double>(m.fasad(static_cast<Integer>(d + 1))) *
           (static_cast<double>(bv.Bv_Wall(d, 0)) - bv.Bv_Window(d, 0));
  };
  if (i == 0) {
    double s = 0.0;
    for (int d = 0; d <= 3; ++d) s += part(d);
    return CSng(s);
  }
  const int d = Direction(i);
  return d < 0 ? kNoArea : CSng(part(d));
}

bool Total_MeasureDetail_FasadeDef::Implement_Measure() {
  TotalAnalysÅtgärdClass& m = *MeasureMother;
  BvInput& bv = Bv();
  const Integer sub = m.UnderTyp;
  if (sub < 1 || sub > 5) {
    NotImplemented(sub);
    return false;
  }
  // Read before anything changes, so a bad number leaves the building as it was.
  const double t = CSng(NumValueD(m.Data(1)));
  const Single p = CSng(WholeNumberText(m.Data(2)));
  for (int k = 0; k <= 2; ++k) Bl().Bl_Wall[k] = 4;
  for (int d = 0; d <= 3; ++d) {
    const double s = m.fasad(static_cast<Integer>(d + 1));
    const double U = bv.Bv_Wall(d, 2);
    double Unew = U;
    switch (sub) {
      case 1: Unew = t * U; break;
      case 2:
        Unew = std::fabs(t) <= 1e-10 ? 1e-10
                                     : 1.0 / (static_cast<double>(SingleQuotient(1.0, U)) + SingleQuotient(1.0, t));
        break;
      case 3: Unew = t; break;
      case 4: Unew = (1.0 - t / 100.0) * U; break;  // t per cent better than before
      case 5: {
        // t mm of mineral wool, 0.037 W/(m K), in series with the wall.
        const double R = t / 1000.0 / 0.037;
        Unew = std::fabs(R) <= 0.001 ? U : 1.0 / (static_cast<double>(SingleQuotient(1.0, U)) + R);
        break;
      }
    }
    bv.Bv_Wall(d, 2) = CSng((1.0 - s) * U + s * Unew);
  }
  // The second value tightens the treated share of the envelope by that many per cent, once for
  // every subtype.
  if (p > 0.0f) {
    const double R = bv.Bv_Roof[0];
    for (int d = 0; d <= 3; ++d) {
      double walls = 0.0;
      for (int w = 0; w <= 3; ++w) walls += bv.Bv_Wall(w, 0);
      const double share =
          static_cast<double>(m.fasad(static_cast<Integer>(d + 1))) * bv.Bv_Wall(d, 0) / (walls + R + 0.00001);
      bv.Bv_Leaking = CSng((1.0 - p * share / 100.0) * bv.Bv_Leaking);
      bv.Bv_Leaking2 = CSng((1.0 - p * share / 100.0) * bv.Bv_Leaking2);
    }
    bv.Bv_Leakfakt = std::fabs(bv.Bv_Leaking) <= 0.01f
                         ? 0.0f
                         : CSng((static_cast<double>(bv.Bv_Leaking2) / bv.Bv_Leaking - 1.0) / std::sqrt(20.0) * 100.0);
  }
  return true;
}

// ---- Windows ------------------------------------------------------------------------------

Single Total_MeasureDetail_WindowDef::Area_Measured(Integer i) const {
  const BvInput& bv = Bv();
  const TotalAnalysÅtgärdClass& m = *MeasureMother;
  auto part = [&](int d) { return static_cast<double>(m.fasad(static_cast<Integer>(d + 1))) * bv.Bv_Window(d, 0); };
  const double roof = static_cast<double>(m.fasad(5)) * bv.Bv_Roof[3];
  if (i == 0) {
    double s = 0.0;
    for (int d = 0; d <= 3; ++d) s += part(d);
    return CSng(s + roof);
  }
  if (i == 5) return CSng(roof);
  const int d = Direction(i);
  return d < 0 ? kNoArea : CSng(part(d));
}

bool Total_MeasureDetail_WindowDef::Implement_Measure() {
  TotalAnalysÅtgärdClass& m = *MeasureMother;
  BvInput& bv = Bv();
  if (m.UnderTyp != 1) {
    NotImplemented(m.UnderTyp);
    return false;
  }
  for (int k = 0; k <= 2; ++k) Bl().Bl_Window[k] = 4;
  const double S = CSng(NumValueD(m.Data(1)));
  const double Un = CSng(NumValueD(m.Data(2)));
  const double P = CSng(NumValueD(m.Data(3)));
  for (int d = 0; d <= 3; ++d) {
    const double s = m.fasad(static_cast<Integer>(d + 1));
    bv.Bv_Window(d, 1) = CSng((1.0 - s) * bv.Bv_Window(d, 1) + s * S);
    bv.Bv_Window(d, 2) = CSng((1.0 - s) * bv.Bv_Window(d, 2) + s * Un);
    bv.Bv_Window(d, 3) = CSng((1.0 - s) * bv.Bv_Window(d, 3) + s * P);
  }
  const double t = m.fasad(5);
  bv.Bv_Roof[5] = CSng(t * S + (1.0 - t) * bv.Bv_Roof[5]);
  bv.Bv_Roof[6] = CSng((1.0 - t) * bv.Bv_Roof[6] + t * Un);
  bv.Bv_Roof[4] = CSng((1.0 - t) * bv.Bv_Roof[4] + t * P);
  return true;
}

}  // namespace qn7
