#include "calc/solar_gains.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "calc/class_hours.h"
#include "calc/monthly_class_booking.h"
#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/run/balance_tables.h"
#include "model/run/calculation_abandoned.h"
#include "model/run/climate_tables.h"
#include "model/run/class_curves.h"
#include "model/run/run_tables.h"
#include "model/run/user_day_shares.h"
#include "model/shading/shading_factor.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSolarErrorText = 1192;
constexpr Integer kSurfaceHelpTitle = 1754;
constexpr Integer kSurfaceHelpFirst = 1747;
constexpr Integer kSurfaceHelpLast = 1751;
constexpr Integer kSurfaceTemperatureText = 1752;
constexpr Integer kSurfaceDayPartText = 1753;
// Rows of Kv_SolarClass per day part, and the first direct and diffuse radiation rows.
constexpr int kRowsPerDayPart = 18;
constexpr int kDirectRow = 6;
constexpr int kDiffuseRow = 12;
constexpr int kSumRow = 5;

int ReportSolarError(const RuntimeError& e, int buttons, const char* title) {
  SetMainWindowPointer(kPointerDefault);
  return MsgBox(popt().Language().Strings(kSolarErrorText) + "\n" + e.Description(), buttons, title);
}

// The sun's level of each class, where the climate gives each class's own radiation. The curves
// are a smooth fit over the classes: a class's value misses the radiation of its own hours by
// the fit's miss, and the months, which come from the classes, miss with it (the winter's few
// cold classes most). Each surface's class value is brought to its hours' own share of the
// year's radiation; the year's radiation on the surface stays the curve's. With the classes
// shifted by a temperature correction the file's classes are no longer the run's, and curves
// that stand in for the climate's (the hook) are not the file's: no levels.
struct SunLevels {
  bool on = false;
  Single level[5][kClassMax - kClassMin + 1];
  Single Of(int d, int c) const { return on ? level[d][c - kClassMin] : 1.0f; }
};

void FillSunLevels(bool shiftedClasses, SunLevels& s) {
  const ClimateTables& ct = climateTables();
  s.on = ct.Kv_HasSolarMonths && !shiftedClasses && !solarFactorForDirectionHook();
  if (!s.on) return;
  const SolarMonthShareTable& sun = ct.Kv_SolarMonthShare;
  for (int d = 0; d <= 4; ++d) {
    double curveYear = 0.0;
    double ownYear = 0.0;
    Single* level = s.level[d];
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double hours = static_cast<double>(ct.Kv_TempHours.at(1, 1, c)) + ct.Kv_TempHours.at(2, 1, c);
      const double fit = hours > 0.0 ? hours * BareSolarCurve(d, static_cast<Single>(c) / 2.0f) : 0.0;
      // The curve's year in the level until the scale is known.
      level[c - kClassMin] = static_cast<Single>(fit);
      if (fit > 0.0) {
        curveYear += fit;
        ownYear += static_cast<double>(sun.Year(1, d, c)) + sun.Year(2, d, c);
      }
    }
    const double scale = ownYear > 0.0 ? curveYear / ownYear : 0.0;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double fit = level[c - kClassMin];
      const double own = static_cast<double>(sun.Year(1, d, c)) + sun.Year(2, d, c);
      level[c - kClassMin] = fit > 0.0 && scale > 0.0 ? static_cast<Single>(own * scale / fit) : 1.0f;
    }
  }
}

// What a surface takes in at one temperature, the same for both day parts (the radiation after
// protection, horizon and site, the day's shares): the first day part works it out, the second
// reuses it.
struct SurfaceAtTemp {
  bool known = false;
  Single dayShareDirect = 0.0f;
  Single dayShareDiffuse = 0.0f;
  Single direct = 0.0f;
  Single diffuse = 0.0f;
};

