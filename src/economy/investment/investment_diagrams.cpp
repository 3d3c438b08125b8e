// The investment diagrams: the investment against the accumulated saving with its break-even
// lines, and the two diagrams of interest, period and annuity.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "economy/investment/checked_math.h"
#include "economy/investment/diagram_drawing.h"
#include "economy/investment/total_analys_calcyl_class.h"
#include "economy/investment/window_numbers.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

using namespace investment_draw;  // NOLINT(google-build-using-namespace)

namespace {

// The rate of the package so far as a label shows it: with nothing invested and something saved
// every rate repays it (-999), which the analysis rates as the best there is, not as never.
double LabelRate(const Variant& p) {
  // Only the Integer -999 is the marker; a computed rate of another type that happens to equal
  // -999 passes through unchanged.
  return p.Type() == VbVarType::Integer && p.ToDouble() == -999.0 ? 99999.0 : p.ToDouble();
}

}  // namespace

// Draws the line of a break-even divisor d (years) from the origin to where it leaves the plot;
// true when it leaves through the top.
bool TotalAnalysCalcylClass::BreakEvenLine(double d, Long colour) {
  // The saving S at the right edge is I / d; if that lies above the plot, the end is moved back
  // along the same line to the top edge. With both unit factors 1, XMax 1000, YMax 100 and d = 5,
  // S would be 200, so the line ends at investment 500, saving 100. A zero CFC or CFB raises the
  // division error.
  Canvas& c = DrawSurface();
  double I = investment_math::Divide(XMax, CFC);
  double S = std::fabs(d) < 1e-20 ? 0.0 : I / d;
  const double top = investment_math::Divide(YMax, CFB);
  const bool throughTop = S > top;
  if (throughTop) {
    S = top;
    I = d * S;
  }
  // Callers read the canvas position straight after this call to place a label, so nothing may be
  // drawn after this line.
  c.Line(0.0, 0.0, I * CFC, S * CFB, colour);
  return throughTop;
}

