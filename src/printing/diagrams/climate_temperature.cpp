/*
 * Draws the temperatures, supply-air flow and recovery efficiency of one user day and day part,
 * class by class, against the share of the year. Each class's figures are gathered from the run
 * and balance tables into one record, and the record of the class before gives the segments their
 * left end. The system number decides which curves appear, and the bar option chooses steps or
 * sloped lines. The curve table is reset before the class loop, which then fills it for the
 * read-out. The short form draws two lines on the flow layout and leaves the curve table alone.
 */
#include "printing/diagrams/climate_temperature.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>
#include <string>

#include "common/app_state.h"
#include "common/curve_table.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/diagrams/diagram_text.h"
#include "printing/diagrams/result_axes.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Long kKtBlack = 0x000000, kKtGrey = 0x808080, kKtLightGrey = 0xE0E0E0, kKtRed = 0x0000FF,
               kKtBlue = 0xFF0000, kKtGreen = 0x008000, kKtBrightGreen = 0x00FF00, kKtYellow = 0x00FFFF,
               kKtMagenta = 0xFF00FF, kKtCyan = 0xFFFF00, kKtOlive = 0x00C0C0, kKtBrown = 0x0040C0,
               kKtPaleBlue = 0xFFE0E0, kKtPaleRed = 0xE0E0FF, kKtWhite = 0xFFFFFF;
// The run keeps no flow-limit positions or minimum-temperature mark of its own: the system
// calculation puts the limits beyond the axis (101) and the balance the mark at its right end.
constexpr double kFlowLimitShare = 101;
constexpr double kDayPartMarkX = 100;

std::string KtText(Integer n) { return popt().Language().Strings(n); }

void KtEntry(CurveTable& t, int entry, const std::string& name, const std::string& unit, Long fore) {
  t.CurveName.at(static_cast<std::size_t>(entry)) = name;
  t.CurveUnit.at(static_cast<std::size_t>(entry)) = unit;
  t.CurveColour.at(static_cast<std::size_t>(entry)) = fore;
  t.CurveColour.at(static_cast<std::size_t>(entry + CurveTable::kLastCurve + 1)) = kKtWhite;
}

// The flow curve's colour by the rule that set the class's flow; false: no line. Code 0 is light
// grey, in the bar form only its vertical part white.
bool FlowCaseColour(int code, Long& colour) {
  // An unlisted code returns false and leaves colour as the caller set it.
  switch (code) {
    case -1: colour = kKtBlack; return true;
    case 0: colour = kKtLightGrey; return true;
    case 1: colour = kKtBlue; return true;
    case 2: colour = kKtRed; return true;
    case 3: colour = kKtBrightGreen; return true;
    case 4: colour = kKtMagenta; return true;
    case 5: colour = kKtYellow; return true;
    case 6: colour = kKtCyan; return true;
    default: return false;
  }
}

// One class's figures: x is its share of the year, flow the supply-air flow and yF that flow's
// height in the band above 40. Holding them together lets a whole class be carried over as the
// start of the next segments.
struct ClimateClassValues {
  double x, flow, yF, To, Tr, Ts, Th, Tc, Tg, T1222, T1223, T1234;
};

