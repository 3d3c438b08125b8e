/*
 * Works out the wind pressure on each face of a building, the pressure inside it and a mean over
 * its envelope. CalcWindPressure serves the form: it reads the text boxes, draws the pictures, has
 * AutomaticFormFactors fill in the form factors if asked to, passes the numbers to
 * CalcWindPressures and writes the results back as text. Computed factors go into the boxes before
 * the boxes are read for the calculation, so typed and computed factors take the same path. The
 * two validity flags of the result decide where a dash replaces a figure.
 */
#include "model/envelope/wind_pressure.h"

#include <algorithm>
#include <cmath>

#include "model/envelope/wind_pressure_picture.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Power law of the wind speed over the height, v = K · v_ref · z^a, per terrain class; class 0
// takes the typed speed at every height.
struct WindTerrain {
  double K;
  double a;
};
// Indexed by terrain class. In class 1 a reference speed of 5 gives 0.68 x 5 x 8^0.17, about 4.84,
// at height 8. The first row only keeps the indexes aligned, since class 0 bypasses the power law.
constexpr std::array<WindTerrain, kWindTerrainClasses> kWindTerrain = {
    {{1, 0}, {0.68, 0.17}, {0.52, 0.20}, {0.35, 0.25}, {0.21, 0.33}}};

// f = 0 gives the first value and f = 1 the second. Nothing limits f here, so callers must keep it
// within 0 to 1.
double WindMix(double nearer, double farther, double f) { return (1 - f) * nearer + f * farther; }

double WindBoxNumber(std::string& box) { return NumValue(box).ToDouble(); }

std::string WindFigure(Single value) { return Format(value, "0.00"); }

}  // namespace

const std::array<const char*, kWindTerrainClasses>& WindTerrainEntries() {
  static const std::array<const char*, kWindTerrainClasses> entries = {
      "Ange vindhastighet mot byggnad", "Öppet slätt landskap", "Landskap med vindbrytande föremål", "Tätbygd",
      "Stad"};
  return entries;
}

WindPressureResult CalcWindPressures(const WindPressureInput& in) {
  WindPressureResult r;
  // An unknown class must not index the table; it yields zero pressures, not an invalid result.
  const bool known = in.terrainClass >= 0 && in.terrainClass < kWindTerrainClasses;
  const bool powerLaw = known && in.terrainClass > 0;
  // Fewer than one step would leave nothing to average and divide by zero below. A negative height
  // matters only to the power law, where a negative base with a fractional exponent gives NaN.
  if (in.steps < 1 || (powerLaw && in.height < 0)) {
    r.profileValid = false;
    r.meansValid = false;
    return r;
  }
  double areaSum = 0;
  for (Single a : in.area) areaSum += a;
  // Without any area there is nothing to weight by, so the two means drop out while the face
  // pressures are still worked out.
  r.meansValid = areaSum != 0;

  std::array<Single, kWindFaces> sum{};
  std::array<Single, kWindFaces> p{};
  // Dividing by steps + 1 keeps the samples strictly between ground and top: height 8 with 3 steps
  // samples at 2, 4 and 6.
  const double dz = in.height / (in.steps + 1.0);
  for (Long i = 1; i <= in.steps; ++i) {
    const double z = i * dz;
    // No terrain chosen leaves both coefficients at 0: no wind.
    double v = 0;
    if (known) v = powerLaw ? kWindTerrain[in.terrainClass].K * in.vRef * std::pow(z, kWindTerrain[in.terrainClass].a) : in.vRef;
    const double dynamic = kWindAirDensity * v * v / 2;
    for (int j = 0; j < kWindFaces; ++j) {
      p[j] = CSng(in.cp[j] * dynamic);
      sum[j] = CSng(static_cast<double>(sum[j]) + p[j]);
    }
    if (!r.meansValid) continue;
    // pm is the area-weighted mean at this height, taken as the inside pressure, and md the
    // weighted mean distance of the faces from it. Two equal faces at 10 and -6 give pm = 2 and md
    // = 8.
    double pm = 0;
    for (int j = 0; j < kWindFaces; ++j) pm += in.area[j] * static_cast<double>(p[j]);
    pm /= areaSum;
    double md = 0;
    for (int j = 0; j < kWindFaces; ++j) md += in.area[j] * std::fabs(p[j] - pm);
    md /= areaSum;
    r.pIn += pm;
    r.pEnv += md;
  }
  for (int j = 0; j < kWindFaces; ++j) r.pressure[j] = CSng(static_cast<double>(sum[j]) / in.steps);
  r.pIn /= in.steps;
  r.pEnv /= in.steps;
  return r;
}