// Reads the axis limits and steps into the members and sets the canvas scale. BreakEvenLine and
// the diagrams use both afterwards, so this has to run before any of them draws.
void TotalAnalysCalcylClass::DrawDiagramFrame(FormAccess& Frm, const FrameStyle& style) {
  XMax = CSng(NumberText(Frm, "OptionVALUE.MsX0"));
  YMax = CSng(NumberText(Frm, "OptionVALUE.MsX1"));
  XStep = CSng(NumberText(Frm, "OptionVALUE.MsP0"));
  YStep = CSng(NumberText(Frm, "OptionVALUE.MsP1"));
  Canvas& c = DrawSurface();
  c.Cls();
  const double X = XMax, Y = YMax;
  // The top is given as the larger y, so savings grow upwards. The plot itself is 0..X by 0..Y,
  // with a margin of a fifth at the left and bottom for figures and a tenth at the right and top.
  c.Scale(-0.2 * X, 1.1 * Y, 1.1 * X, -0.2 * Y);
  // Set before any text, because the text widths and the size tests further down depend on it.
  c.SetFontSize(WindowNumber(Frm, "OptionVALUE.Fontsize"));
  c.Line(-0.2 * X, -0.2 * Y, 1.1 * X, 1.1 * Y, kColourWhite, LineForm::FilledBox);
  // The window's picture is painted on printed pages only; a screen surface has the window's own.

  // Some diagrams count their grid in whole numbers, the maximum and the steps rounded.
  const auto steps = [&](Single maximum, Single step, auto draw) {
    // Rounding can turn a step into 0, and ForSteps then draws nothing: a YStep of 0.8 gives no
    // half-step lines (0.4 becomes 0) but full steps of 1.
    if (style.wholeSteps) {
      ForSteps(static_cast<Single>(CInt(maximum)), static_cast<Single>(CInt(step)), draw);
    } else {
      ForSteps(maximum, step, draw);
    }
  };
  c.SetDrawWidth(1);
  // Thin lines at every half step come first; the wider full-step lines with their figures are
  // then drawn over every second one.
  steps(XMax, XStep / 2.0f, [&](Single x) { c.Line(x, 0.0, x, Y, kLightGrey); });
  steps(YMax, YStep / 2.0f, [&](Single y) { c.Line(0.0, y, X, y, kLightGrey); });

  c.SetDrawWidth(2);
  steps(XMax, XStep, [&](Single x) {
    c.Line(x, -0.01 * Y, x, Y, kLightGrey);
    // Each figure centred under its tick, whatever its width and the font's size; the blanks of
    // the digit groups a figure lacks would move it left.
    const std::string figure = Trim(Grouped(x));
    c.SetCurrentX(x - std::fabs(c.TextWidth(figure)) / 2);
    c.SetCurrentY(-0.025 * Y);
    if (ShowTexts) PrintHere(c, figure);
  });
  // An optional hook of the calling diagram, run while the wide pen is still set.
  if (style.afterXTicks) style.afterXTicks();
  // The unit box holds 0, 1 or 2 and picks the title of that index (kr, kkr, Mkr). The exact
  // comparison keeps any other number from being used as an index; it gives an empty title, which
  // is not printed.
  const auto unitTitle = [&](const std::array<std::string, 3>& titles, const char* choice) -> std::string {
    const double unit = WindowNumber(Frm, choice);
    if (unit == 0.0 || unit == 1.0 || unit == 2.0) return titles[static_cast<std::size_t>(unit)];
    return {};
  };
  if (ShowTexts) {
    const std::string title = unitTitle(style.xTitles, "OptionVALUE.CFC");
    if (!title.empty()) PrintAt(c, style.xTitleAt * X, -0.1 * Y, title);
  }
  steps(YMax, YStep, [&](Single y) {
    c.Line(-0.01 * X, y, X, y, kLightGrey);
    const double size = c.FontSize();
    // Larger fonts need more room for the figures, so their start moves left; -0.2 X is the very
    // edge of the scale, and a start beyond it would cut the figures off.
    if (size <= 12) {
      c.SetCurrentX(-style.yNumbersAt * X);
      c.SetCurrentY(y + 0.02 * Y);
    } else if (size <= 18) {
      c.SetCurrentX(-0.16 * X);
      c.SetCurrentY(y + 0.02 * Y);
    } else {
      c.SetCurrentX(-0.2 * X);
      c.SetCurrentY(y + 0.03 * Y);
    }
    if (ShowTexts) PrintHere(c, Format(static_cast<double>(y), style.yNumberPattern));
  });
  const bool small = c.FontSize() <= 12;
  if (ShowTexts) {
    const std::string title = unitTitle(style.yTitles, "OptionVALUE.CFB");
    if (!title.empty()) PrintAt(c, small ? -0.005 * X : -0.01 * X, small ? 1.05 * Y : 1.1 * Y, title);
    PrintAt(c, 0.37 * X, small ? 1.1 * Y : 1.2 * Y, Frm.Text("TitleText"));
  }
  // The black border is drawn last, since the grey grid also runs along x = 0 and y = 0 and would
  // otherwise cover it. The pen is left at width 2 for whatever the diagram draws next.
  c.SetDrawWidth(1);
  c.Line(0.0, 0.0, 0.0, Y, kColourBlack);
  c.Line(X, 0.0, X, Y, kColourBlack);
  c.Line(0.0, 0.0, X, 0.0, kColourBlack);
  c.Line(0.0, Y, X, Y, kColourBlack);
  c.SetDrawWidth(2);
}