// What a surface's gain takes from the inputs whatever the temperature: read once for all the
// classes of a run's solar step.
struct SolarSurfaceSetup {
  bool protectedSurface = false;
  Single t0 = 0.0f, t1 = 0.0f, dir0 = 1.0f, dir1 = 1.0f, diff0 = 1.0f, diff1 = 1.0f;
  // The day-part shares' winter and summer values of the direct (0) and diffuse (1) radiation.
  Single shareWinter[2] = {}, shareSummer[2] = {};
  bool horizon = false;
  Single horizonWinter[2] = {}, horizonSummer[2] = {};
  Single reflection = 0.0f;
  bool sveby = false;
  Single radDirect = 1.0f, radDiffuse = 1.0f;
  Single roof3 = 0.0f, roof4 = 0.0f, roof5 = 0.0f;
  Single aperture = 0.0f;
};

SolarSurfaceSetup SolarSurfaceOf(Integer direction) {
  // The rows of a direction beyond 4 are the sums: refuse it before anything is written.
  CheckSubscript(direction, 0, 4);
  const BvInput& bv = Bv();
  SolarSurfaceSetup s;
  // Solar protection: the surface's own row of the protection tables (0 the roof, 1..4 the
  // facades), as the protection dialogs write them.
  s.protectedSurface = direction == 0 ? bv.Bv_Roof.at(7) != 0.0f : Bl().Bl_Avskuggning.at(direction - 1) != 0;
  if (s.protectedSurface) {
    s.t0 = bv.Bv_ShadeOnTemp.at(direction, 0);
    s.t1 = bv.Bv_ShadeOnTemp.at(direction, 1);
    s.dir0 = bv.Bv_ShadeFaktorDir.at(direction, 0), s.dir1 = bv.Bv_ShadeFaktorDir.at(direction, 1);
    s.diff0 = bv.Bv_ShadeFaktorDiff.at(direction, 0), s.diff1 = bv.Bv_ShadeFaktorDiff.at(direction, 1);
  }
  const SolarDayFractionTable& n = Pv().Pv_SolLastFlyttningFacN;
  for (int kind = 1; kind <= 2; ++kind) {
    s.shareWinter[kind - 1] = n.at(kind, direction, 2);
    s.shareSummer[kind - 1] = n.at(kind, direction, 1);
  }
  const ShadingFactor& horizon = BuildingHorizonToRead();
  s.horizon = horizon.EditData == 1;
  if (s.horizon)
    for (int kind = 1; kind <= 2; ++kind) {
      s.horizonWinter[kind - 1] = horizon.ShadingFactors(kind, direction, 2);
      s.horizonSummer[kind - 1] = horizon.ShadingFactors(kind, direction, 1);
    }
  s.reflection = projectInput().Kv_MarkReflektion;
  // Curves of the site's own test year hold its radiation already.
  s.sveby = projectInput().SVEBY16 > 0 && !climateTables().Kv_SolarCoefOfTestYear;
  if (s.sveby) {
    const SVEBY16_DataClass& sites = MyClimate().D();
    s.radDirect = sites.RadCorrection(1);
    s.radDiffuse = sites.RadCorrection(2);
  }
  if (direction == 0) {
    s.roof3 = bv.Bv_Roof.at(3);
    s.roof4 = bv.Bv_Roof.at(4);
    s.roof5 = bv.Bv_Roof.at(5);
  } else {
    const auto& weight = runTables().Kv_FacadeDirWeight;
    for (int f = 1; f <= 4; ++f)
      s.aperture += weight.at(direction, f) * bv.Bv_Window.at(f - 1, 1) * bv.Bv_Window.at(f - 1, 0) *
                    bv.Bv_Window.at(f - 1, 3) / 100.0f;
  }
  return s;
}

