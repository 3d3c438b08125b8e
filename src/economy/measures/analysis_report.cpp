/*
 * Turns an analysis into a printed report: the measures, then the result lines, then three charts
 * with captions. PrintAnalysisReport carries one running row number through all three parts and
 * starts a new page when it passes the last row; a row lies at 1 + 0.4 * row on the paper.
 * AnalysisReportPageCount sends the same printing to a recording printer, so a change to the page
 * breaks changes the count with it. The result lines are plain text whose indentation tells the
 * printing which of them are headings.
 */
#include "economy/measures/analysis_report.h"

#include <algorithm>
#include <cmath>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "economy/measure/measure_texts.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/result_rows.h"
#include "economy/simple/analysis_charts.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bs_input.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string ReportL(const char* swedish, const char* english) { return IsEnglishLanguage() ? english : swedish; }

std::string ReportKwh(Single v) { return Format(v, "0") + ReportL(" kWh/år", " kWh a year"); }
// Amounts come in kronor and are shown in thousands: 12500 is divided to 12.5 before formatting.
std::string ReportKkrYear(Single kr) { return Format(kr / 1000.0f, "0.0") + ReportL(" kkr/år", " kkr a year"); }
std::string ReportKkr(Single kr) { return Format(kr / 1000.0f, "0.0") + " kkr"; }
// Two outcomes travel as special values in the rate itself and must be caught before it is
// formatted, or they would print as percentages. Everything at or below kNeverRepaysRate counts as
// never repaying.
std::string ReportRate(Single r) {
  if (r <= kNeverRepaysRate) return ReportL("betalar sig aldrig", "never repays");
  if (IsNoInvestmentMarker(r)) return popt().Language().Strings(kNoInvestmentText);
  return Format(r, "0.00") + " %";
}

constexpr Integer kOwnCostText = 9239;

// A saving as the word a reader expects: a negative saving is an increase, printed without its sign.
constexpr Integer kIncreaseText = 9613, kIncreaseLowerText = 9614;
// Gives only the word, so the caller has to print the figure without its sign. Zero counts as a
// saving; `first` picks the form that opens the line.
std::string SavingWord(Single value, bool first) {
  if (value < 0.0f) return popt().Language().Strings(first ? kIncreaseText : kIncreaseLowerText) + " ";
  return first ? ReportL("Besparing ", "Saving ") : ReportL("besparing ", "saving ");
}

// The figures of a measure or a package: what it saves, what it costs, the rate that cost earns.
std::string ReportFigures(Single energy, Single money, Single cost, Single rate) {
  // With energy 1200 and money 800 the saving is named once, ahead of both figures. With energy
  // 1200 and money -500 the money gets its own word, since "saving" would otherwise cover an extra
  // cost.
  std::string saved = SavingWord(energy, true) + ReportKwh(std::fabs(energy)) + ", ";
  // One word when both go the same way; the money its own word when it goes the other way.
  if ((money < 0.0f) != (energy < 0.0f)) saved += SavingWord(money, false);
  saved += ReportKkrYear(std::fabs(money));
  // The four leading spaces are more than layout: PrintAnalysisReport sets each result line
  // without them in bold as a heading.
  return "    " + saved + "; " + ReportL("kostnad ", "cost ") + ReportKkr(cost) + "; " +
         ReportL("internränta ", "internal rate ") + ReportRate(rate);
}

}  // namespace

// Falls back from the project's description to its file name, and to the bare report name when
// both are empty.
std::string AnalysisReportTitle() {
  const std::string report = ReportL("Åtgärdsanalys", "Measures analysis");
  std::string name = Bs().Bs_beskriv[0];
  if (name.empty()) name = BaseFileName(appState().Ps_AktuelProjectFile);
  return name.empty() ? report : report + ": " + name;
}