void DrawClimate(Integer area) {
  const int u = runTables().USERDAY_I;
  const int d = appState().Pv_DayPart;
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const int system = Bv().Bv_Systemval.at(u);
  // F4 admits systems 1 to 4 to the flow, room and outdoor curves; F3 narrows this to 1 to 3 for
  // the supply-air side. Outside 1 to 4 the loop still draws the intake-temperature line.
  const bool F4 = system >= 1 && system <= 4;
  const bool F3 = system >= 1 && system <= 3;
  const bool bars = appState().Pl_CurvesAsBars != 0;
  const bool HR = Bv().Bv_VerkningsgradVariUse.at(u, 9) == 1;
  const bool coolRecovery = Bv().Bv_CoolRegen.at(u) != 0;
  const double dim = Bv().Bv_SupplyAirFlow_Dim.at(u);
  const int lo = bt.Kv_LowestUsedClass.at(d);
  const int hi = bt.Kv_HighestUsedClass.at(d);
  // A class outside the table is read as the nearest end class.
  auto inside = [](int k) { return std::clamp(k, CurveTable::kFirstClass, CurveTable::kLastClass); };
  auto outdoor = [&](int k) { return static_cast<double>(rt.Kv_DayPartTemp.at(d, inside(k))); };
  // The dimensioning flow lies at 45, so half of it gives 40 + 5 * 0.5 = 42.5. A zero dim gives 40
  // without dividing, a negative ratio is lifted to 40, and a flow above dim goes past 45.
  auto flowBand = [&](double flow) { return dim != 0 ? std::max(40 + 5 * flow / dim, 40.0) : 40.0; };
  auto values = [&](int k) {
    k = inside(k);
    ClimateClassValues v{};
    v.x = rt.Kv_FikPartOfYear.at(d, k);
    v.flow = bt.Lv_SupplyAirFlow.at(u, d, k);
    v.yF = flowBand(v.flow);
    v.To = rt.Kv_DayPartTemp.at(d, k);
    v.Tr = rt.Lv_ClassIndoorTemp.at(u, d, k);
    v.Ts = rt.Lv_SupplyAirTemp.at(u, d, k);
    v.Th = rt.InAirTemp_2.at(u, d, k);
    v.Tc = rt.Lv_CoolCoilInTemp.at(u, d, k);
    v.Tg = rt.Lv_SecHeatTemp.at(u, d, k);
    v.T1222 = rt.ReturnTemp_1.at(u, d, k);
    v.T1223 = rt.ReturnTemp_2.at(u, d, k);
    v.T1234 = rt.InAirTemp_3.at(u, d, k);
    return v;
  };
  // The recovery table counts day parts from 0, hence d - 1; the other tables here take d itself.
  auto efficiency = [&](int k) { return static_cast<double>(bt.Lv_ClassRecovery.at(d - 1, inside(k))); };
  auto adjusted = [&](int k) { return static_cast<double>(rt.Kv_IntakeTemp(u, d, inside(k))); };

  // 1: marks before the curves.
  const double yLow = outdoor(lo);
  DiagramLine(0, yLow, -3, yLow + 0.3, kKtBlue);
  DiagramLine(0, yLow, -3, yLow - 0.3, kKtBlue);
  const double yCoil = rt.Lv_CoolCoilInTemp.at(u, d, inside(hi));
  DiagramLine(100, yCoil, 103, yCoil + 0.3, kKtBrown);
  DiagramLine(100, yCoil, 103, yCoil - 0.3, kKtBrown);
  const double yHigh = outdoor(hi);
  DiagramLine(100, yHigh, 103, yHigh + 0.3, kKtRed);
  DiagramLine(100, yHigh, 103, yHigh - 0.3, kKtRed);
  const double m = Lv().Lv_MinTillatenTemp.at(u, 1);
  // The lowest allowed room temperature is marked by a line reaching 5 degrees to either side of
  // it.
  DiagramLine(kDayPartMarkX, m - 5, kDayPartMarkX, m + 5, kKtRed);
  DiagramLine(0, 40, 0, 45, kKtRed);
  DiagramLine(100, 40, 100, 45, kKtRed);
  DiagramLine(0, 40, 100, 40, kKtRed);
  DiagramLine(0, 45, 100, 45, kKtRed);
  for (int limit = 4; limit <= 7; ++limit) DiagramLine(kFlowLimitShare, 40, kFlowLimitShare, 45, kKtRed);
  // An exhaust-air system has no supply air: its flow band shows the air it draws, and a supply-air
  // flow of its own it never runs would only mislead.
  if (F3) DiagramText(1, 50, 38, KtText(2717) + DimFlowText(dim) + " l/s·m²");

  // 2: start values.
  const int k0 = inside(static_cast<int>(std::floor(2 * rt.Kv_LowestUsedTemp.at(d))));
  ClimateClassValues prev = values(k0);
  {
    // The outdoor and T1234 curves start from class lo, the other values from k0, which can be a
    // different class.
    const ClimateClassValues atLow = values(lo);
    prev.To = atLow.To;
    prev.T1234 = atLow.T1234;
  }
  // Has to follow values(k0), which put that class's share in x; the first segments start at the
  // left axis.
  prev.x = 0;
  if (!F4) prev.yF = 40;
  double prevAdjusted = adjusted(lo);
  // The efficiency steps start from the foot of the band.
  double prevEfficiencyY = 40;

  // 3: the curve table of the pane.
  CurveTable& t = Curves();
  KtEntry(t, 0, KtText(1216), KtText(1215), kKtBlack);
  KtEntry(t, 1, KtText(1217), "l/s,m2", kKtBlack);
  KtEntry(t, 2, KtText(1218), "°C", kKtBlack);
  KtEntry(t, 3, KtText(1219), "°C", kKtBlack);
  KtEntry(t, 4, KtText(1220), "°C", kKtGrey);
  KtEntry(t, 5, KtText(1221), "°C", kKtBlack);
  KtEntry(t, 6, KtText(1222), "°C", kKtOlive);
  KtEntry(t, 7, KtText(1223), "°C", kKtOlive);
  KtEntry(t, 8, KtText(1224), "°C", kKtBlue);
  KtEntry(t, 9, KtText(1225), "°C", kKtBlue);
  KtEntry(t, 10, KtText(1226), "°C", kKtRed);
  KtEntry(t, 11, KtText(1231), "°C", kKtGrey);
  KtEntry(t, 12, KtText(1232), "°C", kKtGreen);
  KtEntry(t, 13, KtText(1234), "°C", kKtMagenta);
  KtEntry(t, 14, KtText(1236), "%", kKtCyan);
  KtEntry(t, 15, "ReheatTemp - 0.2", "°C", kKtBlack);
  t.CurveCount = 15;
  for (int k = CurveTable::kFirstClass; k <= CurveTable::kLastClass; ++k) {
    t.CurvePlotY(d, 0, k) = 0;
    // Form and system decide which curves get points: only the bar form fills 2, 3 and 9, only the
    // sloped form 13. A curve left out keeps kNoPoint rather than an earlier drawing's position.
    for (int c = 1; c <= t.CurveCount; ++c) t.CurvePlotY(d, c, k) = CurveTable::kNoPoint;
  }
  for (int k = std::max(hi - 1, CurveTable::kFirstClass); k <= CurveTable::kLastClass; ++k) t.CurvePlotY(d, 0, k) = 100;
  // Position and value are stored apart because some curves are drawn shifted or in the scale of
  // the 40 to 45 band, while the read-out needs the real figure.
  auto reg = [&](int curve, int k, double plotY, double value) {
    t.CurvePlotY(d, curve, k) = static_cast<Single>(plotY);
    t.CurveValue(d, curve, k) = static_cast<Single>(value);
  };
  // The jump stands at the previous class's share and the level part spans the class, so y1 holds
  // from x0 to x1.
  auto bar = [&](double x0, double y0, double x1, double y1, Long colour) {
    DiagramLine(x0, y0, x0, y1, colour);
    DiagramLine(x0, y1, x1, y1, colour);
  };
  // Both day parts' limits stand at the same share (day part 1's two, day part 2's one).
  auto flowLimits = [&](double x, double yF) {
    // With the limit at 101 a share up to 100 takes the blue branch; a share equal to the limit
    // draws nothing.
    if (x > kFlowLimitShare) DiagramLine(x, yF, x, 40, kKtRed);
    if (x < kFlowLimitShare) DiagramLine(x, yF, x, 40, kKtBlue);
  };
  Integer& stripeCounter = DiagramCurveIndex();
  // A band from 20.3 to 22.5 becomes the boxes 20.3 to 20.9, 21.1 to 21.9 and 22.1 to 22.5,
  // leaving gaps at the whole degrees. The count runs in the shared curve index, which is
  // overwritten here.
  auto stripes = [&](double x0, double x1, double a, double b, Long colour) {
    stripeCounter = static_cast<Integer>(std::floor(a) - 1);
    ForEachDegreeStripe(a, b, [&](double lower, double upper) {
      DiagramBox(x0, lower, x1, upper, colour);
      ++stripeCounter;
    });
  };

  // 4: the classes.
  for (int k = lo; k <= hi; ++k) {
    const ClimateClassValues v = values(k);
    reg(0, k, v.x, v.x);
    // Without supply-air flow, or with system 0, no area is hatched whatever was asked for.
    if (v.flow > 0 && system != 0) {
      auto hatch = [&](double a, double b, Long colour) { DiagramLine(v.x, a, v.x, b, colour); };
      switch (area) {
        case 0:
          if (v.Th > v.To && F3)
            hatch(v.Th, v.To, kKtRed);
          else if (coolRecovery && v.Tr < v.To && v.Th < v.To && F3)
            hatch(v.Th, v.To, kKtBlue);
          break;
        case 1:
          if (v.Ts > v.Th && F3) hatch(v.Ts, v.Th, kKtRed);
          break;
        case 2:
          if (v.To > v.Ts && F3) {
            if (coolRecovery && v.To >= v.Tr) {
              // The efficiency is taken as a whole percent. With To = 30, Tr = 24 and an
              // efficiency of 0.5 the second end is 24 + 6 * 0.5 = 27, so one line joins Ts and 27
              // and another joins To and Tc.
              const double p = std::round(100 * static_cast<double>(rt.Lv_HxEffUsed.at(d, inside(k))));
              hatch(v.Ts, v.Tr + (v.To - v.Tr) * (1 - p / 100), kKtBlue);
              hatch(v.To, v.Tc, kKtBlue);
            } else {
              hatch(v.Ts, v.Tc, kKtBlue);
            }
          }
          break;
        case 3:
          if (v.Tg > v.Ts && F3) hatch(v.Tg, v.Ts, kKtRed);
          break;
        // There is no F3 test here, so system 4 gets this hatching as well.
        case 4: hatch(v.Tg, v.Tr, kKtBlue); break;
        default: break;
      }
    }
    reg(1, k, v.yF, v.flow);
    Long flowColour = kKtBlack;
    const bool flowDrawn = FlowCaseColour(rt.Lv_FlowCase.at(inside(k)), flowColour);
    if (F4 && bars) {
      if (flowDrawn) {
        DiagramLine(prev.x, prev.yF, prev.x, v.yF, rt.Lv_FlowCase.at(inside(k)) == 0 ? kKtWhite : flowColour);
        DiagramLine(prev.x, v.yF, v.x, v.yF, flowColour);
      }
      flowLimits(v.x, v.yF);
      const double a = rt.Lv_ClassIndoorTemp.at(u, -1, inside(k));
      // A span of at most 0.001 gets a single box instead of stripes. The bands are filled before
      // this class's temperature lines, which would otherwise be covered.
      if (v.Tr - a > 0.001) {
        reg(2, k, a, a);
        if (F3) stripes(prev.x, v.x, a, v.Tr, kKtPaleBlue);
      } else if (F3) {
        DiagramBox(prev.x, v.Tr, v.x, a, kKtPaleBlue);
        reg(2, k, a, a);
      }
      const double b = rt.Lv_ClassIndoorTemp.at(u, 0, inside(k));
      reg(3, k, b, b);
      if (b - v.Tr > 0.001)
        stripes(prev.x, v.x, v.Tr, b, kKtPaleRed);
      else
        DiagramBox(prev.x, v.Tr, v.x, b, kKtPaleRed);
      DiagramLine(prev.x, v.Tr, v.x, v.Tr, kKtGrey);
      reg(4, k, v.Tr, v.Tr);
      bar(prev.x, prev.To, v.x, v.To, kKtBlack);
      reg(5, k, v.To, v.To);
      if (HR && F3) {
        DiagramLine(prev.x, prev.T1222, v.x, prev.T1222, kKtGreen);
        DiagramLine(prev.x, prev.T1223, v.x, prev.T1223, kKtGreen);
      }
      if (F3) {
        bar(prev.x, prev.Ts, v.x, v.Ts, kKtBlue);
        reg(8, k, v.Ts, v.Ts);
        bar(prev.x, prev.Th, v.x, v.Th, kKtBlue);
        reg(9, k, v.Th, v.Th);
        // Shifted down by 0.2 so that it does not hide the blue Th curve: Th = 18 is drawn at 17.8
        // but read out as 18.
        bar(prev.x, prev.Th - 0.2, v.x, v.Th - 0.2, kKtRed);
        reg(10, k, v.Th - 0.2, v.Th);
        bar(prev.x, prev.Tc, v.x, v.Tc, kKtGrey);
        reg(11, k, v.Tc, v.Tc);
        // Shifted up by 0.2, which keeps it apart from the Ts curve where Tg equals Ts.
        bar(prev.x, prev.Tg + 0.2, v.x, v.Tg + 0.2, kKtGreen);
        reg(12, k, v.Tg + 0.2, v.Tg);
      }
    } else if (F4) {
      // The sloped form joins the previous class's point to this one, so prev must still hold the
      // class before.
      if (flowDrawn) DiagramLine(prev.x, prev.yF, v.x, v.yF, flowColour);
      flowLimits(v.x, v.yF);
      DiagramLine(prev.x, prev.Tr, v.x, v.Tr, kKtGrey);
      reg(4, k, v.Tr, v.Tr);
      DiagramLine(prev.x, prev.To, v.x, v.To, kKtBlack);
      reg(5, k, v.To, v.To);
      if (F3) {
        DiagramLine(prev.x, prev.Ts, v.x, v.Ts, kKtBlue);
        reg(8, k, v.Ts, v.Ts);
        DiagramLine(prev.x, prev.Th - 0.2, v.x, v.Th - 0.2, kKtRed);
        reg(10, k, v.Th - 0.2, v.Th);
        DiagramLine(prev.x, prev.T1234, v.x, v.T1234, kKtMagenta);
        reg(13, k, v.T1234, v.T1234);
        DiagramLine(prev.x, prev.Tc, v.x, v.Tc, kKtGrey);
        reg(11, k, v.Tc, v.Tc);
        DiagramLine(prev.x, prev.Tg + 0.2, v.x, v.Tg + 0.2, kKtGreen);
        reg(12, k, v.Tg + 0.2, v.Tg);
      }
    }
    // An efficiency of 0.6 is drawn at 43 and read out as 60 %.
    const double yE = 40 + 5 * efficiency(k);
    if (F3) {
      bar(prev.x, prevEfficiencyY, v.x, yE, kKtCyan);
      reg(14, k, yE, 100 * efficiency(k));
    }
    prevEfficiencyY = yE;
    // The intake temperature is drawn for every system and is sloped in the bar form too.
    DiagramLine(prev.x, prevAdjusted, v.x, adjusted(k), kKtBlack);
    prevAdjusted = adjusted(k);
    if (HR) {
      if (F3) {
        DiagramLine(prev.x, prev.T1222, v.x, v.T1222, kKtOlive);
        DiagramLine(prev.x, prev.T1223, v.x, v.T1223, kKtOlive);
      }
      reg(6, k, v.T1222, v.T1222);
      reg(7, k, v.T1223, v.T1223);
    }
    // Comes last, because the segments above take their left end from the class before.
    prev = v;
  }

  // 5: texts after the loop.
  // The legend's rows from the top; on paper under the diagram's scale and title, off the grid.
  const bool paper = DiagramOnPaper();
  // Row 2 stands at -39.5 on paper and at -22.5 on the screen.
  const auto rowY = [paper](int row) { return paper ? -36.5 - 1.5 * row : -17.5 - 2.5 * row; };
  DiagramText(1, 50, rowY(1), KtText(2719));
  // Row numbers are fixed, so without a supply-air side the one remaining text keeps its place in
  // row 1.
  if (F3) {
    DiagramText(1, 50, rowY(0), KtText(7567));
    DiagramText(1, 50, rowY(3), KtText(2721));
    DiagramText(1, 50, rowY(4), KtText(2722));
    DiagramText(1, 50, rowY(2), KtText(2720));
  }
}