void TotalAnalysCalcylClass::DrawRateFan(FormAccess& Frm, double n, const std::string& demandWord) {
  Canvas& c = DrawSurface();
  // The labels stand where their lines leave the plot; lines close together leave there close
  // together, so a rate's label that would print over one already printed is left out, and the
  // demand's label is printed first.
  struct Label {
    double x, y;
    std::string text;
  };
  std::vector<Label> labels;
  // Takes the canvas position as the label's place, so it must directly follow the BreakEvenLine
  // it names.
  const auto labelHere = [&](std::string text) {
    if (ShowTexts) labels.push_back({c.CurrentX(), c.CurrentY(), std::move(text)});
  };
  // At 0 % the present-value factor is the period itself, so n serves as the divisor directly.
  BreakEvenLine(n, kLightGrey);
  labelHere("0%");
  const double size = c.FontSize();
  // Fewer lines as the font grows, so that their labels stay apart.
  for (int r = 1; r <= 50; ++r) {
    // The jumps add up within one pass, on top of the loop's own increment. Up to size 10 the
    // rates drawn are 1 to 6, 8, 10, 15, 20, 25, 30, 40 and 50: after 10 the loop gives 11, then
    // 12, then 15.
    if (size <= 10) {
      if (r > 6) r += 1;
      if (r > 10) r += 3;
      if (r > 30) r += 5;
    } else if (size <= 25) {
      // Here the rates drawn are 1, 2, 5, 10, 15, 20, 30 and 50. From 30 the loop gives 31, which
      // becomes 40 and then 50 in the same pass, so the order of these tests matters.
      if (r == 3) r += 2;
      if (r == 6) r += 4;
      if (r == 11) r += 4;
      if (r == 16) r += 4;
      if (r > 20) r += 9;
      if (r > 30) r += 10;
    }
    BreakEvenLine(Pvf(r, n), kLightGrey);
    labelHere(std::to_string(r) + "%");
  }
  // The demanded rate gets a thick red line. Its label goes to the front of the list, so a nearby
  // rate's label gives way to it; an empty demandWord leaves the line unlabelled.
  if (WindowNumber(Frm, "DemandCheck") == 1.0) {
    c.SetDrawWidth(4);
    const double R = NumberText(Frm, "DemandRentValue");
    BreakEvenLine(Pvf(R, n), kDemandRed);
    if (ShowTexts && !demandWord.empty()) labels.insert(labels.begin(), {c.CurrentX(), c.CurrentY(), demandWord + CStr(R) + "%"});
    c.SetDrawWidth(1);
  }
  struct Box {
    double left, right, low, high;
  };
  std::vector<Box> printed;
  for (const Label& label : labels) {
    // A space's width to spare, so that two labels never read as one ("50%40%").
    const double w = std::fabs(c.TextWidth(label.text + " ")), h = c.TextHeight(label.text);
    // The y axis points upwards, so the text height may have either sign; min and max keep low
    // below high, as the overlap test needs.
    const Box box{label.x, label.x + w, std::min(label.y, label.y + h), std::max(label.y, label.y + h)};
    bool free = true;
    for (const Box& o : printed)
      free = free && (box.right <= o.left || box.left >= o.right || box.high <= o.low || box.low >= o.high);
    // A label that is left out adds no box, so it does not block the labels after it.
    if (!free) continue;
    printed.push_back(box);
    PrintAt(c, label.x, label.y, label.text);
  }
}

// Gives the window's single line colour, or the colour belonging to the measure's life time.
// LifeTimes counts from 1 and the colour boxes from 0, hence k - 1; a life found nowhere in the
// list takes colour 0.
Long TotalAnalysCalcylClass::MeasureColour(FormAccess& Frm, int i) {
  if (ColourByLifeTime != 1) return static_cast<Long>(WindowNumber(Frm, "OptionVALUE.LineColor"));
  int g = 0;
  const Single life = CSng(WindowNumber(Frm, {"MyBruk", i}));
  for (int k = 1; k <= LifeTimeCount; ++k) {
    if (life == LifeTimes[k]) g = k - 1;
  }
  return Frm.BackColor({"DRKF", g});
}