// Brings the caller's own variable into -180 to 180 as well as returning the factor: 270 becomes
// -90 and gives -0.34.
Single SetFormFactorWall(Single& angle) {
  // The remainder first: whole turns taken off one by one never end for a huge angle. It is
  // exact, so an ordinary angle ends where the turns would have brought it.
  if (angle > 180 || angle < -180) angle = std::fmod(angle, 360.0f);
  while (angle > 180) angle -= 360;
  while (angle < -180) angle += 360;
  const double a = angle;
  // The table is not symmetric: the two sides of the wall were measured apart.
  double value = 0;
  // Neighbouring branches share their end values, so the factor has no jumps between -180 and 180,
  // though the two ends differ (-0.20 and -0.36). The tenth power holds the factor near 0.11 at
  // 67.5 degrees, yet it is already about -0.02 at 85. NaN matches no branch and leaves 0.
  if (a >= 135)
    value = WindMix(-0.35, -0.36, (a - 135) / 45);
  else if (a >= 90)
    value = WindMix(-0.30, -0.35, (a - 90) / 45);
  else if (a >= 45)
    value = WindMix(0.11, -0.30, std::pow((a - 45) / 45, 10));  // falls steeply only near 90
  else if (a >= 0)
    value = WindMix(0.40, 0.11, a / 45);
  else if (a >= -45)
    value = WindMix(0.40, 0.12, -a / 45);
  else if (a >= -90)
    value = WindMix(0.12, -0.34, std::pow((-45 - a) / 45, 10));
  else if (a >= -135)
    value = WindMix(-0.34, -0.35, (-90 - a) / 45);
  else if (a >= -180)
    value = WindMix(-0.35, -0.20, (-135 - a) / 45);
  return static_cast<Single>(value);
}

Single RoofFormFactor(Integer slope, Single pitch, Single theta) {
  const double beta = std::clamp(static_cast<double>(pitch), -90.0, 90.0);
  const double th = std::clamp(static_cast<double>(theta), -90.0, 90.0);
  const auto share = [beta](double lower, double width) { return std::clamp((beta - lower) / width, 0.0, 1.0); };
  const bool windward = slope == 1;
  // c0 with the wind across the ridge, c45 at 45 degrees to it.
  double c0 = -0.5, c45 = -0.5;
  // A pitch below 10 degrees, negative ones included, matches no class and keeps -0.5 for both.
  if (beta >= 50) {
    const double t = share(50, 40);
    // The windward slope starts this class afresh and rises steeply just above 50 degrees.
    if (windward) {
      // At 51 degrees t is only 0.025, but its tenth root is about 0.69, which already lifts c0
      // from -0.35 to about 0.17.
      const double steep = std::pow(t, 0.1);
      c0 = WindMix(-0.35, 0.4, steep);
      c45 = WindMix(-0.45, 0.2, steep);
    } else {
      c0 = WindMix(-0.5, -0.2, t);
      c45 = WindMix(-0.5, -0.3, t);
    }
  } else if (beta >= 30) {
    const double t = share(30, 20);
    c0 = WindMix(-0.35, windward ? 0.3 : -0.5, t);
    c45 = WindMix(-0.45, -0.5, t);
  } else if (beta >= 10) {
    const double t = share(10, 20);
    c0 = WindMix(-0.5, -0.35, t);
    c45 = WindMix(-0.5, -0.45, t);
  }
  double value = 0;
  // The sign of theta makes no difference: 0 gives c0, 45 either way gives c45, and 90 gives -0.6
  // whatever the pitch.
  if (th > 45)
    value = WindMix(c45, -0.6, (th - 45) / 45);
  else if (th > 0)
    value = WindMix(c0, c45, th / 45);
  else if (th > -45)
    value = WindMix(c0, c45, -th / 45);
  else if (th >= -90)
    value = WindMix(c45, -0.6, (-th - 45) / 45);
  return static_cast<Single>(value);
}

std::array<Single, kWindFaces> AutomaticFormFactors(Single alpha, Single beta1, Single beta2, Single theta) {
  std::array<Single, kWindFaces> cp{};
  // Separate variables, because SetFormFactorWall changes its argument. An incidence of 20 gives
  // the faces 20, -160, 110 and -70 degrees; the first two get about 0.27 and -0.27.
  Single toFace1 = alpha, toFace2 = alpha - 180, toFace3 = alpha + 90, toFace4 = alpha - 90;
  cp[0] = SetFormFactorWall(toFace1);
  cp[1] = SetFormFactorWall(toFace2);
  cp[2] = SetFormFactorWall(toFace3);
  cp[3] = SetFormFactorWall(toFace4);
  cp[4] = RoofFormFactor(1, beta1, theta);
  cp[5] = RoofFormFactor(2, beta2, theta);
  // This face has no automatic factor, so automatic mode replaces a typed one by 0.
  cp[6] = 0;
  return cp;
}