void DrawClimateShort() {
  const int u = runTables().USERDAY_I;
  const int d = appState().Pv_DayPart;
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const int lo = bt.Kv_LowestUsedClass.at(d);
  const int hi = bt.Kv_HighestUsedClass.at(d);
  const double factor = flowDiagramScale().FlowDiagramFactor;
  double px = 0;
  double pFlow = bt.Lv_SupplyAirFlow.at(u, 1, 0);
  // Efficiencies are drawn a thousandfold, 0.6 at 600. Starting from class lo's own value makes
  // the first segment level.
  double pEff = 1000 * static_cast<double>(bt.Lv_ClassRecovery.at(d - 1, std::clamp(lo, -100, 100)));
  for (int k = lo; k <= hi; ++k) {
    const double x = rt.Kv_FikPartOfYear.at(d, k);
    // A zero dimensioning flow puts the flow line at 1 instead of scaling the flow.
    const double flow = Bv().Bv_SupplyAirFlow_Dim.at(1) != 0 ? factor * bt.Lv_SupplyAirFlow.at(1, d, k) : 1;
    DiagramLine(px, pFlow, x, flow, kKtGreen);
    const double eff = 1000 * static_cast<double>(bt.Lv_ClassRecovery.at(d - 1, k));
    DiagramLine(px, pEff, x, eff, kKtBlue);
    px = x;
    pFlow = flow;
    pEff = eff;
  }
}

