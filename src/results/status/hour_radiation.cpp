/*
 * Draws the 24-hour radiation diagram on a canvas and, over the same frame, the cumulative
 * frequency of the temperature classes. DrawHourRadiation sets the scale, paints the frame and
 * axes, and then adds either the filled class means of a month or one curve per date that
 * HourRadiationDates reads from the class's date list. The frequency curve goes on last, so it and
 * its marker lie on top. Its heights also go back to the caller through the cumulative array.
 */
#include "results/status/hour_radiation.h"

#include <cstdlib>

#include "model/climate/sveby16_climate_class.h"
#include "model/run/class_tables.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

constexpr Long kHourRadiationFrameGrey = 0xE0E0E0;
constexpr Long kHourRadiationDiffuse = 0xC0C0C0;
constexpr Long kHourRadiationDirect = 0x00FFFF;  // yellow
constexpr Long kHourRadiationMarker = 0x0000FF;  // red

// Red sits in the low byte and blue in the high one, so (0, 0, 255) becomes 0xFF0000.
constexpr Long HourRadiationRgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The extra 1 leaves room for the class just below the range: with classes -100..100, class -101
// maps to slot 0 and class 100 to slot 201, the last of the 202.
std::size_t HourRadiationSlot(int klass) { return static_cast<std::size_t>(klass - kClassMin + 1); }

void HourRadiationFrame(Canvas& c, double top) {
  c.Line(0, 0, 24, top, kHourRadiationFrameGrey, LineForm::FilledBox);
  // The white band for hours 8 to 18 covers part of the grey box, so it must be drawn after it.
  c.Line(8, 0, 18, top, kColourWhite, LineForm::FilledBox);
}

}  // namespace

Long HourRadiationColour(int date) {
  static const std::array<Long, 9> base{HourRadiationRgb(0, 0, 0),   HourRadiationRgb(0, 0, 255),
                                        HourRadiationRgb(255, 0, 0), HourRadiationRgb(0, 255, 0),
                                        HourRadiationRgb(192, 64, 0), HourRadiationRgb(255, 0, 255),
                                        HourRadiationRgb(128, 0, 0), HourRadiationRgb(0, 0, 128),
                                        HourRadiationRgb(0, 128, 0)};
  // Entries 0..17 are the nine colours twice and 18..25 black; a 27th date starts again at 0.
  const int entry = ((date % 26) + 26) % 26;
  return entry < 18 ? base[static_cast<std::size_t>(entry % 9)] : 0;
}

// Whatever stands before the first semicolon is dropped, so "-12;1-5;1-12" gives 1-5 and 1-12, and
// a list without a semicolon gives no dates. A part without a dash is read as a month with day 0,
// and an empty part as 0, 0; the drawing skips both.
std::vector<HourRadiationDate> HourRadiationDates(const std::string& dateList) {
  std::vector<HourRadiationDate> dates;
  std::size_t start = dateList.find(';');
  while (start != std::string::npos) {
    const std::size_t end = dateList.find(';', start + 1);
    const std::string part = dateList.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    const std::size_t dash = part.find('-');
    HourRadiationDate d;
    d.month = std::atoi(part.substr(0, dash).c_str());
    if (dash != std::string::npos) d.day = std::atoi(part.substr(dash + 1).c_str());
    dates.push_back(d);
    start = end;
  }
  return dates;
}