WindPressureBoxes DefaultWindPressureBoxes() {
  WindPressureBoxes b;
  b.enabled.fill(true);
  b.Indata[wind_box::Speed] = "5";
  b.Indata[wind_box::Height] = "8";
  b.Indata[wind_box::Steps] = "100";
  b.Indata[wind_box::Incidence] = "20";
  b.Indata[wind_box::Pitch1] = "45";
  b.Indata[wind_box::Pitch2] = "45";
  b.Indata[wind_box::RidgeDirection] = "20";
  const std::array<const char*, kWindFaces> cp = {"0.7", "0.5", "1.2", "0.6", "1.2", "0.6", "-0.3"};
  const std::array<const char*, kWindFaces> area = {"100", "100", "100", "100", "50", "50", "0"};
  // Box numbers count faces from 1, the arrays from 0. As AutoForm starts switched on, these
  // factors last only until the first calculation with inputs in range.
  for (int j = 1; j <= kWindFaces; ++j) {
    b.Indata[wind_box::FormFactor(j)] = cp[j - 1];
    b.Indata[wind_box::Area(j)] = area[j - 1];
  }
  b.LokFor = 0;
  b.AutoForm = true;
  return b;
}

void CalcWindPressure(WindPressureBoxes& boxes, const WindPressurePictures& pictures) {
  auto& box = boxes.Indata;
  WindPressureInput in;
  // A hidden box; a count beyond a million steps would only slow the window down.
  in.steps = CLng(std::clamp(WindBoxNumber(box[wind_box::Steps]), 0.0, 1e6));
  in.height = WindBoxNumber(box[wind_box::Height]);
  in.vRef = WindBoxNumber(box[wind_box::Speed]);

  const Single alpha = CSng(WindBoxNumber(box[wind_box::Incidence]));
  const Single beta1 = std::clamp(CSng(WindBoxNumber(box[wind_box::Pitch1])), -90.0f, 90.0f);
  const Single beta2 = std::clamp(CSng(WindBoxNumber(box[wind_box::Pitch2])), -90.0f, 90.0f);

  Single eavesLeft = 0, eavesRight = 0;
  DrawRoofSlope(pictures.RoofAngleD0, beta1, 1, eavesLeft);
  DrawRoofSlope(pictures.RoofAngleD1, beta2, -1, eavesRight);
  DrawWindArrow(pictures.Arrow, alpha);
  // Drawn last, since it takes both roof pictures and the eaves values handed to the slope calls.
  DrawWindHouse(pictures.House, pictures.RoofAngleD0, pictures.RoofAngleD1, eavesLeft, eavesRight);

  // Computed factors overwrite typed ones, which are not kept. Switching AutoForm off unlocks the
  // boxes with the last computed figures still in them.
  if (boxes.AutoForm && boxes.inputsInRange) {
    const Single theta = CSng(WindBoxNumber(box[wind_box::RidgeDirection]));
    const std::array<Single, kWindFaces> cp = AutomaticFormFactors(alpha, beta1, beta2, theta);
    for (int j = 1; j <= kWindFaces; ++j) {
      box[wind_box::FormFactor(j)] = WindFigure(cp[j - 1]);
      boxes.enabled[wind_box::FormFactor(j)] = false;
    }
  } else {
    for (int j = 1; j <= kWindFaces; ++j) boxes.enabled[wind_box::FormFactor(j)] = true;
  }

  // The computed factors enter as the boxes show them, to two decimals.
  in.terrainClass = boxes.LokFor;
  for (int j = 1; j <= kWindFaces; ++j) {
    in.cp[j - 1] = CSng(WindBoxNumber(box[wind_box::FormFactor(j)]));
    in.area[j - 1] = CSng(WindBoxNumber(box[wind_box::Area(j)]));
  }
  // Nothing is worked from a box out of range: 1e30 m/s overflowed after the box's refusal.
  WindPressureResult r;
  if (boxes.inputsInRange) r = CalcWindPressures(in);
  r.profileValid = r.profileValid && boxes.inputsInRange;
  r.meansValid = r.meansValid && boxes.inputsInRange;

  // A face without area shows a dash even though its pressure was worked out; with weight 0 it has
  // no part in the means either.
  for (int j = 1; j <= kWindFaces; ++j)
    box[wind_box::Pressure(j)] = in.area[j - 1] == 0 || !r.profileValid ? "-" : WindFigure(r.pressure[j - 1]);
  box[wind_box::InsidePressure] = r.meansValid ? Format(r.pIn, "0.00") : "-";
  // The labels drop the sign and a decimal: an inside pressure of -1.32 reads -1.32 in its box but
  // 1.3 Pa in the label.
  const auto mean = [&r](double value) { return r.meansValid ? Format(std::fabs(value), "0.0") + " Pa" : std::string("-"); };
  boxes.ResLabel[0] = CaptionByLanguage("Medeltrycket över klimatskalet för byggnaden är ",
                                         "The mean pressure over the building's envelope is ") + mean(r.pEnv);
  boxes.ResLabel[1] = CaptionByLanguage("Medeltrycket i byggnaden är ", "The mean pressure in the building is ") + mean(r.pIn);
}

}  // namespace qn7