void ReportClimateError(const std::exception& e) {
  // Both drawing forms report here; the pointer is restored before the message waits for an
  // answer.
  SetMainWindowPointer(kPointerDefault);
  MsgBox(KtText(2715) + "\n" + e.what(), vbExclamation, "Module:GLOBAL-Draw_Klimat_FTemp");
}

}  // namespace

std::string DimFlowText(double dim) {
  // Cutting 0.357 gives floor(35.7) / 100 = 0.35, while 0.1234567 keeps five decimals as 0.12345.
  // The stream then drops trailing zeros, so 1.50 is written 1.5.
  const double places = dim < 0.2 ? 1e5 : 1e2;
  const double v = std::floor(dim * places) / places;
  std::ostringstream out;
  out.precision(10);
  out << v;
  // With its leading zero and the decimal sign of the page's other figures: ".1" read as a typo.
  const std::string s = WithDecimalSign(out.str());
  // Zero gets the leading blank too; a negative figure has its minus sign there.
  return v >= 0 ? " " + s : s;
}

void DrawClimateTemperatures(Integer area) {
  try {
    // An area outside 0 to 4 reaches the drawing unchanged and leaves just the curves.
    DrawClimate(area);
  } catch (const std::exception& e) {
    ReportClimateError(e);
  }
}

void DrawClimateTemperaturesShort() {
  try {
    // The same handler serves the short form, so a failure part way leaves the segments already
    // drawn.
    DrawClimateShort();
  } catch (const std::exception& e) {
    ReportClimateError(e);
  }
}

}  // namespace qn7
