// The solar collector of a production unit: its orientation prepared before a run and its heat
// production per outdoor-temperature class.
#include <cfloat>

#include "runtime/runtime_error.h"
#include "common/numeric_helpers.h"
#include "common/trig_geometry.h"
#include "model/climate/compass_interpolation.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/class_curves.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

// The climate's radiation curves without glass.
constexpr Integer kNoGlassCurves = 1;
// The direct radiation a field's cover glass passes over a year: the angle loss of clear
// glass, 1 - 0.1 (1 / cos i - 1), at the mean cosine of incidence 0.75 of a field facing the sun's
// side of the sky.
constexpr Single kCoverDirectShare = 0.967f;

Single IntoFullCircle(Single degrees) {
  while (degrees < 0.0f) degrees += 360.0f;
  while (degrees > 360.0f) degrees -= 360.0f;
  return degrees;
}

}  // namespace

Integer PrimärEnergiUnits::Right() {
  InclinationWork = IntoFullCircle(static_cast<Single>(SolarInClin));
  DirectionWork = IntoFullCircle(static_cast<Single>(SolarDirection));
  InclinationPart2 = CosDeg(InclinationWork);
  InclinationPart3 = SinDeg(InclinationWork);
  const Single I = InclinationWork;
  if (I <= 90.0f)
    InclinationFak5s = (90.0f - I) / 90.0f;
  else if (I <= 180.0f)
    InclinationFak5s = (180.0f - I) / 90.0f;
  else if (I <= 270.0f)
    InclinationFak5s = (270.0f - I) / 90.0f;
  else if (I <= 360.0f)
    InclinationFak5s = (360.0f - I) / 90.0f;
  else
    InclinationFak5s = 0.0f;
  if (Limited != 1) {
    LimitedPower = 1e14f;
  } else if (LimitedPowerType == 1) {
    // A data value of 0 would divide by zero; the tiny addend keeps the limit finite unless the
    // power itself is huge, which is reported as an overflow.
    const double temp = static_cast<double>(LimitedPower) / (static_cast<double>(LimitedPowerTypeData + 1e-20f));
    if (temp > FLT_MAX || temp < -FLT_MAX) return static_cast<Integer>(Err::Overflow);
    LimitedPowerTemp = static_cast<Single>(temp);
  }
  for (int p = 1; p <= 2; ++p) {
    for (int k = 0; k <= 3; ++k) {
      HeatPartKind(p, k) = 0.0f;
      ReserveTableA(p, k) = 0.0f;
      ReserveTableB(p, k) = 0.0f;
    }
    ReserveRowA(p) = 0.0f;
    ReserveRowB(p) = 0.0f;
    ReserveRowC(p) = 0.0f;
  }
  return 0;
}

Single PrimärEnergiUnits::SolarProdFast(Integer classIndex) const {
  const int t = classIndex;
  const Single Ad = SolarEfficiencyDiffuse * SolarArea;
  const Single Ab = SolarEfficiencyDirect * SolarArea;
  const RunTables& run = runTables();
  const ShadingFactor* shading = nullptr;
  if (UseHorisont > 0 && BuildingHorizonToRead().Actual == 1)
    shading = UseHorisont == 1 ? &BuildingHorizonToRead() : &CollectorHorizonToRead();

  const Single I = InclinationWork;
  const Single c = InclinationPart2;
  const Single s = InclinationPart3;
  Single opposite = DirectionWork + 180.0f;
  if (opposite > 360.0f) opposite -= 360.0f;
  // The site's solar table holds surfaces 1 south, 2 east, 3 west, 4 north; the collector's
  // angles run from south through west.
  const auto facing = [&](const Single (&x)[5], Single direction) {
    return InterpolateCompassValue(direction, x[1], x[3], x[2], x[4]);
  };
  // A field reads the climate's curves as they are: kind 1 the direct radiation on each surface
  // (each hour's beam times that hour's cosine of incidence, averaged over the class's hours),
  // kind 2 the diffuse. Both are linear in the plane's normal, so the plane's direct part is the
  // tilt's sine times the facade's plus its cosine times the roof's. It takes the curves without
  // glass, whatever the windows' choice: a surface's glass loss follows its own incidence, so
  // glass curves do not add up to a plane's; the field's cover takes its share of the direct.
  // Solar cells and collectors alike: the same sun falls on both.
  Single S[3] = {0.0f, 0.0f, 0.0f};
  for (int p = 1; p <= 2; ++p) {
    const Single Tout = run.Kv_DayPartTemp.at(p, t);
    Single D[5];
    Single B[5];
    for (int g = 0; g < 5; ++g) {
      Single fd = 1.0f;
      Single fb = 1.0f;
      if (shading != nullptr) {
        fd = InterpolateBetweenLimits(Tout, shading->ShadingFactors(2, g, 2), shading->ShadingFactors(2, g, 1));
        fb = InterpolateBetweenLimits(Tout, shading->ShadingFactors(1, g, 2), shading->ShadingFactors(1, g, 1));
      }
      B[g] = GetSolarFactorForDirectionOfSet(kNoGlassCurves, static_cast<Integer>(g), 1, Tout) * kCoverDirectShare *
             Ab * fb;
      D[g] = GetSolarFactorForDirectionOfSet(kNoGlassCurves, static_cast<Integer>(g), 2, Tout) * Ad * fd;
    }
    // The isotropic sky the plane sees is (1 + cos) / 2 of the horizontal's diffuse; a facade
    // sees half of it.
    Single Pd = 0.0f;
    if (I <= 90.0f) {
      Pd = (1.0f - c) * facing(D, DirectionWork) + c * D[0];
    } else if (I <= 180.0f) {
      Pd = (1.0f + c) * facing(D, DirectionWork);
    } else if (I < 270.0f) {
      Pd = (1.0f + c) * facing(D, opposite);
    } else if (I <= 360.0f) {
      Pd = (1.0f - c) * facing(D, opposite) + c * D[0];
    }
    Single Pb = 0.0f;
    if (I <= 90.0f) {
      Pb = s * facing(B, DirectionWork) + c * B[0];
    } else if (I <= 180.0f) {
      Pb = s * facing(B, DirectionWork);
    } else if (I < 270.0f) {
      Pb = -s * facing(B, opposite);
    } else if (I <= 360.0f) {
      Pb = c * B[0] - s * facing(B, opposite);
    }
    S[p] = MaxValue(0.0f, Pd + Pb);
  }
  // The curves are means over all hours of a class: the class's mean hour weighs each day part's
  // plane by its hours.
  const Single h1 = MaxValue(0.0f, run.Kv_EffectiveHours.at(1, t));
  const Single h2 = MaxValue(0.0f, run.Kv_EffectiveHours.at(2, t));
  Single P = h1 + h2 > 0.0f ? (h1 * S[1] + h2 * S[2]) / (h1 + h2) : (S[1] + S[2]) / 2.0f;

  const Single T1 = run.Kv_DayPartTemp.at(1, t);
  const Single dT = SolarMediaTemp - T1;
  const Single h = T1 < -10.0f ? 6.0f : T1 < 0.0f ? 8.0f : 10.0f;
  const Single L = SolarArea * SolarUValue * dT * h / 24.0f;
  P = P > L ? P - L : 0.0f;
  P -= dT * SolarMediaMass / 24.0f;
  return P >= 0.0f ? P : 0.0f;
}

}  // namespace qn7