// Draws the frame, the break-even lines of the chosen life times, the rate fan, and then the
// measures as a chain in which each segment starts where the one before it ended. In a language
// other than the two known ones the lines are drawn without titles or life time labels.
void TotalAnalysCalcylClass::DrawInvestDiagram(FormAccess& Frm) {
  FrameStyle style;
  if (Swedish(Language)) {
    style.xTitles = {"Investering [kr]", "Investering [kkr]", "Investering [Mkr]"};
    style.yTitles = {"Besparing [kr/år]", "Besparing [kkr/år]", "Besparing [mkr/år]"};
  } else if (English(Language)) {
    // The amounts are kronor in either language.
    style.xTitles = {"Investment [kr]", "Investment [kkr]", "Investment [Mkr]"};
    style.yTitles = {"Saving [kr/year]", "Saving [kkr/year]", "Saving [Mkr/year]"};
  }
  DrawDiagramFrame(Frm, style);
  Canvas& c = DrawSurface();
  const double X = XMax, Y = YMax;
  const bool labelled = ShowTexts && (Swedish(Language) || English(Language));

  for (int j = 1; j <= 3; ++j) {
    // The first two life times need at least two in the list and the third needs three, so with a
    // single life time none of these lines appears. Each also needs its check box set.
    const int needed = j == 3 ? 2 : 1;
    if (!(LifeTimeCount > needed) || WindowNumber(Frm, {"DRK", j - 1}) != 1.0) continue;
    const Long colour = Frm.BackColor({"DRKF", j - 1});
    // Without interest an investment is repaid when d years of saving equal it, so the life time
    // itself is the divisor.
    const double d = LifeTimes[j];
    const bool throughTop = BreakEvenLine(d, colour);
    if (!labelled) continue;
    const std::string L = CStr(LifeTimes[j]);
    const char* years = LifeTimes[j] == 1.0f ? " year" : " years";
    const double endX = c.CurrentX(), endY = c.CurrentY();
    if (throughTop) {
      PrintHere(c, Swedish(Language) ? "0% vid " + L + " år" : "0% at " + L + years);
    } else {
      PrintHere(c, Swedish(Language) ? "0% vid " : "0% at ");
      // This line has no length: it sets the print position back to endX, a twentieth of the
      // plot's height lower, so that the years stand under the first part of the label.
      c.Line(endX, endY - Y / 20.0, endX, endY - Y / 20.0, colour);
      PrintHere(c, Swedish(Language) ? L + " år" : L + years);
    }
  }

  const double n = NumberText(Frm, "CalcYears");
  DrawRateFan(Frm, n, "Krav ");
  const double size = c.FontSize();

  {
    const bool small = size <= 12;
    c.SetCurrentX(small ? 0.85 * X : 0.6 * X);
    c.SetCurrentY(small ? 0.075 * Y : 0.15 * Y);
    if (ShowTexts && (Swedish(Language) || English(Language))) {
      const std::string text = (Swedish(Language) ? "Antal år = " : "Number of years = ") + Format(n, "0.0");
      c.SetForeColor(kColourBlack);
      c.SetFontBold(true);
      c.Print(text, PrintEnd::SameLine);
      // Bold is switched off again because the measures' names are printed on the same canvas
      // later.
      c.SetFontBold(false);
    }
  }

  c.SetDrawWidth(2);
  const double N = NumberText(Frm, "Nro");
  // Without measures the diagram ends here, with only the frame and the break-even lines.
  if (!(N > 0.0)) return;
  const int count = static_cast<int>(std::floor(N));  // measures 0..N-1 as a counted loop runs them
  double totalSaving = 0.0, totalCost = 0.0;
  for (int i = 0; i < count; ++i) {
    totalSaving += WindowNumber(Frm, {"MyTBesp", i});
    totalCost += WindowNumber(Frm, {"My_Kost", i});
  }
  // Both totals must be above 0 for the chain and its markers to be drawn; names and rates are
  // printed regardless.
  const bool segments = totalSaving > 0.0 && totalCost > 0.0;
  const auto colourOf = [&](int i) { return MeasureColour(Frm, i); };

  double C = 0.0, B = 0.0;
  const bool showRate = WindowNumber(Frm, "OptionVALUE.ShowPercentage") == 1.0;
  const bool names = WindowNumber(Frm, "NamesCheck") == 1.0;
  for (int i = 0; i < count; ++i) {
    const double cost = WindowNumber(Frm, {"My_Kost", i}), saving = WindowNumber(Frm, {"MyTBesp", i});
    const Long colour = colourOf(i);
    // C and B hold the sums of the measures before this one. Costs 1000 and 500 with savings 200
    // and 50 run from (0, 0) to (1000, 200) to (1500, 250), before the unit factors.
    if (segments) c.Line(C * CFC, B * CFB, (C + cost) * CFC, (B + saving) * CFB, colour);
    std::string suffix;
    if (showRate) {
      // The sums include this measure, so the figure is the rate of everything up to and including
      // it, not the measure's own.
      const Variant p = Itteration_1(CSng(C + cost), CSng(B + saving), CSng(n), CSng(n), 0.0f, 0, 0, 0);
      suffix = " (" + RateShown(LabelRate(p), "0.000") + ")";
    }
    if (names) {
      const double half = (WindowNumber(Frm, {"My_VBesp", i}) + WindowNumber(Frm, {"My_EBesp", i})) / 2.0;
      // The name's offset is money, as in the present-value diagram: in kkr or Mkr on the axis it
      // stays beside its segment instead of 100 units off the diagram.
      PrintAt(c, (C + cost / 2.0 + 100.0) * CFC, (B + half) * CFB, Frm.Text({"TA.MyName", i}) + suffix);
    }
    B += saving;
    C += cost;
  }

  const double radius = X / 200.0;
  // The origin is where the first measure's segment starts: it takes that measure's colour.
  const Long originColour = colourOf(0);
  // The markers come in a pass of their own after all the segments: the white disc hides the line
  // ends beneath it and the coloured outline is then drawn on top.
  Marker(c, 0.0, 0.0, radius, kColourWhite, true);
  Marker(c, 0.0, 0.0, radius, originColour, false);
  // The sums start again from 0 so that the second pass meets the same points as the first.
  C = B = 0.0;
  for (int i = 0; i < count; ++i) {
    const double cost = WindowNumber(Frm, {"My_Kost", i}), saving = WindowNumber(Frm, {"MyTBesp", i});
    const Long colour = colourOf(i);
    if (segments) {
      Marker(c, (C + cost) * CFC, (B + saving) * CFB, radius, kColourWhite, true);
      Marker(c, (C + cost) * CFC, (B + saving) * CFB, radius, colour, false);
    }
    B += saving;
    C += cost;
  }
}

