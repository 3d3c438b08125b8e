// The profit diagrams of the measure list: accumulated profit by annuities or present values,
// curves of constant rate of return, and the energy use before and after as stacked bars.
#include <cmath>
#include <string>
#include <vector>

#include "calc/step_table.h"
#include "economy/investment/checked_math.h"
#include "economy/investment/diagram_drawing.h"
#include "economy/investment/total_analys_calcyl_class.h"
#include "economy/investment/window_numbers.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/number_input.h"

namespace qn7 {

using namespace investment_draw;  // NOLINT(google-build-using-namespace)
namespace im = investment_math;

namespace {

// Colours are 0x00BBGGRR with blue in the high byte, so 0xFF8080 is a light blue and 0x80 a dark
// red.
constexpr Long kDemandLines = 0xFF8080;
constexpr Long kUncorrected = 0xC0C0FF;
constexpr Long kDemandGreen = 0x80FF80;
constexpr Long kDemandDark = 0x80;
constexpr Long kProfitDemand = 0x40;

struct Point {
  double x = 0.0, y = 0.0;
};

double Option(FormAccess& W, const char* name) { return WindowNumber(W, name); }

// The rates the profit-curve diagram draws for a font size, in order.
std::vector<int> ProfitRates(double size) {
  // The loop moves its own counter, so each test sees the jumps made by the tests before it, and
  // their order decides the result. Up to size 10 the rates are 1 to 6, 8, 10, 15, 20, 25, 30, 40
  // and 50.
  std::vector<int> rates;
  for (int r = 1; r <= 50; ++r) {
    if (size <= 10) {
      if (r > 6) r += 1;
      if (r > 10) r += 3;
      if (r > 30) r += 5;
    } else if (size <= 25) {
      // Up to size 25 the list is 1, 2, 5, 10, 15, 20, 30 and 50. For example, the counter reaches
      // 31, gets 9 and then 10 added, and 50 is stored.
      if (r == 3) r += 2;
      if (r == 6) r += 4;
      if (r == 11) r += 4;
      if (r == 16) r += 4;
      if (r > 20) r += 9;
      if (r > 30) r += 10;
    }
    rates.push_back(r);
  }
  return rates;
}

}  // namespace

// Builds each axis title in three sizes, plain, thousands (k) and millions (M), and hands them to
// DrawDiagramFrame with the callback. The callback may be empty: the annuity and profit-curve
// diagrams pass none.
void TotalAnalysCalcylClass::DrawWordFrame(FormAccess& Frm, double yNumbersAt, bool lowerYear,
                                           const std::string& yPattern, std::function<void()> afterXTicks) {
  const std::string invest = WindowText(Frm, "Investering"), money = WindowText(Frm, "Money");
  const std::string saving = WindowText(Frm, "Besparing");
  const std::string year = lowerYear ? LCase(WindowText(Frm, "Year")) : WindowText(Frm, "Year");
  FrameStyle style;
  style.xTitles = {invest + " [" + money + "]", invest + " [k" + money + "]", invest + " [M" + money + "]"};
  style.yTitles = {saving + " [" + money + "/" + year + "]", saving + " [k" + money + "/" + year + "]",
                   saving + " [M" + money + "/" + year + "]"};
  style.yNumbersAt = yNumbersAt;
  style.yNumberPattern = yPattern;
  style.afterXTicks = std::move(afterXTicks);
  DrawDiagramFrame(Frm, style);
}

// Draws the measures as a chain, each segment starting where the one before it ended. There are
// three passes: segments with their labels, then the markers, then the optional list. Both callers
// run it last, so the chain lies over their rate curves.
void TotalAnalysCalcylClass::DrawProfitChain(FormAccess& Frm, ChainKind kind, int count, double sumSaving,
                                             double sumCost) {
  Canvas& c = DrawSurface();
  // Without a positive total on both axes no segment or end marker is drawn, but labels, the
  // origin marker and the list still are.
  const bool segments = sumSaving > 0.0 && sumCost > 0.0;
  const bool curve = kind == ChainKind::ProfitCurve;
  // The rate shown follows the diagram: the accumulated kinds use the package's rate up to the
  // measure, the curve kind the measure's own.
  const auto rate = [&](int i) {
    switch (kind) {
      case ChainKind::AccumulatedAnnuity: return WindowNumber(Frm, {"MyProcAccA", i});
      case ChainKind::AccumulatedPresentValue: return WindowNumber(Frm, {"MyProcAccN", i});
      case ChainKind::ProfitCurve: break;
    }
    return WindowNumber(Frm, {"MyProc", i});
  };
  const std::string pattern = curve ? "0.000" : "0.0";
  const bool names = WindowNumber(Frm, "NamesCheck") == 1.0;
  const bool list = Option(Frm, "OptionVALUE.ShowListInGraph") == 1.0;
  // X and Y add up unscaled window numbers; CFC and CFB are applied only when a point is drawn.
  // Scaling the sums as well would apply the factors twice.
  double X = 0.0, Y = 0.0;
  for (int i = 0; i < count; ++i) {
    const double cost = WindowNumber(Frm, {"My_Kost", i}), saving = WindowNumber(Frm, {"MyTBesp", i});
    std::string label;
    if (Option(Frm, "OptionVALUE.ShowNrInGraph") == 1.0) label += Format(static_cast<double>(i), "0 ");
    if (Option(Frm, "OptionVALUE.ShowNameInGraph") == 1.0) label += Frm.Text({"MyName", i}) + " ";
    // With the list switched on the percentage is left out here, since the list has its own option
    // for it.
    if (Option(Frm, "OptionVALUE.ShowPercentInGraph") == 1.0 && !list)
      label += " (" + RateShown(rate(i), pattern.c_str()) + ")";
    const Long colour = MeasureColour(Frm, i);
    const auto segment = [&] {
      if (segments) c.Line(X * CFC, Y * CFB, (X + cost) * CFC, (Y + saving) * CFB, colour);
    };
    if (kind == ChainKind::AccumulatedPresentValue) {
      // The horizontal offset is a percentage of the plot's width, so 2 moves the label by 2 % of
      // XMax. The vertical offset is added as it is, in plot units.
      c.SetCurrentX((X + cost / 2.0) * CFC + Option(Frm, "OptionVALUE.XposAtCurve") * XMax / 100.0);
      c.SetCurrentY((Y + saving / 2.0) * CFB + Option(Frm, "OptionVALUE.YposAtCurve"));
      if (names) {
        // On a white ground, so that the curves beneath do not cross it.
        c.SetFontTransparent(false);
        c.Print(label, PrintEnd::SameLine);
        c.SetFontTransparent(true);
      }
      // Drawn after the label, because the label's white ground would otherwise blank out part of
      // the segment.
      segment();
    } else {
      segment();
      if (curve) {
        // The offset is a tenth of the plot's width per unit of the panel's choice.
        c.SetCurrentX((X + cost / 2.0) * CFC + Option(Frm, "OptionVALUE.XposAtCurve") * XMax / 10.0);
        c.SetCurrentY((Y + saving / 2.0) * CFB + Option(Frm, "OptionVALUE.YposAtCurve"));
      } else {
        c.SetCurrentX((X + cost / 2.0) * CFC + 100.0);
        c.SetCurrentY((Y + saving / 2.0) * CFB);
      }
      if (names) PrintHere(c, label);
    }
    Y += saving;
    X += cost;
  }

  if (count > 0) {
    const double radius = XMax / 200.0;
    // The origin is where the first measure's segment starts: it takes that measure's colour.
    Marker(c, 0.0, 0.0, radius, kColourWhite, true);
    Marker(c, 0.0, 0.0, radius, MeasureColour(Frm, 0), false);
    // The chain is walked again from the origin so that the markers cover the finished segments.
    // Drawn in the first pass, each marker would be crossed by the next segment.
    X = Y = 0.0;
    for (int i = 0; i < count; ++i) {
      const double cost = WindowNumber(Frm, {"My_Kost", i}), saving = WindowNumber(Frm, {"MyTBesp", i});
      if (segments) {
        // A white disc hides the line ends, then a ring in the measure's colour goes on top. The
        // order cannot be turned round, or the disc would cover the ring.
        Marker(c, (X + cost) * CFC, (Y + saving) * CFB, radius, kColourWhite, true);
        Marker(c, (X + cost) * CFC, (Y + saving) * CFB, radius, MeasureColour(Frm, i), false);
      }
      Y += saving;
      X += cost;
    }
  }

  if (!list) return;
  for (int i = 0; i < count; ++i) {
    if (kind == ChainKind::AccumulatedPresentValue) {
      // A list placed outside the plot is brought back, and stays so in the panel.
      double xPos = Option(Frm, "OptionVALUE.XPos"), yPos = Option(Frm, "OptionVALUE.YPos");
      if (xPos > XMax) xPos = 1.05 * XMax;
      if (xPos < 0.0) xPos = 0.0;
      if (yPos > YMax) yPos = 0.6 * YMax;
      if (yPos < 0.0) yPos = 0.0;
      // The corrected position has to be stored before the row is placed, since the lines below
      // read it from the window again.
      SetWindowNumber(Frm, "OptionVALUE.XPos", xPos);
      SetWindowNumber(Frm, "OptionVALUE.YPos", yPos);
    }
    const double H = CInt(c.TextHeight("H"));
    c.SetCurrentX(Option(Frm, "OptionVALUE.XPos"));
    c.SetCurrentY(Option(Frm, "OptionVALUE.YPos") + i * H);
    std::string row = Format(static_cast<double>(i), "0") + " " + Frm.Text({"MyName", i});
    if (Option(Frm, "OptionVALUE.ShowPercentage") == 1.0) row += " (" + RateShown(rate(i), pattern.c_str()) + ")";
    PrintHere(c, row);
  }
}

// Draws the frame, the life-time text, one curve per rate and then the chain. The curves advance
// one step per measure. With annuities a step goes right by the cost and up by its yearly cost;
// with present values it goes right by what the saving can repay and up by the saving.
void TotalAnalysCalcylClass::DrawProfitAccDiagram(FormAccess& Frm, bool presentValue) {
  const double N = NumberText(Frm, "Nro");
  // A count of zero or less, or below 1, leaves only the frame, its lines and texts, and an empty
  // chain.
  const int count = N > 0.0 ? static_cast<int>(std::floor(N)) : 0;
  const double demand = NumberText(Frm, "DemandRentValue");
  const std::string yPattern = presentValue && CSng(NumberText(Frm, "OptionVALUE.MsX1")) < 10.0f ? "### ### ### ##0.00" : "### ### ### ##0";
  std::function<void()> demandLines;
  if (presentValue) {
    // The lambda captures locals by reference, so it may be called only while this method is
    // running.
    demandLines = [&] {
      Canvas& c = DrawSurface();
      c.SetDrawWidth(2);
      // The investment and the saving of the packages that reach the required rate.
      double Xd = 0.0, Yd = 0.0;
      const int last = CInt(N - 1.0);
      for (int k = 0; k <= last; ++k) {
        // AccumulatedRate(k) rates measures 0 to k together, but only measure k's own cost and
        // saving are added. With accumulated rates of 12, 9 and 5 and a demand of 8, the first two
        // measures count and the lines cross at the end of the second.
        if (AccumulatedRate(Frm, static_cast<Integer>(k)) >= demand) {
          Xd += WindowNumber(Frm, {"My_Kost", k}) * CFC;
          Yd += WindowNumber(Frm, {"MyTBesp", k}) * CFB;
        }
      }
      c.Line(Xd, 0.0, Xd, YMax, kDemandLines);
      c.Line(0.0, Yd, XMax, Yd, kDemandLines);
    };
  }
  DrawWordFrame(Frm, 0.1, presentValue, yPattern, demandLines);
  Canvas& c = DrawSurface();
  c.SetDrawWidth(2);
  const bool small = c.FontSize() <= 12;
  c.SetCurrentX(small ? 0.65 * XMax : 0.4 * XMax);
  c.SetCurrentY(small ? 0.075 * YMax : 0.15 * YMax);
  const Single firstLife = CSng(WindowNumber(Frm, {"MyBruk", 0}));
  bool equal = true;
  // Compared as Single, the type the life times are shown in. A list of one measure counts as
  // equal.
  for (int i = 1; i < count; ++i) equal = equal && CSng(WindowNumber(Frm, {"MyBruk", i})) == firstLife;
  // The annuity diagram shows the text whenever texts are on; the present-value diagram also needs
  // the advanced option.
  if (ShowTexts && (!presentValue || Option(Frm, "OptionVALUE.Advanced") == 1.0)) {
    c.SetForeColor(kColourBlack);
    c.SetFontBold(true);
    c.Print(equal ? WindowText(Frm, "LifeTime1") + CStr(firstLife) + " " + WindowText(Frm, "Year")
                  : WindowText(Frm, "DiffLifeTime"),
            PrintEnd::SameLine);
    c.SetFontBold(false);
  }
  c.SetDrawWidth(2);

  double sumSaving = 0.0, sumCost = 0.0;
  if (count > 0) {
    auto& steps = runTables().Ps_StepValues;
    // A table the measures analysis has not filled yet holds no rates: it gets the rates that
    // analysis's total diagram fills it with (0, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90, ...).
    bool empty = true;
    for (int k = 1; k <= 9; ++k) empty = empty && steps.at(k) == 0.0f;
    if (empty) {
      Single coarse = 1.0f;
      BuildStepTable(coarse);
    }
    // `steps` refers to the shared run table, not a copy, so this zero and the demand written at
    // index m remain there after the diagram is drawn.
    steps.at(0) = 0.0f;
    const bool demandTicked = WindowNumber(Frm, "DemandCheck") == 1.0;
    // Index m holds the demanded rate. When ticked it sits at 11, after the table's rates, and
    // gets its own colour and label; otherwise it takes index 10 and is drawn as an ordinary grey
    // curve.
    const int m = demandTicked ? 11 : 10;
    const int mode = static_cast<int>(Option(Frm, "OptionVALUE.OkorrPlym"));
    // Each rate has its own pair of points, all starting at the origin: prev and cur for the curve
    // itself, prev2 and cur2 for its twin without the profit share.
    std::vector<Point> prev(m + 1), cur(m + 1), prev2(m + 1), cur2(m + 1);
    std::vector<double> accumulated(m + 1, 0.0);
    std::vector<Single> share(count, 0.0f);
    // The plot's edges in unscaled units, because the curve points are also kept unscaled until
    // they are drawn.
    const double right = im::Divide(XMax, CFC), top = im::Divide(YMax, CFB);
    for (int i = 0; i < count; ++i) {
      const double cost = WindowNumber(Frm, {"My_Kost", i}), saving = WindowNumber(Frm, {"MyTBesp", i});
      const double life = WindowNumber(Frm, {"MyBruk", i});
      if (!presentValue) {
        // The measure's share of the package's profit at the package's own rate.
        const double r = WindowNumber(Frm, {"MyProcAccA", i});
        double A = 0.0, S = 0.0;
        // A becomes the yearly cost of the package so far, including the shares already given to
        // earlier measures, which is why the measures must be taken in order. Say measure 0 costs
        // 100 a year with a share of 20, and measure 1 costs 100 a year: A is 220. If the savings
        // S add up to 250, measure 1 gets a share of 30.
        for (int j = 0; j < i; ++j)
          A += im::Divide(WindowNumber(Frm, {"My_Kost", j}), Pvf(r, WindowNumber(Frm, {"MyBruk", j}))) + share[j];
        A += im::Divide(cost, Pvf(r, life));
        for (int j = 0; j <= i; ++j) S += WindowNumber(Frm, {"MyTBesp", j});
        // In mode 2 every share is zero, so the curves are plain annuities and coincide with their
        // uncorrected twins.
        share[i] = mode == 2 ? 0.0f : CSng(S - A);
      }
      sumSaving += saving;
      sumCost += cost;
      steps.at(m) = CSng(demand);
      const bool lastMeasure = i == count - 1;
      for (int k = 0; k <= m; ++k) {
        const double R = steps.at(k);
        prev[k] = cur[k];
        prev2[k] = cur2[k];
        double dX = 0.0, dY = 0.0, dY2 = 0.0;
        if (!presentValue) {
          double C = 0.0;
          if (i == 0) {
            C = R == 0.0 ? 0.0 : share[0] + im::Divide(cost, Pvf(R, life));
            accumulated[k] = cost;
          } else {
            C = share[i] + im::Divide(cost, Pvf(R, life));
            accumulated[k] += cost;
          }
          // The last step runs on to the right edge.
          double t = 1.0;
          if (lastMeasure) {
            const double d = accumulated[k] - prev[k].x;
            // Stretches the last step to the edge without changing its slope. With the edge at
            // 10000, the start at 6000 and a cost of 2000, t is 2: both dX and dY are doubled. A
            // practically zero d would blow up the division, so a fixed 1000 is used.
            t = std::fabs(d) > 0.0001 ? (right - prev[k].x) / d : 1000.0;
          }
          dX = t * cost;
          dY = t * C;
          // Takes the profit share out again, leaving the pure annuity for the twin.
          dY2 = t * (C - share[i]);
        } else {
          // The present value of the saving over the measure's life: the investment that just
          // earns the rate R.
          const double C = saving * Pvf(R, life);
          accumulated[k] = i == 0 ? saving : accumulated[k] + saving;
          if (lastMeasure) {
            // The last step runs on to the top edge, or to the right edge when that comes first.
            const double d = accumulated[k] - prev[k].y;
            const double t = std::fabs(d) > 0.0001 ? (top - prev[k].y) / d : 1000.0;
            // Reaching the top may overshoot the right edge, and then t2 shortens both parts
            // alike. From the origin, with top 100, saving 50 and C 400, t is 2 and the step would
            // end at 800. With the edge at 600, t2 is 0.75 and the step ends at (600, 75). The 0.1
            // % margin keeps rounding from triggering this.
            if (prev[k].x + t * C > 1.001 * right) {
              const double t2 = std::fabs(t * C) > 0.0001 ? (right - prev[k].x) / (t * C) : 1000.0;
              dX = t2 * t * C;
              dY = t2 * t * saving;
            } else {
              dX = t * C;
              dY = t * saving;
            }
          } else {
            dX = C;
            dY = saving;
          }
        }
        // A negative share can outweigh the annuity; the curve then runs level instead of falling.
        if (dY < 0.0) dY = 0.0;
        cur[k] = {prev[k].x + dX, prev[k].y + dY};
        cur2[k] = {prev2[k].x + dX, prev2[k].y + dY2};
        if (!presentValue) {
          // Moves the end of a step back along its own line to the top edge. A curve already at
          // the edge gets t = 0 on a further rise beyond the margin, and so stays where it is.
          const auto cutAtTop = [&](const Point& p, Point& q) {
            if (CSng(q.y) > CSng(top * 1.001)) {
              const double t = (top - p.y) / (q.y - p.y);
              q = {p.x + t * dX, top};
            }
          };
          cutAtTop(prev[k], cur[k]);
          cutAtTop(prev2[k], cur2[k]);
        } else if (cur[k].x > 1.001 * right) {
          // Steps before the last are not fitted to the plot above, so one that passes the right
          // edge is cut here, with its height reduced in the same proportion.
          const double t = (right - prev[k].x) / (cur[k].x - prev[k].x);
          cur[k] = {right, prev[k].y + t * dY};
        }
        const bool isDemand = demandTicked && k == m;
        const Long colour = isDemand ? (presentValue ? kDemandDark : kDemandGreen) : kLightGrey;
        const std::string label = isDemand ? (presentValue ? WindowText(Frm, "Krav") : std::string("Krav")) + " " +
                                                 Format(R, "0.0") + "%"
                                           : Format(R, k > 0 ? "0" : "0.0") + "%";
        if (presentValue) c.SetDrawWidth(isDemand ? 4 : 2);
        // Mode 1 adds each curve's uncorrected twin; the present-value curves have none and are
        // drawn as in the other modes.
        if (!presentValue && mode == 1)
          c.Line(prev2[k].x * CFC, prev2[k].y * CFB, cur2[k].x * CFC, cur2[k].y * CFB, kUncorrected);
        // In mode 0 the annuity curve for a rate of 0 is left out; the present-value diagram draws
        // it in every mode.
        if (presentValue || !(mode == 0 && R == 0.0))
          c.Line(prev[k].x * CFC, prev[k].y * CFB, cur[k].x * CFC, cur[k].y * CFB, colour);
        // No position is set first: the label is printed at the current point left by the drawing
        // before it. Drawing anything else in between could move the label.
        if (lastMeasure && ShowTexts) PrintHere(c, label);
      }
    }
    c.SetDrawWidth(2);
  }
  DrawProfitChain(Frm, presentValue ? ChainKind::AccumulatedPresentValue : ChainKind::AccumulatedAnnuity, count,
                  sumSaving, sumCost);
}

// Draws the curves of constant rate, then the curve of the demanded rate if ticked, and the
// measures' own chain on top. All curves use the `step` lambda, which advances one curve by one
// measure.
void TotalAnalysCalcylClass::DrawProfitCurveDiagram(FormAccess& Frm) {
  DrawWordFrame(Frm, 0.12, true, "### ### ### ##0", {});
  Canvas& c = DrawSurface();
  const bool small = c.FontSize() <= 12;
  c.SetCurrentX(small ? 0.65 * XMax : 0.4 * XMax);
  c.SetCurrentY(small ? 0.075 * YMax : 0.15 * YMax);
  if (ShowTexts) {
    c.SetForeColor(kColourBlack);
    c.SetFontBold(true);
    c.Print(WindowText(Frm, "DiffLifeTime"), PrintEnd::SameLine);
    c.SetFontBold(false);
  }
  c.SetDrawWidth(2);
  const double N = NumberText(Frm, "Nro");
  const int count = N > 0.0 ? static_cast<int>(std::floor(N)) : 0;
  double sumSaving = 0.0, sumCost = 0.0;
  for (int i = 0; i < count; ++i) {
    // The totals are needed only by DrawProfitChain, to decide whether segments are drawn.
    sumSaving += WindowNumber(Frm, {"MyTBesp", i});
    sumCost += WindowNumber(Frm, {"My_Kost", i});
  }

  // One step of a curve of rate r for measure i: to the right by the investment, up by its
  // annuity, held inside the plot.
  const auto step = [&](Point& p, Point& q, double r, int i, bool checked) {
    const double L = WindowNumber(Frm, {"MyBruk", i});
    const double a = Pvf(r, L);
    // The last end point becomes the new start, so a curve's steps must be taken in measure order,
    // and each curve needs its own pair of points.
    p = q;
    // The room left to the right and upwards, in scaled plot units like dx and dy.
    const double RX = XMax - p.x * CFC, RY = YMax - p.y * CFB;
    double dx = WindowNumber(Frm, {"My_Kost", i}) * CFC;
    // The last measure runs on to the right edge whatever it costs, so that the curve crosses the
    // whole plot.
    if (dx > RX || i == count - 1) dx = RX;
    // The yearly amount that repays dx at this rate. A factor of practically zero gives a level
    // step instead of a huge one.
    double dy = std::fabs(a) < 1e-20 ? 0.0 : dx / a;
    if (dy > RY) {
      dy = RY;
      // Recomputing the width from the limited height keeps the slope. With a = 10, a step of 5000
      // to the right rises 500; if only 300 is left, the width becomes 3000.
      dx = a * dy;
    }
    // For a positive factor, limiting the height only makes dx smaller, so neither limit should be
    // passed here. The demand curve is drawn unchecked and skips both this test and the next.
    if (checked && (dy > RY || dx > RX)) MsgBox("Fel i kurvritning", vbOKOnly);
    q = {im::Divide(dx, CFC) + p.x, im::Divide(dy, CFB) + p.y};
    if (checked && CSng(YMax * 1.001) < CSng(q.y * CFB)) {
      q.x = a * YMax / CFB;
      if ((XMax / CFC) * 1.001 < q.x) {
        q = {XMax / CFC, (XMax / CFC - p.x) / a + p.y};
      } else {
        q.y = YMax / CFB;
      }
    }
  };
  const std::vector<int> rates = ProfitRates(c.FontSize());
  std::vector<Point> prev(rates.size()), cur(rates.size());
  // Measures form the outer loop because each call of `step` moves a curve on by one measure only;
  // the label follows on the last one.
  for (int i = 0; i < count; ++i) {
    for (std::size_t k = 0; k < rates.size(); ++k) {
      step(prev[k], cur[k], rates[k], i, true);
      c.Line(prev[k].x * CFC, prev[k].y * CFB, cur[k].x * CFC, cur[k].y * CFB, kLightGrey);
      if (i == count - 1 && ShowTexts) PrintHere(c, std::to_string(rates[k]) + "%");
    }
  }
  if (WindowNumber(Frm, "DemandCheck") == 1.0) {
    Point p, q;
    const double r = NumberText(Frm, "DemandRentValue");
    for (int i = 0; i < count; ++i) {
      // The demand curve is drawn in a wider line than the grey ones; the width is set back before
      // the chain.
      c.SetDrawWidth(4);
      step(p, q, r, i, false);
      c.Line(p.x * CFC, p.y * CFB, q.x * CFC, q.y * CFB, kProfitDemand);
    }
    if (count > 0 && ShowTexts) PrintHere(c, "s.Krav " + CStr(r) + "%");
  }
  c.SetDrawWidth(2);
  DrawProfitChain(Frm, ChainKind::ProfitCurve, count, sumSaving, sumCost);
}

// Draws two stacked bars, the energy use before and after the measures, on an axis fitted to the
// use before. The grid comes first, so that axis and bars lie over it.
void TotalAnalysCalcylClass::DrawBeforeAfterBars(FormAccess& Frm) {
  const auto text = [](Integer n) { return popt().Language().Strings(n); };
  const double H = NumberText(Frm, "HeatUse"), E = NumberText(Frm, "ElUse");
  const double S = H + E;
  // The power of ten nearest on a logarithmic scale, then the first multiple of it above S.
  const double e = Log10(S);
  // For S = 130 the logarithm is about 2.11, so Y starts at 100 and the loop raises it to 200. For
  // S = 400 it is about 2.60, which rounds up to 3: Y is 1000 at once and the loop changes
  // nothing.
  Single Y = CSng(std::pow(10.0, std::floor(e + 0.5)));
  for (int k = 2; k <= 9; ++k) {
    if (Y < S && S < k * static_cast<double>(Y)) {
      Y = CSng(k * static_cast<double>(Y));
      break;
    }
  }
  Canvas& c = DrawSurface();
  c.Cls();
  // The plot is 0 to 100 wide and 0 to Y high, with y growing upwards. The rest is margin for the
  // axis numbers, the unit and the captions under the bars.
  c.Scale(-20.0, 1.1 * Y, 110.0, -0.2 * Y);
  c.Line(-20.0, 1.1 * Y, 110.0, -0.2 * Y, kColourWhite, LineForm::FilledBox);
  c.SetFontSize(WindowNumber(Frm, "OptionVALUE.Fontsize"));
  constexpr Long kFaint = 0xE0E0E0, kRed = 0xFF, kGreen = 0xFF00;
  c.SetDrawWidth(2);
  for (int k = 0; k <= 100; ++k) c.Line(0.0, k * Y / 100.0, 100.0, k * Y / 100.0, kFaint);
  // Every tenth line is drawn again at double width, so the tens stand out from the single per
  // cents.
  c.SetDrawWidth(4);
  for (int k = 0; k <= 10; ++k) c.Line(0.0, k * Y / 10.0, 100.0, k * Y / 10.0, kFaint);
  c.SetDrawWidth(2);
  c.Line(0.0, 0.0, 0.0, Y, kColourBlack);
  for (int k = 0; k <= 10; ++k) {
    const double y = k * Y / 10.0;
    c.Line(-1.0, y, 0.0, y, kColourBlack);
    PrintAt(c, -5.0, y + Y / 50.0, Format(y, "0"));
  }
  PrintAt(c, 1.0, 1.05 * Y, "kWh/m²." + LCase(text(kYearUnitText)));
  PrintAt(c, 27.0, -0.1, text(kBeforeText));
  PrintAt(c, 67.0, -0.1, text(kAfterText));
  // The outline comes after the filling, which would otherwise cover its inner edge.
  const auto part = [&](double x1, double y1, double x2, double y2, Long colour) {
    c.Line(x1, y1, x2, y2, colour, LineForm::FilledBox);
    c.Line(x1, y1, x2, y2, kColourBlack, LineForm::Box);
  };
  part(20.0, 0.0, 40.0, H, kRed);
  PrintAt(c, 42.0, H / 2.0, text(kHeatPartText));
  // Electricity is stacked on the heat, so this part begins at H and the whole bar ends at S.
  part(20.0, H, 40.0, H + E, kGreen);
  PrintAt(c, 42.0, H + E / 2.0, text(kElectricityPartText));

  // The measure count as the leading number of its text.
  const double N = LeadingNumber(Frm.Text("Nro"));
  const int count = N > 0.0 ? static_cast<int>(std::floor(N)) : 0;
  double SV = 0.0, SE = 0.0;
  const int heatUnit = Frm.ListIndex({"ebespSortIn", 1}), elUnit = Frm.ListIndex({"vbespSortIn", 1});
  for (int i = 0; i < count; ++i) {
    // With the last argument true, UnitScale divides: by 1000 for unit 0 and by a million for unit
    // 1, so 25000 in unit 0 becomes 25. Any other unit gives -1e25 instead of a converted value.
    SV += UnitScale(Frm, "SOVBespData", heatUnit, CSng(WindowNumber(Frm, {"My_VBespkWhM2", i})), true);
    SE += UnitScale(Frm, "SOEBespData", elUnit, CSng(WindowNumber(Frm, {"My_EBespkWhM2", i})), true);
  }
  part(60.0, 0.0, 80.0, H - SV, kRed);
  // The electricity part starts at the reduced heat, and its own height is E - SE. With H = 120, E
  // = 40, SV = 30 and SE = 10, red runs from 0 to 90 and green from 90 to 120.
  part(60.0, H - SV, 80.0, H + E - SV - SE, kGreen);
}

}  // namespace qn7
