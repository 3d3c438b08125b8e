/*
 * Turns the pending construction set and the numbers typed in the summary into shown figures and
 * checked values. Areas, U-values and heaviness factors are summed by area, once for the summary
 * line, which also goes to the run tables, and once for the recompute after an edit. The angle,
 * height, volume and heaviness rules work on their arguments alone, apart from the caller's memory
 * of a refused angle.
 */
#include "dialogs/building/construction_summary_inputs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numeric_helpers.h"
#include "model/envelope/construction_work_set.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Net wall area: the gross area less its windows (doors stay in for the heaviness weights).
Single SummaryNetWall(const ConstructionWorkSet& w, int d) { return w.Bvtt_Wall(d, 0) - w.Bvtt_Window(d, 0); }

}  // namespace

// A wall of 100 m² with 20 m² of windows and a 5 m² door gives 75 m² to the opaque UA but 80 m² to
// the heaviness weights; the roof weighs in with its whole area, roof windows included.
SummaryLineFigures SummaryLineOf(const ConstructionWorkSet& w) {
  SummaryLineFigures f;
  const Single r0 = w.Bvtt_Roof[0], r1 = w.Bvtt_Roof[1], r2 = w.Bvtt_Roof[2], r3 = w.Bvtt_Roof[3], r6 = w.Bvtt_Roof[6];
  Single opaque = (r0 - r3) * r2;
  Single glazed = r6 * r3;
  Single weighted = r1 * r0;
  Single weights = r0;
  for (int d = 0; d <= 3; ++d) {
    const Single wall = w.Bvtt_Wall(d, 0), glass = w.Bvtt_Window(d, 0), door = w.Bvtt_PortArea[d];
    opaque += (wall - glass - door) * w.Bvtt_Wall(d, 2);
    glazed += w.Bvtt_PortUVal[d] * door + w.Bvtt_Window(d, 2) * glass;
    weighted += SummaryNetWall(w, d) * w.Bvtt_Wall(d, 1);
    weights += SummaryNetWall(w, d);
  }
  f.opaqueUA = opaque;
  f.glazedUA = glazed;
  f.meanHeaviness = weights != 0.0f ? weighted / weights : 0.0f;
  return f;
}

std::string ConductanceText(Single total) {
  if (!(total > 0.0f)) return "0 W/°C";
  Single x = total;
  const char* unit = " W/°C";
  if (x >= 1000.0f) {
    x /= 1000.0f;
    unit = " kW/°C";
  }
  // Cut at the third significant digit: below 1000 that is a cut to decimals, made on the Single
  // so that 53.1 keeps its tenth. A power of ten below 1 is no exact divisor (0.5 / 0.001 < 500).
  const int power = static_cast<int>(std::floor(std::log10(static_cast<double>(x)))) - 2;
  // 1999 W/°C arrives as 1.999 with power -2, so two decimals stay: 1.99. From 100 up no decimals
  // stay, so 999.9 shows as 999 and keeps W/°C.
  return CStr(CutDecimals(x, std::clamp(-power, 0, 10))) + unit;
}

SummaryLineCaptions RefreshSummaryLine() {
  const SummaryLineFigures f = SummaryLineOf(Work());
  RunTables& rt = runTables();
  // The summary's OK reads entry 6 again and works out a fallback when it is below 0.1.
  rt.Lv_EnvelopeUA[6] = f.opaqueUA;
  rt.Lv_EnvelopeUA[8] = f.glazedUA;
  rt.Rv_TotalTyngd = f.meanHeaviness;
  const Language& lang = popt().Language();
  SummaryLineCaptions c;
  c.uaText = lang.Strings(kSummaryUaText) + ConductanceText(f.opaqueUA + f.glazedUA);
  // The factor has no unit.
  c.heavinessText = lang.Strings(kSummaryHeavinessText) + " " + CStr(CutDecimals(f.meanHeaviness, 3));
  return c;
}