// The surface's gain at temperature T, with its radiation filed under class c.
Single SurfaceGain(const SolarSurfaceSetup& s, RunTables& run, Integer dayPart, Integer direction, Single T, int c,
                   Single level, SurfaceAtTemp& at) {
  if (!at.known) {
    Single sd = 1.0f;
    Single sf = 1.0f;
    if (s.protectedSurface) {
      sd = s.dir0;
      sf = s.diff0;
      if (s.t0 + 0.01f < s.t1 && s.t0 < T && T <= s.t1) {
        const Single r = (T - s.t0) / (s.t1 - s.t0);
        sf = s.diff0 + (s.diff1 - s.diff0) * r;
        sd = s.dir0 + (s.dir1 - s.dir0) * r;
      }
      if (T > s.t1) {
        sd = s.dir1;
        sf = s.diff1;
      }
    }

    // Day-part shares: the winter value in cold weather, the summer value in warm.
    at.dayShareDirect = InterpolateBetweenLimits(T, s.shareWinter[0], s.shareSummer[0]);
    at.dayShareDiffuse = InterpolateBetweenLimits(T, s.shareWinter[1], s.shareSummer[1]);

    Single hd = 1.0f;
    Single hf = 1.0f;
    if (s.horizon) {
      hd = InterpolateBetweenLimits(T, s.horizonWinter[0], s.horizonSummer[0]);
      hf = InterpolateBetweenLimits(T, s.horizonWinter[1], s.horizonSummer[1]);
    }

    Single g1 = 0.0f;
    Single g2 = 0.0f;
    GetSolarFactorsForDirection(direction, T, g1, g2);
    const Single ground = (g2 + g1) * s.reflection;
    Single D = (g2 * sf + ground) * hf;
    Single B = g1 * sd * hd;
    if (s.sveby) {
      B *= s.radDirect;
      D *= s.radDiffuse;
    }
    at.direct = B * level;
    at.diffuse = D * level;
    at.known = true;
  }
  Single F0 = at.dayShareDirect;
  Single F1 = at.dayShareDiffuse;
  if (dayPart != 1) {
    F0 = 1.0f - F0;
    F1 = 1.0f - F1;
  }
  const Single B = at.direct;
  const Single D = at.diffuse;

  const int offset = kRowsPerDayPart * (dayPart - 1);
  run.Kv_SolarClass.at(offset + kDirectRow + direction, c) = B;
  run.Kv_SolarClass.at(offset + kDiffuseRow + direction, c) = D;

  const Single h = F0 * B + F1 * D;
  if (direction == 0) return h * s.roof3 * s.roof4 * s.roof5 / 100.0f;
  return h * s.aperture;
}

// The error box of one surface. Abort gives up the calculation; the other answers explain
// where the error happened and let it go on.
Single ReportSurfaceError(const RuntimeError& e, Integer dayPart, Single T) {
  if (ReportSolarError(e, vbAbortRetryIgnore + vbExclamation, "Module:GLOBAL-Sol(2)") == vbAbort) {
    if (appState().RunMode == 1 || appState().RunMode == -99) appState().RunMode = -99;
    throw CalculationAbandoned();
  }
  const Language& texts = popt().Language();
  std::string help;
  for (Integer t = kSurfaceHelpFirst; t <= kSurfaceHelpLast; ++t) help += texts.Strings(t) + "\n";
  help += texts.Strings(kSurfaceTemperatureText) + CStr(T) + "\n";
  help += texts.Strings(kSurfaceDayPartText) + CStr(static_cast<Long>(dayPart));
  MsgBox(help, vbOKOnly + vbInformation, texts.Strings(kSurfaceHelpTitle));
  return 0.0f;
}

Single GainOrReport(Integer dayPart, Integer direction, Single T, int c) {
  try {
    SurfaceAtTemp at;
    SunLevels levels;
    FillSunLevels(Bv().Bv_SpecialInairI.at(1, 4) == 1, levels);
    return SurfaceGain(SolarSurfaceOf(direction), runTables(), dayPart, direction, T, c,
                       c >= kClassMin && c <= kClassMax ? levels.Of(direction, c) : 1.0f, at);
  } catch (const RuntimeError& e) {
    return ReportSurfaceError(e, dayPart, T);
  }
}

// The curves give the mean intensity over all hours of a class, day and night alike, and the
// surfaces split it by the day parts' shares; each part's share of the class's energy is spread
// over the part's own hours of the class, so that power times hours of both parts gives the
// class's radiation times the aperture whatever the shares. A part without hours of the class
// leaves its share to the other part; a class without hours (beside the classes in use) spreads
// by the year's hours of the parts, and before a run (no hours at all) nothing is spread.
struct DayPartSpread {
  int allTo = 0;  // 1 or 2: that part takes the class's whole gain
  double factor[2] = {1.0, 1.0};
};