// Works in three passes: the steps taken, the measures left out, the package as a whole. The first
// pass marks in `chosen` what the second must skip, so their order cannot be swapped.
std::vector<std::string> AnalysisResultLines(TotalAnalysClass& a) {
  using namespace analysis;
  std::vector<std::string> lines;
  const Integer N = a.AntalImplementeringar;
  const auto named = [&](Integer m) {
    return ReportL("Åtgärd nr ", "Measure no. ") + std::to_string(m) + " " + NamnCmx(a, a.Åtgärd(m));
  };
  lines.push_back(ReportL("Valda åtgärder", "Measures chosen"));
  if (N < 1) lines.push_back("    " + ReportL("Ingen åtgärd valdes.", "No measure was chosen."));
  // Indexed by the measure number itself, so entry 0 stays unused.
  std::vector<char> chosen(static_cast<std::size_t>(TotalAnalysClass::kSlots), 0);
  for (Integer o = 1; o <= N && o < TotalAnalysClass::kEntries; ++o) {
    const Integer m = a.ValdÅtgärd(o);
    // A step that does not point at a measure within the analysis' count is passed over without a
    // line.
    if (m < 1 || m >= TotalAnalysClass::kSlots || m > a.AntalÅtgärder) continue;
    // A combination is taken as one step: its members are chosen with it.
    const Integer group = a.Åtgärd(m).KombinationsIndex;
    for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
      // The test j == m marks a measure without a group; group 0 means none and must not tie such
      // measures together.
      if (j == m || (group != 0 && a.Åtgärd(j).KombinationsIndex == group)) chosen[static_cast<std::size_t>(j)] = 1;
    }
    const Integer combination = CombinationGroupOf(a, m);
    lines.push_back(ReportL("Steg ", "Step ") + std::to_string(o) + ": " +
                    (combination > 0 ? CombinationTitle(a, combination) : named(m)));
    // The step's own rate stands beside the rate of the package up to and including that step.
    lines.push_back(ReportFigures(EnergiBesparing(a, 0, o), Besparing(a, 0, o), kostnad(a, o), IntRänta(a, o)) + "; " +
                    ReportL("paketets internränta ", "the package's internal rate ") + ReportRate(IntRäntaTot(a, o)));
    // The step's figures are the combination's; each member's own is its cost.
    for (Integer j = 1; combination > 0 && j <= a.AntalÅtgärder; ++j) {
      if (CombinationGroupOf(a, j) != combination) continue;
      lines.push_back("    " + ReportL("Åtgärd nr ", "Measure no. ") + std::to_string(j) + " " + a.Åtgärd(j).Namn + "; " +
                      popt().Language().Strings(kOwnCostText) + " " + ReportKkr(TotalKostnad(a.Åtgärd(j), 0)));
    }
  }
  // The heading waits for the first measure left out, so it does not appear when everything was
  // chosen.
  bool heading = false;
  // A combination left out is one line under its group's name, not one per member.
  std::vector<Integer> groupsListed;
  for (Integer i = 1; i <= a.AntalÅtgärder && i < TotalAnalysClass::kSlots; ++i) {
    if (chosen[static_cast<std::size_t>(i)]) continue;
    // With Combine at 0 the groups are ignored here and each measure left out gets its own line.
    const Integer group = a.Combine != 0 ? a.Åtgärd(i).KombinationsIndex : 0;
    if (group > 0 && group < TotalAnalysClass::kGroups) {
      // The first member met stands for its group, and its trial supplies the figures: with 2, 4
      // and 5 in one group, 2 is listed while 4 and 5 are skipped.
      if (std::find(groupsListed.begin(), groupsListed.end(), group) != groupsListed.end()) continue;
      groupsListed.push_back(group);
    }
    if (!heading) lines.push_back(ReportL("Åtgärder som inte valdes", "Measures not chosen"));
    heading = true;
    lines.push_back(named(i));
    const TotalAnalysClass::Trial& t = a.Försök(i);
    lines.push_back(t.tried ? ReportFigures(t.energySaving[0], t.saving, t.cost, t.rate)
                            : "    " + ReportL("Inte prövad.", "Not tried."));
  }
  if (N >= 1) {
    lines.push_back(ReportL("Paketet", "The package") + " (" + std::to_string(N) +
                    (N == 1 ? ReportL(" steg)", " step)") : ReportL(" steg)", " steps)")));
    // The package's figures up to its last step, as the window's summary reads them, also after a
    // reassessment that kept fewer steps.
    lines.push_back(ReportFigures(EnergiBesparingTot(a, 0, N), BesparingTot(a, 0, N), a.TotalInvestering, IntRäntaTot(a, N)));
  }
  return lines;
}

// Unlike DrawAnalysisChart, which draws nothing for an unknown chart number, at() throws for one
// outside the table.
std::string AnalysisChartCaption(int chart) {
  return kAnalysisChartCaptions.at(static_cast<std::size_t>(chart))[IsEnglishLanguage() ? 1 : 0];
}

void DrawAnalysisChart(int chart, ChartSurface& surface, TotalAnalysClass& analysis) {
  switch (chart) {
    case 0: DrawTotalDiagram(surface, analysis, true, 1.0f, analysis.AntalSimulationPoints); break;
    case 1: DrawEnergyBeforeAfter(surface, analysis, true, 1.0f); break;
    case 2: DrawCostBeforeAfter(surface, analysis, true, 1.0f); break;
    default: break;
  }
}