// One chain drawn from two sources: quoted, the cost against the quoted saving; otherwise the
// present value of the cost against the yearly saving. The quoted form also overwrites the
// window's period.
void TotalAnalysCalcylClass::DrawChainDiagram(FormAccess& Frm, bool quoted) {
  const bool sv = Swedish(Language), en = English(Language);
  if (quoted) {
    // The period is the longest life among the measures.
    Single L = CSng(WindowNumber(Frm, {"MyBruk", 0}));
    const int last = CInt(NumberText(Frm, "Nro") - 1.0);
    for (int j = 0; j <= last; ++j) {
      const Single life = CSng(WindowNumber(Frm, {"MyBruk", j}));
      if (L < life) L = life;
    }
    // The result goes into the window's own box, and n is read from there just below, so the order
    // matters. Lives of 15, 40 and 20 years give 40, which stays in the window after the drawing.
    Frm.SetText("CalcYears", CStr(L));
  }
  const double n = NumberText(Frm, "CalcYears");

  FrameStyle style;
  // The present-value titles are longer, so they start further left.
  style.xTitleAt = quoted ? 0.85 : 0.65;
  style.wholeSteps = quoted;
  if (quoted) {
    if (sv) {
      style.xTitles = {"Investering [kr]", "Investering [kkr]", "Investering [Mkr]"};
      style.yTitles = {"Kvotad Besparing efter åtgärdens livslängd [kr/år]",
                       "Kvotad Besparing efter åtgärdens livslängd [kkr/år]",
                       "Kvotad Besparing efter åtgärdens livslängd [mkr/år]"};
    } else if (en) {
      // The amounts are kronor in either language.
      style.xTitles = {"Investment [kr]", "Investment [kkr]", "Investment [Mkr]"};
      style.yTitles = {"Saving quoted over the measure's life [kr/year]",
                       "Saving quoted over the measure's life [kkr/year]",
                       "Saving quoted over the measure's life [Mkr/year]"};
    }
  } else if (sv) {
    style.xTitles = {"Nuvärde av investering för kalkyltid [kr]", "Nuvärde av investering för kalkyltid [kkr]",
                     "Nuvärde av investering för kalkyltid [mkr]"};
    style.yTitles = {"Besparing [kr/år]", "Besparing [kkr/år]", "Besparing [mkr/år]"};
  } else if (en) {
    // The amounts are kronor in either language.
    style.xTitles = {"Present value of the investment over the period [kr]",
                     "Present value of the investment over the period [kkr]",
                     "Present value of the investment over the period [Mkr]"};
    style.yTitles = {"Saving [kr/year]", "Saving [kkr/year]", "Saving [Mkr/year]"};
  }
  DrawDiagramFrame(Frm, style);
  Canvas& c = DrawSurface();
  const double X = XMax;
  c.SetDrawWidth(2);
  // In another language the demanded rate's line is drawn without a label.
  DrawRateFan(Frm, n, sv ? "Krav " : en ? "Demand " : "");

  const bool small = c.FontSize() <= 12;
  if (ShowTexts && (sv || en)) {
    c.SetForeColor(kColourBlack);
    c.SetFontBold(true);
    c.SetCurrentX(small ? 0.5 * X : 0.4 * X);
    c.SetCurrentY(small ? 0.05 * YMax : 0.15 * YMax);
    c.Print((sv ? "Antal år = " : "Number of years = ") + Format(n, "0.0"), PrintEnd::SameLine);
    if (quoted) {
      c.SetCurrentX(small ? 0.5 * X : 0.4 * X);
      c.SetCurrentY(small ? 0.1 * YMax : 0.2 * YMax);
      std::string text;
      // A 0 here means one fixed calculation rate, which is shown with its figure; any other value
      // states that the measure's own rate is used.
      if (WindowNumber(Frm, "OptionVALUE.IntRent") == 0.0) {
        text = (sv ? "Kalkylränta = " : "Calculation interest = ") + CStr(WindowNumber(Frm, "OptionVALUE.KalkylRenta")) + "%";
      } else {
        text = sv ? "Kalkylränta = Åtgärdens lönsamhetsränta" : "Calculation interest = the measure's rate of return";
      }
      c.Print(text, PrintEnd::SameLine);
    }
    c.SetFontBold(false);
  }

  c.SetDrawWidth(2);
  const double N = NumberText(Frm, "Nro");
  if (!(N > 0.0)) return;
  const int count = static_cast<int>(std::floor(N));
  double totalSaving = 0.0, totalPresent = 0.0;
  for (int i = 0; i < count; ++i) {
    totalSaving += WindowNumber(Frm, {"MyTBesp", i});
    totalPresent += WindowNumber(Frm, {"TA.MyNuKost", i});
  }
  // Both diagrams judge by the saving and the present value, whatever they draw.
  const bool segments = totalSaving > 0.0 && totalPresent > 0.0;
  // The segments and the markers both take their lengths from these two, so the two passes cannot
  // drift apart.
  const auto dxOf = [&](int i) { return WindowNumber(Frm, {quoted ? "My_Kost" : "TA.MyNuKost", i}); };
  const auto dyOf = [&](int i) { return WindowNumber(Frm, {quoted ? "MyTBespKvot" : "MyTBesp", i}); };
  const bool showRate = WindowNumber(Frm, "OptionVALUE.ShowPercentage") == 1.0;
  const bool names = WindowNumber(Frm, "NamesCheck") == 1.0;
  const Single T = CSng(n);
  double x = 0.0, y = 0.0;
  for (int i = 0; i < count; ++i) {
    const double dx = dxOf(i), dy = dyOf(i);
    if (segments) c.Line(x * CFC, y * CFB, (x + dx) * CFC, (y + dy) * CFB, MeasureColour(Frm, i));
    std::string suffix;
    if (showRate) {
      // The package's rate so far: quoted, at the window's rate switch; else over the present
      // values and the period.
      const Variant p = quoted ? Itteration_1(CSng(x + dx), CSng(y + dy), T, T, 0.0f,
                                              static_cast<Integer>(WindowNumber(Frm, "OptionVALUE.UseKalkylRenta")), 0, 0)
                               : Itteration_1(CSng(x + dx), CSng(y + dy), T, T, 0.0f, 0, 0, 0);
      suffix = " (" + RateShown(LabelRate(p), "0.000") + ")";
    }
    if (names) {
      const double h = quoted ? dx : WindowNumber(Frm, {"MyNuKost", i});
      PrintAt(c, (x + h / 2.0 + 100.0) * CFC, (y + dy / 2.0) * CFB, Frm.Text({"MyName", i}) + suffix);
    }
    // Moved on only after the segment, rate and name are done, since all three need the segment's
    // starting point.
    y += dy;
    x += dx;
  }
  const double radius = X / 200.0;
  Marker(c, 0.0, 0.0, radius, kColourWhite, true);
  Marker(c, 0.0, 0.0, radius, MeasureColour(Frm, 0), false);
  x = y = 0.0;
  for (int i = 0; i < count; ++i) {
    const double dx = dxOf(i), dy = dyOf(i);
    if (segments) {
      Marker(c, (x + dx) * CFC, (y + dy) * CFB, radius, kColourWhite, true);
      Marker(c, (x + dx) * CFC, (y + dy) * CFB, radius, MeasureColour(Frm, i), false);
    }
    y += dy;
    x += dx;
  }
}