DayPartSpread SpreadOfClass(const EffectiveHoursTable& hours, int c, const double (&yearFactor)[2]) {
  DayPartSpread s;
  const double day = hours.at(1, c), night = hours.at(2, c);
  if (day <= 0.0 && night <= 0.0) {
    s.factor[0] = yearFactor[0];
    s.factor[1] = yearFactor[1];
  } else if (day <= 0.0) {
    s.allTo = 2;
  } else if (night <= 0.0) {
    s.allTo = 1;
  } else {
    s.factor[0] = (day + night) / day;
    s.factor[1] = (day + night) / night;
  }
  return s;
}

// Five stored values added in 64 bits; a class's rows lie together.
QN7_HOT inline Single SumOfRows(const decltype(RunTables::Kv_SolarClass)& table, int first, int c) {
  const Single* row = &table.at(first + 4, c) - 4;
  double sum = 0.0;
#pragma GCC unroll 5
  for (int r = 0; r < 5; ++r) sum += row[r];
  return static_cast<Single>(sum);
}

// Where the run reads a class's sun: between the two air classes around its real temperature.
struct RealTempPlace {
  int low, high;
  double w;
  double Read(const decltype(RunTables::Kv_SolarClass)& table, int row) const {
    return static_cast<double>(table.at(row, low)) * (1.0 - w) + static_cast<double>(table.at(row, high)) * w;
  }
};
QN7_HOT inline RealTempPlace PlaceOf(const RunTables& run, int dayPart, int c) {
  const double x = 2.0 * static_cast<double>(run.Kv_DayPartTemp.at(dayPart, c));
  const double lower = std::floor(x);
  const int low = std::clamp(static_cast<int>(lower), kClassMin, kClassMax);
  return {low, std::min(low + 1, kClassMax), x - lower};
}

// A heavy envelope's classes are classes of its smoothed temperature; the run reads their sun at
// each class's real outdoor temperature in the day part, from the gains filed here by the outdoor
// air's temperature. A class of the air has its own split of day and night hours, and spreading
// each part's share over those (as the light envelope's classes, which are the air's, do) gives
// the few night hours of a warm class, or day hours of a cold one, many times the class's sun
// when the smoothed classes read it with hours of their own. So each part keeps the curves' mean
// over all of a class's hours, and one factor per part and surface brings what the smoothed
// classes read over their hours to that part's share of the climate's sun: the sum over the air's
// classes of the part's value times the class's hours, on the smoothed classes' hours.
void ScaleToTheClimatesSun(RunTables& run, const BvInput& bv, Single studyFactor) {
  auto& table = run.Kv_SolarClass;
  const EffectiveHoursTable& hours = run.Kv_UserDayHours;
  GainsByClass& gains = balanceTables().Lv_PowerSet;
  const Integer u = run.USERDAY_I;
  for (int dayPart = 1; dayPart <= 2; ++dayPart) {
    const int offset = kRowsPerDayPart * (dayPart - 1);
    double wanted[5] = {};
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double h = static_cast<double>(run.Kv_ClimateHours.at(1, 1, c)) + run.Kv_ClimateHours.at(2, 1, c);
      for (int d = 0; d <= 4; ++d) wanted[d] += static_cast<double>(table.at(offset + d, c)) * h;
    }
    double climateHours = 0.0;
    double classHours = 0.0;
    double read[5] = {};
    for (int c = kClassMin; c <= kClassMax; ++c) {
      climateHours += run.Kv_ClimateHours.at(dayPart, 1, c);
      const double own = hours.at(dayPart, c);
      if (!(own > 0.0)) continue;
      classHours += own;
      const RealTempPlace at = PlaceOf(run, dayPart, c);
      for (int d = 0; d <= 4; ++d) read[d] += own * at.Read(table, offset + d);
    }
    if (!(climateHours > 0.0) || !(classHours > 0.0)) continue;
    for (int d = 0; d <= 4; ++d) {
      if (!(read[d] > 0.0) || !(wanted[d] > 0.0)) continue;
      // The climate's sun of the part, taken from the climate's hours of the part to the
      // smoothed classes' hours of it (the year results scale those to the year's).
      const double factor = wanted[d] * (classHours / climateHours) / read[d];
      for (int c = kClassMin; c <= kClassMax; ++c)
        table.at(offset + d, c) = static_cast<Single>(static_cast<double>(table.at(offset + d, c)) * factor);
    }
    for (int c = kClassMin; c <= kClassMax; ++c) {
      table.at(offset + kSumRow, c) = SumOfRows(table, offset, c);
      Single perArea = static_cast<Single>(Divide(table.at(offset + kSumRow, c), static_cast<double>(bv.Bv_Totalyta)));
      perArea *= studyFactor;
      gains.at(u, 4, dayPart, c) = perArea;
    }
  }
}