// The surface has to draw on `box`: each chart is drawn through the surface and then fetched as a
// snapshot of the box. Raises ObjectNotSet without a paper; frame and picture may be left empty.
// Returns the number of pages begun.
Integer PrintAnalysisReport(TotalAnalysClass& a, RecordingCanvas& box, ChartSurface& surface,
                            const AnalysisReportOutput& out) {
  if (out.paper == nullptr) Raise(Err::ObjectNotSet);
  Printer& paper = *out.paper;
  // Starts at 1 for the page the first frame() opens; from then on each page break adds one, here
  // or in the callback for the measures' rows.
  Integer pages = 1;
  const std::string title = AnalysisReportTitle();
  // Every page's rows in the report's own font, whatever the frame leaves: the rows then break
  // alike on every page and in a count of the pages.
  const std::string fontName = paper.FontName();
  const double fontSize = paper.FontSize();
  const auto frame = [&] {
    if (out.frame) out.frame(title);
    paper.SetFontName(fontName);
    paper.SetFontSize(fontSize);
  };
  // Leaves the current page, either within the same document or by ending it. The callers set row
  // back to 1 themselves.
  const auto nextPage = [&] {
    if (out.keepAllPagesInOneDocument) {
      paper.NewPage();
    } else {
      paper.EndDoc();
    }
    ++pages;
    frame();
  };
  frame();
  Integer row = 1;
  MeasureReportPages onFullPage;
  onFullPage.keepAllPagesInOneDocument = out.keepAllPagesInOneDocument;
  // Called for page breaks inside NicePrintRows, so only the count and the frame are dealt with
  // here. Without the count, pages filled by measures would be missing from the result.
  onFullPage.drawPageFrame = [&] {
    ++pages;
    frame();
  };
  // A combination's members together, each under its own name with its own figures, the group's
  // title above them.
  std::vector<Integer> groupsPrinted;
  for (Integer i = 1; i <= a.AntalÅtgärder; ++i) {
    const Integer group = CombinationGroupOf(a, i);
    if (group == 0) {
      row = NicePrintRows(a.Åtgärd(i), paper, 20, row, kAnalysisReportLastRow, onFullPage);
      continue;
    }
    // The whole group is printed where its first member stands, so the later members are skipped
    // when the loop reaches them. The inner loop can start at i because no lower number belongs to
    // the group.
    if (std::find(groupsPrinted.begin(), groupsPrinted.end(), group) != groupsPrinted.end()) continue;
    groupsPrinted.push_back(group);
    paper.SetFontBold(true);
    paper.SetCurrentX(2);
    paper.SetCurrentY(1 + 0.4 * row);
    paper.Print(CombinationTitle(a, group));
    paper.SetFontBold(false);
    if (++row > kAnalysisReportLastRow) {
      nextPage();
      row = 1;
    }
    for (Integer j = i; j <= a.AntalÅtgärder; ++j) {
      if (CombinationGroupOf(a, j) == group)
        row = NicePrintRows(a.Åtgärd(j), paper, 20, row, kAnalysisReportLastRow, onFullPage);
    }
  }
  // What the analysis found, after what it tried: the figures a report is handed over for.
  ++row;
  const std::vector<std::string> results = AnalysisResultLines(a);
  for (std::size_t k = 0; k < results.size(); ++k) {
    // Tested before printing rather than after, so a page is opened only when a line is waiting
    // for it. This also covers the blank row added ahead of the results.
    if (row > kAnalysisReportLastRow) {
      nextPage();
      row = 1;
    }
    const bool heading = results[k].rfind("    ", 0) != 0;
    paper.SetFontBold(heading);
    paper.SetCurrentX(2);
    paper.SetCurrentY(1 + 0.4 * row);
    paper.Print(results[k]);
    ++row;
  }
  paper.SetFontBold(false);
  // The charts begin on a page of their own, however much room the results left.
  nextPage();
  row = 1;
  // The picture is 18 wide; the height follows from the chart box's proportions, so the chart is
  // not distorted.
  const double height = 18.0 * kAnalysisChartBoxHeightTwips / kAnalysisChartBoxWidthTwips;
  for (int k = 0; k < 3; ++k) {
    // All three charts share one surface, so it is cleared before each and the snapshot is taken
    // before the next is drawn.
    surface.Cls();
    DrawAnalysisChart(k, surface, a);
    if (out.picture) out.picture(box.Snapshot(), 1.6, 1 + 0.4 * row, 18, height);
    // The picture is given 19 rows, 7.6 on the paper, and its caption follows below. With the two
    // rows after the caption a chart takes 21 rows: the first starts at row 1, the second at row
    // 22 if the page holds it.
    row += 19;
    paper.SetFontBold(false);
    paper.SetCurrentX(2);
    paper.SetCurrentY(1 + 0.4 * row);
    paper.Print(AnalysisChartCaption(k));
    row += 2;
    // The next chart's caption would land on row + 19, so while charts remain the page is changed
    // before a picture that would be cut off from its caption.
    const bool pageFull = k < 2 ? row + 19 > kAnalysisReportLastRow : row > kAnalysisReportLastRow;
    if (pageFull) {
      nextPage();
      row = 1;
    }
  }
  if (out.endDocument) paper.EndDoc();
  return pages;
}

// A trial run without frame or picture callbacks. The charts are still drawn, so the box and
// surface passed in are overwritten and end up holding the last one.
Integer AnalysisReportPageCount(TotalAnalysClass& a, RecordingCanvas& chartBox, ChartSurface& boxSurface,
                                const Printer& like) {
  RecordingPrinter scratch;
  scratch.SetScaleMode(like.ScaleMode() == scale_mode::User ? scale_mode::Centimetres : like.ScaleMode());
  // Font and size are taken over from the real printer because the measures' rows break according
  // to them; another font could give another count.
  scratch.SetFontName(like.FontName());
  scratch.SetFontSize(like.FontSize());
  AnalysisReportOutput count;
  count.paper = &scratch;
  count.endDocument = false;
  return PrintAnalysisReport(a, chartBox, boxSurface, count);
}

}  // namespace qn7