EnvelopeRecompute EnvelopeRecomputeOf(const ConstructionWorkSet& w) {
  EnvelopeRecompute r;
  // A roof of 100 m² at 0.2 with 10 m² of roof windows at 2.0 counts as 20 here, but as 18 + 20 in
  // the summary line.
  Single ua = w.Bvtt_Roof[2] * w.Bvtt_Roof[0];
  Single weighted = w.Bvtt_Roof[1] * w.Bvtt_Roof[0];
  Single weights = w.Bvtt_Roof[0];
  for (int d = 0; d <= 3; ++d) {
    const Single glass = w.Bvtt_Window(d, 0), door = w.Bvtt_PortArea[d];
    ua += (w.Bvtt_Wall(d, 0) - glass - door) * w.Bvtt_Wall(d, 2) + w.Bvtt_PortUVal[d] * door + w.Bvtt_Window(d, 2) * glass;
    weighted += SummaryNetWall(w, d) * w.Bvtt_Wall(d, 1);
    weights += SummaryNetWall(w, d);
  }
  r.ua = ua;
  if (weights != 0.0f) r.meanHeaviness = weighted / weights;
  return r;
}

std::string RecomputeUaCaption(Single ua) {
  return popt().Language().Strings(kSummaryUaText) + CStr(CutDecimals(ua, 3)) + " W/°C";
}

Single ShownOrientation(Single angle) { return angle >= 315.0f ? angle - 360.0f : angle; }

OrientationCheck CheckOrientation(double typed, Integer& angleRejected) {
  OrientationCheck c;
  // Adding a turn first lifts a small negative angle: -30 becomes 330, is accepted and comes out
  // as -30 again.
  Single a = static_cast<Single>(ModReal(typed + 360.0, 360.0));
  if (a <= 45.0f || a >= 315.0f) {
    if (a >= 315.0f) a -= 360.0f;
    c.angle = a;
    angleRejected = 0;
    return c;
  }
  if (angleRejected == 1) {
    // The memory stays 1, so further angles outside also give 0 until an accepted one clears it.
    c.outcome = OrientationCheck::Outcome::Zeroed;
    return c;
  }
  c.outcome = OrientationCheck::Outcome::Refused;
  angleRejected = 1;
  return c;
}

std::optional<double> RoomHeightOf(double volume, double area) {
  if (area == 0.0) return std::nullopt;
  // 600 m³ over 237 m² gives 2531.6, plus a half and cut 2532, thus 2.532 m.
  return Int(1000.0 * volume / area + 0.5) / 1000.0;
}

double VolumeOf(double area, double height) { return Int(height * area); }

Integer HeavinessOptionOf(double capacity) {
  if (capacity > 1250000.0) return 0;
  if (capacity < 300000.0) return 2;
  return 1;
}

const char* HeavinessPresetText(Integer option) {
  switch (option) {
    case 0: return "2000000";
    case 1: return "500000";
    default: return "100000";
  }
}

Integer OwnHeavinessHoursShown(Integer storedHours, Single heatCapacity) {
  if (storedHours != 0) return storedHours;
  // Stored hours of 0 mean none were given. A capacity of 100000 is 2.78 hours and gives 3; an
  // excess below a hundredth of an hour is not rounded up.
  return static_cast<Integer>(Int(static_cast<double>(heatCapacity) / 36000.0 + 0.99));
}

std::optional<Integer> OwnHeavinessHours(double typed) {
  if (!(typed >= -32768.5 && typed <= 32767.5)) return std::nullopt;
  const double rounded = std::nearbyint(typed);  // halves to even in the default rounding mode
  // 32767.5 passes the first test but rounds to 32768, so the rounded value is tested too before
  // CInt takes it.
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return CInt(typed);
}

double StoreyTotalArea(double storeys, Single areaPerStorey) { return storeys * static_cast<double>(areaPerStorey); }

void FillDefaultWindows(ConstructionWorkSet& w) {
  constexpr Integer kModes[4] = {2, 1, 1, 1};
  constexpr Single kAreas[4] = {40.3f, 5.04f, 5.04f, 40.3f};  // south, east, west, north
  for (int d = 0; d <= 3; ++d) {
    w.Bltt_Window[d] = kModes[d];
    w.Bvtt_Window(d, 0) = kAreas[d];
    w.Bvtt_Window(d, 1) = 0.67f;   // solar factor
    w.Bvtt_Window(d, 2) = 2.0f;    // U-value
    w.Bvtt_Window(d, 3) = 100.0f;  // glass share, %
  }
}

void FillDefaultRoof(ConstructionWorkSet& w) {
  w.Bvtt_Roof[0] = 237.0f;
  w.Bvtt_Roof[1] = 0.02f;
  w.Bvtt_Roof[2] = 0.15f;
  w.Bvtt_Roof[3] = 0.0f;
}

}  // namespace qn7