// A heavy envelope's class holds hours of many real classes and months, and its sun is theirs,
// which the mapping of the hours carried along: read at the class's real temperature, the
// curves give a warm smoothed class the sun of a warm air class, more than its own hours had.
// Each surface's sun of a class (both day parts, the curves' split between them kept) is brought
// to its own hours' share of the climate's (moved by the storage as the curves are), the year
// on the surface staying what the curves give it over the classes.
void LevelToOwnSun(RunTables& run, const BvInput& bv, Single studyFactor) {
  const Integer u = run.USERDAY_I;
  ClassSolarTable& out = run.Lv_ClassSolar;
  out.valid[u - 1] = false;
  const EffectiveSunTable& sun = run.Kv_EffectiveSun;
  if (!sun.valid || bv.Bv_SpecialInairI.at(u, 4) == 1) return;
  const auto& table = run.Kv_SolarClass;
  const EffectiveHoursTable& hours = run.Kv_UserDayHours;
  auto& carriedShare = out.carriedShare[u - 1];
  auto& moveFactor = out.moveFactor[u - 1];
  for (int dayPart = 1; dayPart <= 2; ++dayPart) {
    for (int c = kClassMin; c <= kClassMax; ++c) carriedShare[dayPart - 1][c - kClassMin] = CarriedSunShare(dayPart, c);
    for (int d = 0; d <= 4; ++d)
      SolarStorageMoveFactors(d, &run.Kv_DayPartTemp.at(dayPart, kClassMin), kClassCount, moveFactor[d][dayPart - 1]);
  }
  double curves[5] = {};
  double own[5] = {};
  for (int c = kClassMin; c <= kClassMax; ++c)
    for (int dayPart = 1; dayPart <= 2; ++dayPart) {
      const RealTempPlace at = PlaceOf(run, dayPart, c);
      for (int d = 0; d <= 4; ++d) {
        const double read = at.Read(table, kRowsPerDayPart * (dayPart - 1) + d);
        out.at(u, dayPart, d, c) = static_cast<Single>(read);
        curves[d] += read * hours.at(dayPart, c);
      }
    }
  double level[5][kClassCount];
  for (int c = kClassMin; c <= kClassMax; ++c)
    for (int d = 0; d <= 4; ++d) {
      const double read = static_cast<double>(out.at(u, 1, d, c)) * hours.at(1, c) +
                          static_cast<double>(out.at(u, 2, d, c)) * hours.at(2, c);
      // The storage moves a class's own sun as it moves the curves'.
      double carried = 0.0;
      for (int dayPart = 1; dayPart <= 2; ++dayPart)
        carried += static_cast<double>(sun.at(dayPart, d, 0, c)) * carriedShare[dayPart - 1][c - kClassMin] *
                   moveFactor[d][dayPart - 1][c - kClassMin];
      level[d][c - kClassMin] = read > 0.0 ? carried / read : 1.0;
      if (read > 0.0) own[d] += carried;
    }
  for (int d = 0; d <= 4; ++d) {
    // Without the climate's sun on the surface the curves stand as they are.
    const double scale = own[d] > 0.0 ? curves[d] / own[d] : 0.0;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      double& l = level[d][c - kClassMin];
      l = scale > 0.0 ? l * scale : 1.0;
    }
  }
  for (int dayPart = 1; dayPart <= 2; ++dayPart)
    for (int c = kClassMin; c <= kClassMax; ++c) {
      double sum = 0.0;
      for (int d = 0; d <= 4; ++d) {
        Single& g = out.at(u, dayPart, d, c);
        g = static_cast<Single>(static_cast<double>(g) * level[d][c - kClassMin]);
        sum += g;
      }
      out.at(u, dayPart, ClassSolarTable::kSumSlot, c) =
          static_cast<Single>(Divide(sum, static_cast<double>(bv.Bv_Totalyta)) * studyFactor);
    }
  out.valid[u - 1] = true;
  FormMovedSunMonths();
}

}  // namespace