// Draws for nine fixed rates a line from the origin whose slope is the annuity factor A for the
// period in Value_0. The line reaches height 1 at x = 1 / A: over 10 years at 4 %, A is about
// 0.123 and the line ends at about 8.11.
void TotalAnalysCalcylClass::DrawAnnuityLineDiagram(FormAccess& Frm) {
  Canvas& c = DrawSurface();
  c.Cls();
  c.Scale(-1.0, 1.2, 11.0, -0.2);
  c.SetFontSize(10);
  c.SetForeColor(kColourBlack);
  c.SetBackColor(kColourWhite);
  c.Line(-1.0, 1.2, 11.0, -0.2, kColourWhite, LineForm::FilledBox);
  c.SetDrawWidth(1);
  for (int k = 1; k <= 20; ++k) c.Line(-0.05, k * 0.05, 10.0, k * 0.05, kLightGrey);
  for (int k = 1; k <= 10; ++k) {
    const double y = k * 0.1;
    c.Line(-0.1, y, 10.0, y, kLightGrey);
    if (ShowTexts) PrintAt(c, -0.5, y + 0.025, Format(y, "0.0"));
  }
  if (ShowTexts) {
    PrintAt(c, -0.5, 0.025, Format(0.0, "0.0"));
    // Above the axis numbers, where it is seen.
    if (Swedish(Language)) PrintAt(c, -0.9, 1.18, "Ränta r [%]");
    if (English(Language)) PrintAt(c, -0.9, 1.18, "Rent r [%]");
  }
  for (int k = 1; k <= 20; ++k) c.Line(k * 0.5, -0.01, k * 0.5, 1.0, kLightGrey);
  for (int x = 1; x <= 10; ++x) {
    c.Line(x, -0.01, x, 1.0, kLightGrey);
    if (ShowTexts) PrintAt(c, x - 0.05, -0.03, Format(static_cast<double>(x), "0"));
  }
  const std::string period = Frm.Text("Value_0");
  if (ShowTexts) {
    PrintAt(c, -0.05, -0.03, Format(0.0, "0"));
    PrintAt(c, -0.5, 1.1, "N [-]");
    if (Swedish(Language)) PrintAt(c, 8.0, 1.15, "Antal år " + period);
    if (English(Language)) PrintAt(c, 8.0, 1.15, "Number of year " + period);
  }
  c.SetDrawWidth(3);
  c.Line(0.0, 0.0, 0.0, 1.0, kColourBlack);
  c.Line(0.0, 0.0, 10.0, 0.0, kColourBlack);
  c.SetForeColor(kLightGrey);
  c.SetDrawWidth(1);

  const double n = TextToDouble(period);
  static constexpr int kRates[9] = {2, 4, 6, 8, 10, 12, 15, 20, 25};
  const auto annuity = [n](int r) {
    const double i = r / 100.0;
    const double d = 1.0 - std::pow(1.0 + i, -n);
    // A period of 0 makes d 0; the huge factor stands in for the division, and the line becomes
    // practically vertical.
    return std::fabs(d) < 1e-25 ? 1e25 : i / d;
  };
  double h[9] = {};
  double last = 9999.0;
  int stack = 0;
  // This first pass only settles the label heights and draws the grey leaders, so that the lines
  // and labels of the second pass lie over them.
  for (int k = 0; k < 9; ++k) {
    const double A = annuity(kRates[k]);
    // Such a line leaves through the right edge before reaching height 1: over 20 years at 2 %, 1
    // / A is about 16.35 and it ends at height 0.61.
    if (1.0 / A > 10.0) {
      h[k] = 10.0 * A;
      continue;
    }
    c.SetCurrentX(1.0 / A);
    // A label closer than 0.4 to the last one at base height climbs above it on a leader line.
    if (last - 1.0 / A < 0.4) {
      ++stack;
      h[k] = 1.03 + 0.03 * stack;
      c.Line(0.0, 0.0, h[k] / A, h[k], kLightGrey);
    } else {
      h[k] = 1.03;
      stack = 0;
      last = c.CurrentX();
    }
  }
  for (int k = 0; k < 9; ++k) {
    const Long colour = k % 2 == 0 ? kColourBlack : kGrey;
    c.SetForeColor(colour);
    // An opaque ground keeps the grid and leader lines from running through the label's text.
    c.SetFontTransparent(false);
    const double A = annuity(kRates[k]);
    const std::string label = "r = " + Format(static_cast<double>(kRates[k]), "0") + "%";
    if (1.0 / A > 10.0) {
      c.Line(0.0, 0.0, 10.0, 10.0 * A, colour);
      if (ShowTexts) PrintAt(c, 10.3, 10.0 * A, label);
    } else {
      c.Line(0.0, 0.0, 1.0 / A, 1.0, colour);
      // At x = h / A the label stands on the continuation of its own line, where the leader ends.
      if (ShowTexts) PrintAt(c, h[k] / A, h[k] + 0.02, label);
    }
  }
  // The labels' opaque ground is this diagram's; the surface's other drawings keep theirs.
  c.SetFontTransparent(true);
}