HourRadiationDate DrawHourRadiation(Canvas& c, const SVEBY16_ClimateClass& year, const HourRadiationChoice& ch,
                                    std::array<Single, 202>& cumulative) {
  const double top = kHourRadiationTop;
  c.Cls();
  // The upper y comes first and is the larger, so radiation grows upwards. The frame runs from 0
  // to 24 and 0 to 1100, with a margin around it for the tick marks.
  c.Scale(-1, 1.05 * top, 25, -0.05 * top);
  HourRadiationFrame(c, top);
  const Long pen = c.ForeColor();
  c.Line(0, 0, 0, top, pen);
  for (int i = 0; i <= 11; ++i) c.Line(-0.1, 100.0 * i, 0, 100.0 * i, pen);
  c.Line(0, 0, 24, 0, pen);
  for (int i = 0; i <= 24; ++i) c.Line(i, 0, i, -10, pen);

  HourRadiationDate last;
  if (ch.means) {
    auto value = [&](int component, int h) {
      return ch.simplified ? year.Rad_Simplified_HR(component, ch.month, h, ch.klass)
                           : year.Radiation(component, ch.month, h, ch.klass);
    };
    for (int h = 0; h <= 23; ++h) {
      const double a = value(1, h);
      const double b = value(2, h);
      c.Line(h, 0, h + 1, b, kHourRadiationDiffuse, LineForm::FilledBox);
      // Component 2 fills from the base up to b and component 1 sets the outer height, so the
      // yellow box shows only the difference a - b.
      c.Line(h, b, h + 1, a, kHourRadiationDirect, LineForm::FilledBox);
    }
    for (int component = 1; component <= 2; ++component) {
      double p = 0;
      for (int h = 0; h <= 23; ++h) {
        const double a = value(component, h);
        c.Line(h, p, h, a, 0);
        c.Line(h, a, h + 1, a, 0);
        p = a;
      }
    }
  } else {
    const std::vector<HourRadiationDate> dates = HourRadiationDates(year.Radiation_FindIndex(ch.klass));
    // With fewer than two dates no curve is drawn, and the returned date stays 0, 0.
    if (dates.size() >= 2) {
      for (std::size_t k = 0; k < dates.size(); ++k) {
        const HourRadiationDate& d = dates[k];
        // A date outside the year's calendar draws nothing.
        if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) continue;
        // The colour follows the position in the list, so a skipped date still uses up its colour.
        const Long colour = HourRadiationColour(static_cast<int>(k + 1));
        double p = 0;
        for (int h = 1; h <= 24; ++h) {
          if (ch.simplified) {
            const double v = year.Rad_Simplified_Clean_HR(1, d.month, h - 1, d.day);
            // Simplified values are drawn as steps that hold for the whole hour; the others below
            // are joined by sloping lines that reach each value at the end of its hour.
            c.Line(h - 1, p, h - 1, v, colour);
            c.Line(h - 1, v, h, v, colour);
            p = v;
          } else {
            const double v = year.Radiation_Clean(1, d.month, h - 1, d.day);
            c.Line(h - 1, p, h, v, colour);
            p = v;
          }
        }
        last = d;
      }
    }
  }

  const int lo = ch.lo;
  const int hi = ch.hi;
  const int n = hi - lo + 1;
  // Outside these limits the slots of lo - 1 and hi could fall outside the array. In that case
  // neither curve nor marker is drawn and cumulative stays as the caller passed it.
  if (n > 0 && lo >= kClassMin && hi <= kClassMax) {
    cumulative[HourRadiationSlot(lo - 1)] = 0;
    double x0 = 0, y0 = 0;
    for (int i = lo; i <= hi; ++i) {
      const double y = y0 + top * year.Part(0, 1, i);
      cumulative[HourRadiationSlot(i)] = static_cast<Single>(y);
      // The range is stretched over the 24 hours in n equal steps from lo: with lo = -10 and hi =
      // 13, n is 24 and class 2 lands at x = 12. Class hi lands one step short of 24.
      const double x = static_cast<double>(i - lo) / n * 24;
      c.Line(x0, y0, x, y, 0);
      x0 = x;
      y0 = y;
    }
    // Class lo - 1 is accepted too, because its slot was set to 0 above.
    if (ch.klass >= lo - 1 && ch.klass <= hi) {
      const double x = static_cast<double>(ch.klass - lo) / n * 24;
      const double y = cumulative[HourRadiationSlot(ch.klass)];
      c.Line(x, 0, x, top, 0);
      c.SetFillStyle(fill_style::Solid);
      c.SetFillColor(kHourRadiationMarker);
      c.Circle(x, y, 0.2, 0);
    }
  }
  return last;
}

void DrawToWere(Canvas& c) {
  c.Cls();
  c.Scale(-1, 1.05, 25, -0.05);
  HourRadiationFrame(c, 1);
  c.Line(0, 0, 24, 0, 0);
}

}  // namespace qn7