void SetFacadeDirectionWeights() {
  try {
    OmgivningClass& site = Omgivning();
    // Adding 360 no longer changes an angle this far below 0: bring it near first.
    if (site.ByggnadsVinkel < -1.0e6f) site.ByggnadsVinkel = static_cast<Single>(std::fmod(site.ByggnadsVinkel, 360.0f));
    while (site.ByggnadsVinkel < 0.0f) site.ByggnadsVinkel = site.ByggnadsVinkel + 360.0f;
    site.ByggnadsVinkel = static_cast<Single>(ModReal(static_cast<double>(site.ByggnadsVinkel) + 360.0, 360.0));
    auto& W = runTables().Kv_FacadeDirWeight;
    W.Fill(0.0f);
    if (site.ByggnadsVinkel == 360.0f) site.ByggnadsVinkel = 0.0f;
    const Single a = site.ByggnadsVinkel;
    const Single x = a / 90.0f;
    if (!(a >= 0.0f && a < 360.0f)) return;
    // Main directions in the order a facade passes them as the building turns (south, west,
    // north, east), and each facade's place in that order at angle 0.
    constexpr int kTurnOrder[4] = {1, 3, 4, 2};
    constexpr int kPlaceOfFacade[5] = {0, 0, 3, 1, 2};
    const int quarter = a < 90.0f ? 0 : a < 180.0f ? 1 : a < 270.0f ? 2 : 3;
    const Single first = static_cast<Single>(quarter + 1) - x;
    const Single second = x - static_cast<Single>(quarter);
    for (int f = 1; f <= 4; ++f) {
      W.at(kTurnOrder[(kPlaceOfFacade[f] + quarter) % 4], f) = first;
      W.at(kTurnOrder[(kPlaceOfFacade[f] + quarter + 1) % 4], f) = second;
    }
  } catch (const RuntimeError& e) {
    ReportSolarError(e, vbOKOnly + vbExclamation, "Module:GLOBAL-Sol(2a)");
  }
}

Single SolarRadiationOnSurface(Integer dayPart, Integer direction, Single T) {
  int c = 0;
  try {
    c = CInt(2.0 * static_cast<double>(T));
  } catch (const RuntimeError& e) {
    return ReportSurfaceError(e, dayPart, T);
  }
  return GainOrReport(dayPart, direction, T, c);
}