// Plots the rate against the period, 0 to 50 years by 0 to 35 %, one curve for each annuity factor
// P, and then marks the window's own P and period on top.
void TotalAnalysCalcylClass::DrawRateCurveDiagram(FormAccess& Frm) {
  Canvas& c = DrawSurface();
  c.Cls();
  c.Scale(-10.0, 40.0, 60.0, -5.0);
  c.SetFontSize(10);
  c.Line(-10.0, -5.0, 60.0, 40.0, kColourWhite, LineForm::FilledBox);
  c.SetDrawWidth(1);
  for (int y = 0; y <= 35; ++y) c.Line(-0.5, y, 50.0, y, kLightGrey);
  for (int y = 0; y <= 35; y += 5) {
    c.Line(-1.0, y, 50.0, y, kLightGrey);
    if (ShowTexts) PrintAt(c, -3.0, y + 0.5, Format(static_cast<double>(y), "00"));
  }
  if (ShowTexts) PrintAt(c, -3.0, 38.0, "Ränta r [%]");
  for (int x = 0; x <= 50; ++x) c.Line(x, -0.5, x, 35.0, kLightGrey);
  for (int x = 0; x <= 50; x += 5) {
    c.Line(x, -1.0, x, 35.0, kLightGrey);
    if (ShowTexts) PrintAt(c, x - 0.5, -1.3, Format(static_cast<double>(x), "00"));
  }
  const bool known = Swedish(Language) || English(Language);
  if (ShowTexts && known) PrintAt(c, 54.5, -1.3, "Antal år [år]");
  c.Line(0.0, 0.0, 0.0, 35.0, kColourBlack);
  c.Line(50.0, 0.0, 50.0, 35.0, kColourBlack);
  c.Line(0.0, 0.0, 50.0, 0.0, kColourBlack);
  c.Line(0.0, 35.0, 50.0, 35.0, kColourBlack);

  // One P's curve; gives its rate at 50 years.
  const auto curve = [&](double P, Long colour) {
    double q = 0.0, r = 0.0;
    for (int N = 1; N <= 50; ++N) {
      r = Calc(P, N);
      // Until a rate above 0 has been met, a segment starts from Pcalc(P) instead of the previous
      // whole year.
      if (q > 0.0) {
        c.Line(N - 1, q, N, r, colour);
      } else {
        c.Line(Pcalc(P), q, N, r, colour);
      }
      q = r;
    }
    return r;
  };
  c.SetDrawWidth(1);
  // The bound lies a little above 0.25 so that the rounding gathered by adding Single steps does
  // not lose the last curve.
  for (Single P = 0.05f; P <= 0.252f; P += 0.01f) curve(P, kColourBlack);
  c.SetDrawWidth(2);
  double r = 0.0;
  // The factors 0.05, 0.10, 0.15, 0.20 and 0.25 are drawn again with a wider pen and labelled. r
  // keeps the last curve's rate at 50 years, which places the heading above that curve's label.
  for (Single P = 0.05f; P <= 0.252f; P += 0.05f) {
    r = curve(P, kColourBlack);
    if (ShowTexts) PrintAt(c, 45.0, r + 1.0, "P = " + Format(static_cast<double>(P), "0.00"));
  }
  if (ShowTexts && known) PrintAt(c, 45.0, r + 3.0, "Annuetetsfaktor");

  c.SetDrawWidth(2);
  const double P = NumberText(Frm, {"Pt_1", 0});
  const Long colour = Frm.BackColor({"Colur", 1});
  curve(P, colour);
  const double N0 = NumberText(Frm, {"Pt_1", 1});
  // The vertical line at the period and the horizontal one at its rate cross at the result, which
  // is also written to the window's caption.
  c.Line(N0, 0.0, N0, 35.0, colour);
  const double r0 = Calc(P, N0);
  if (known) Frm.SetCaption({"Ct_1", 0}, "Ränta = " + Format(r0, "0.0"));
  c.Line(0.0, r0, 50.0, r0, colour);
}

}  // namespace qn7