void CalcSolarGains() {
  SetFacadeDirectionWeights();
  SetSolarStorageScales();
  try {
    RunTables& run = runTables();
    // The surfaces' gains are the same for every user day of a run: the first works them out
    // (and files their radiation rows), the others take them. A box shown on the way leaves them
    // unshared, so that a later user day meets and shows it again.
    UserDayShares* shares = run.Ps_RunActive ? &userDayShares() : nullptr;
    const bool shared = shares != nullptr && shares->solarGainsValid;
    bool clean = true;
    auto& table = run.Kv_SolarClass;
    GainsByClass& gains = balanceTables().Lv_PowerSet;
    const BvInput& bv = Bv();
    const bool corrected = bv.Bv_SpecialInairI.at(1, 4) == 1;
    const Single correction = bv.Bv_SpecialInairV.at(1, 12);
    const bool study = appState().ParamStudyActive == 1;
    const Single studyFactor = appState().ParamStudySolarFactor;
    const EffectiveHoursTable& hours = run.Kv_UserDayHours;
    const bool heavy = run.Kv_HeavinessRow > 0;
    double partHours[3] = {};
    for (int c = kClassMin; c <= kClassMax; ++c)
      for (int p = 1; p <= 2; ++p) partHours[p] += hours.at(p, c);
    double yearFactor[2] = {1.0, 1.0};
    if (partHours[1] > 0.0 && partHours[2] > 0.0)
      for (int p = 1; p <= 2; ++p) yearFactor[p - 1] = (partHours[1] + partHours[2]) / partHours[p];
    SolarSurfaceSetup surfaces[5];
    std::optional<RuntimeError> surfaceError[5];
    SunLevels levels;
    if (!shared) FillSunLevels(corrected, levels);
    if (!shared)
      for (Integer d = 0; d <= 4; ++d) {
        try {
          surfaces[d] = SolarSurfaceOf(d);
        } catch (const RuntimeError& e) {
          surfaceError[d] = e;
        }
      }
    for (int c = kClassMin; c <= kClassMax; ++c) {
      Single T = static_cast<Single>(c) / 2.0f;
      if (corrected) {
        T = static_cast<Single>(c) / 2.0f - correction;
        if (T > 50.0f) T = 50.0f;
        if (T < -50.0f) T = -50.0f;
      }
      const Integer u = run.USERDAY_I;
      Single own[2][5];
      Single (&gain)[2][5] = shares != nullptr ? shares->solarGains[c - kClassMin] : own;
      SurfaceAtTemp at[5];
      if (!shared)
        for (int dayPart = 1; dayPart <= 2; ++dayPart)
          for (Integer d = 0; d <= 4; ++d) {
            try {
              if (surfaceError[d]) throw *surfaceError[d];
              gain[dayPart - 1][d] =
                  SurfaceGain(surfaces[d], run, static_cast<Integer>(dayPart), d, T, c, levels.Of(d, c), at[d]);
            } catch (const RuntimeError& e) {
              clean = false;
              gain[dayPart - 1][d] = ReportSurfaceError(e, static_cast<Integer>(dayPart), T);
            }
          }
      const DayPartSpread spread = heavy ? DayPartSpread{} : SpreadOfClass(hours, c, yearFactor);
      for (int dayPart = 1; dayPart <= 2; ++dayPart) {
        const int offset = kRowsPerDayPart * (dayPart - 1);
        for (Integer d = 0; d <= 4; ++d) {
          Single& g = table.at(offset + d, c);
          if (spread.allTo == 0)
            g = static_cast<Single>(spread.factor[dayPart - 1] * static_cast<double>(gain[dayPart - 1][d]));
          else
            g = spread.allTo == dayPart ? gain[0][d] + gain[1][d] : 0.0f;
        }
        table.at(offset + kSumRow, c) = SumOfRows(table, offset, c);
        table.at(offset + kDirectRow + 5, c) = SumOfRows(table, offset + kDirectRow, c);
        table.at(offset + kDiffuseRow + 5, c) = SumOfRows(table, offset + kDiffuseRow, c);
        Single perArea =
            static_cast<Single>(Divide(table.at(offset + kSumRow, c), static_cast<double>(bv.Bv_Totalyta)));
        if (study) perArea *= studyFactor;
        gains.at(u, 4, dayPart, c) = perArea;
      }
    }
    if (heavy) {
      ScaleToTheClimatesSun(run, bv, study ? studyFactor : 1.0f);
      LevelToOwnSun(run, bv, study ? studyFactor : 1.0f);
    }
    if (shares != nullptr && !shared && clean) shares->solarGainsValid = true;
  } catch (const RuntimeError& e) {
    ReportSolarError(e, vbOKOnly + vbExclamation, "Module:GLOBAL-Sol(4)");
  }
}

}  // namespace qn7
