/*
 * Turns an analysis of measures into the texts of its two result tables, and passes chart drawing
 * on to the screen or to another output. Build writes both tables into one grid of strings:
 * columns 0 to 13 hold the package step by step, columns 14 to 21 the measures left out. The marks
 * in IncludedMeasure join the two, since a measure marked while the main rows are written gets no
 * row in the second table. MainLast and SecondCount record how far each table reaches, and
 * ListRows uses them to hand out the text columns.
 */
#include "dialogs/economy/total_analys_result.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/numeric_helpers.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/result_rows.h"
#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "printing/draw_o.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

using analysis::Besparing;
using analysis::BesparingTot;
using analysis::DriftKostnad;
using analysis::EnergiBesparing;
using analysis::EnergiResult;
using analysis::IntRänta;
using analysis::IntRäntaTot;
using analysis::kostnad;

// The arithmetic of the rounding is single precision, as the figures are. Rounded to the nearest,
// halves away from zero: cut down, 61,38 kkr read 61,3 and 13 251 kWh 13 200.
Single ResultRound(Single v) { return std::round(v); }

std::string ResultF2(Single v) { return Format(v, "0.00"); }
// A rate, or the words for a marker that is none: never repaid, nothing invested.
std::string ResultRate(Single v, const char* pattern) {
  // The markers are tested before formatting because they are ordinary numbers that would
  // otherwise print as rates.
  if (v <= kNeverRepaysRate) return popt().Language().Strings(kNeverRepaysText);
  if (IsNoInvestmentMarker(v)) return popt().Language().Strings(kNoInvestmentText);
  return Format(v, pattern);
}

// The column heads, Swedish then English.
const char* const kResultHeadings[2][TotalAnalysResultTables::kColumns] = {
    {"Åtgärder", "Åtgärdskostnad [kkr]", " El [kWh]", " El [kWh]", "Värme [kWh]", "Värme [kWh]", "Direktkyla [kWh]",
     "Direktkyla [kWh]", "Total energi [kWh]", "Total energi [kWh]", "Total kostnad [kkr]", "Total kostnad [kkr]",
     "Internränta", "Internränta", "Ej lönsamma åtgärder", "Åtgärdskostnad [kkr]", " El [kWh]", "Värme [kWh]",
     "Direktkyla [kWh]", "Total energi [kWh]", "Total kostnad [kkr]", "Internränta"},
    {"Measures", "Cost of measure [kkr]", " Electricity [kWh]", " Electricity [kWh]", "Heat [kWh]", "Heat [kWh]",
     "Direct cooling [kWh]", "Direct cooling [kWh]", "Total energy [kWh]", "Total energy [kWh]", "Total cost [kkr]",
     "Total cost [kkr]", "Internal rate", "Internal rate", "Unprofitable measures", "Cost of measure [kkr]",
     " Electricity [kWh]", "Heat [kWh]", "Direct cooling [kWh]", "Total energy [kWh]", "Total cost [kkr]",
     "Internal rate"}};
const char* const kResultSubHeadings[2][TotalAnalysResultTables::kColumns] = {
    {"", "", "Förbruk.", "Besparing", "Förbruk.", "Besparing", "Förbruk.", "Besparing", "Förbruk.", "Besparing",
     "Förbruk.", "Besparing", "Indiv.", "Totalt", "", "", "Besparing", "Besparing", "Besparing", "Besparing",
     "Besparing", "Indiv."},
    {"", "", "Use", "Saving", "Use", "Saving", "Use", "Saving", "Use", "Saving", "Use", "Saving", "Single", "Total", "",
     "", "Saving", "Saving", "Saving", "Saving", "Saving", "Single"}};

int ResultLanguage() { return IsEnglishLanguage() ? 1 : 0; }
std::string ResL(const char* swedish, const char* english) { return IsEnglishLanguage() ? english : swedish; }

}  // namespace

std::string GetRough(Single v) {
  const Single a = std::fabs(v);
  if (a == 0.0f) return "0";
  if (a > 100000.0f) return Format(ResultRound(v / 1000.0f) * 1000.0f, "0");
  if (a > 10000.0f) return Format(ResultRound(v / 100.0f) * 100.0f, "0");
  if (a > 1000.0f) return Format(ResultRound(v / 10.0f) * 10.0f, "0");
  if (a > 100.0f) return Format(ResultRound(v), "0");
  if (a > 10.0f) return Format(ResultRound(v * 10.0f) / 10.0f, "0.0");
  // Anything below 0.01 reads "0", as a true zero does; 0.006 is not rounded up to 0.01.
  if (a < 0.01f) return "0";
  return Format(ResultRound(v * 100.0f) / 100.0f, "0.00");
}

std::string ResultColumnHeading(int column) {
  if (column < 0 || column >= TotalAnalysResultTables::kColumns) return {};
  return kResultHeadings[ResultLanguage()][column];
}

std::string ResultColumnSubHeading(int column) {
  if (column < 0 || column >= TotalAnalysResultTables::kColumns) return {};
  return kResultSubHeadings[ResultLanguage()][column];
}

// In the window, column 11 also carries the running sum and the step number, so it needs a heading
// of its own; the other columns share the page's.
std::string ResultWindowSubHeading(int column) {
  if (column == 11) return ResL("Besparing (hittills:steg)", "Saving (so far:step)");
  return ResultColumnSubHeading(column);
}

TotalAnalysResultTables::TotalAnalysResultTables()
    : text_(static_cast<std::size_t>(kColumns) * kRows) {}

// The write access: it raises an error outside the grid, where Cell returns an empty text. Cells
// lie row by row, so column 3 of row 2 is at 2 * kColumns + 3.
std::string& TotalAnalysResultTables::ResultText(int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) Raise(Err::SubscriptOutOfRange);
  return text_[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)];
}

// Returns a reference to a static empty string outside the grid, so a list may ask for rows past
// the end.
const std::string& TotalAnalysResultTables::Cell(int column, int row) const {
  static const std::string none;
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return none;
  return text_[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)];
}

// Marks measure m together with the measures that share its required group or its combination.
// Group number 0 means no group and is never matched, or one ungrouped measure would mark all the
// others. One call follows the groups of m itself, not the further groups of the members it finds.
void TotalAnalysResultTables::Include(TotalAnalysClass& a, Integer m) {
  if (m < 0 || m >= kIncluded) Raise(Err::SubscriptOutOfRange);
  IncludedMeasure[static_cast<std::size_t>(m)] = true;
  // Number 0, a step without a measure, marks slot 0 and has no groups to look up.
  if (m < 1) return;
  TotalAnalysÅtgärdClass& measure = a.Åtgärd(m);
  const Integer g = measure.SkallGrupp, c = measure.KombinationsIndex;
  for (Integer u = 1; u <= a.AntalÅtgärder; ++u) {
    TotalAnalysÅtgärdClass& other = a.Åtgärd(u);
    if ((g != 0 && other.SkallGrupp == g) || (c != 0 && other.KombinationsIndex == c))
      IncludedMeasure[static_cast<std::size_t>(u)] = true;
  }
}

// With the second table shown, the comment field starts lower and is shorter, and the first
// footnote list takes 3 notes instead of 12.
void TotalAnalysResultTables::ShowDiss(bool show) {
  Page.secondTable = show;
  Page.commentTop = show ? 11040 : 9480;
  Page.commentHeight = show ? 615 : 2370;
  Page.commentCapacity = show ? 3 : 12;
}

// Fills both tables from the analysis, the main one first, because the second lists what the main
// one left unmarked. The counters, marks and footnotes are reset at the start, so the same object
// can be built again. The window variant also writes AntalSimulationPoints back into the analysis.
void TotalAnalysResultTables::Build(TotalAnalysClass& a, Variant variant) {
  const bool page = variant == Variant::Page;
  IncludedMeasure.fill(false);
  MainLast = 0;
  SecondCount = 0;
  footnote_ = 0;
  for (auto& list : Comments) list.clear();
  CountLine = std::to_string(a.AntalSimulations) + " - " + std::to_string(a.AntalÅtgärder);
  const Integer N = a.AntalImplementeringar;

  Integer steps = N;
  if (page) {
    ShowDiss(false);
    // A trial marking that finds out whether any measure is left over for the second table. That
    // must be settled before the first footnote is written, since commentCapacity decides which
    // list it goes to. The marks are then cleared and set afresh with the rows.
    for (Integer k = 1; k <= N; ++k) Include(a, a.ValdÅtgärd(k));
    for (Integer i = 1; i <= a.AntalÅtgärder; ++i) {
      if (i < kIncluded && !IncludedMeasure[static_cast<std::size_t>(i)]) {
        ShowDiss(true);
        break;
      }
    }
    IncludedMeasure.fill(false);
  } else {
    a.AntalSimulationPoints = 0;
    // Ends the window's table at the last step that has a measure: with steps 3, 0, 1, 0 the count
    // becomes 3, so the trailing zero gives no row while the one in between does. The page shows
    // all N steps.
    for (Integer k = 1; k <= N; ++k) {
      if (a.ValdÅtgärd(k) > 0) a.AntalSimulationPoints = k;
    }
    steps = a.AntalSimulationPoints;
  }

  ResultText(0, 0) = ResL("Utan åtgärder", "Without measures");
  ResultText(1, 0) = "-";
  // Energy kind c has its use in column 2c and its saving in 2c + 1: electricity in 2 and 3, heat
  // in 4 and 5, direct cooling in 6 and 7. Kind 0 is the total, in 8 and 9. Step 0 is the building
  // before any measure, so its savings are dashes.
  for (int c = 1; c <= 3; ++c) {
    ResultText(2 * c, 0) = GetRough(EnergiResult(a, c, 0));
    ResultText(2 * c + 1, 0) = "-";
  }
  ResultText(8, 0) = GetRough(EnergiResult(a, 0, 0));
  ResultText(9, 0) = "-";
  ResultText(10, 0) = GetRough(DriftKostnad(a, 0, 0) / 1000.0f);
  for (int c = 11; c <= 13; ++c) ResultText(c, 0) = "-";

  // The members of a group, and the footnote that lists them on the page.
  const auto groupText = [&](const char* head, Integer kind, Integer g, bool skall) {
    std::string members;
    for (Integer u = 1; u <= a.AntalÅtgärder; ++u) {
      TotalAnalysÅtgärdClass& other = a.Åtgärd(u);
      if ((skall ? other.SkallGrupp : other.KombinationsIndex) != g) continue;
      members += " " + std::to_string(u);
      // Marking each member here keeps the whole group out of the second table, though one step
      // stands for it.
      Include(a, u);
    }
    std::string text = head + std::to_string(g) + " " + a.Gruppnamn(kind, g);
    const std::string holds = ResL(" här ingår åtgärder (", " holds the measures (");
    // The window has no footnotes, so the members are listed in the row itself.
    if (!page) return text + holds + members + " )";
    ++footnote_;
    // The first footnote gets two stars and the second three, so each marker is told apart by its
    // length.
    const std::string marker(static_cast<std::size_t>(footnote_ + 1), '*');
    // Footnotes beyond the first list's capacity go to the second: at a capacity of 3 the fourth
    // note is the first to move over.
    auto& target = static_cast<Integer>(Comments[0].size()) < Page.commentCapacity ? Comments[0] : Comments[1];
    target.push_back(marker + holds + members + " )");
    return text + " " + marker;
  };

  for (Integer o = 1; o <= steps; ++o) {
    const Integer m = a.ValdÅtgärd(o);
    Include(a, m);
    std::string text = ResL("Åtgärd nr ", "Measure no. ") + std::to_string(m) + " ";
    if (m >= 1) {
      TotalAnalysÅtgärdClass& measure = a.Åtgärd(m);
      text += NamnCmx(a, measure);
      const Integer g = measure.SkallGrupp, c = measure.KombinationsIndex;
      // A group's text takes the place of the measure's own name. For a measure in both kinds of
      // group the combination is written last and is the text that stays.
      if (g != 0) text = groupText(ResL("SkallÅtgärd nr ", "Required measure no. ").c_str(), 1, g, true);
      if (c != 0) text = groupText(ResL("Kombinationsåtgärd nr ", "Combined measure no. ").c_str(), 2, c, false);
    }
    // Row 0 is the building without measures, so step o lands in row o.
    const Integer r = ++MainLast;
    ResultText(0, r) = text;
    ResultText(1, r) = GetRough(kostnad(a, o) / 1000.0f);
    for (int c = 1; c <= 3; ++c) {
      ResultText(2 * c, r) = GetRough(EnergiResult(a, c, o));
      ResultText(2 * c + 1, r) = GetRough(EnergiBesparing(a, c, o));
    }
    ResultText(8, r) = GetRough(EnergiResult(a, 0, o));
    ResultText(9, r) = GetRough(EnergiBesparing(a, 0, o));
    // Two decimals are kept here, where GetRough would turn 1234.56 into 1230 and hide a small
    // change from one step to the next.
    ResultText(10, r) = ResultF2(DriftKostnad(a, 0, o) / 1000.0f);
    // The window adds the running sum and the step: a saving of 12.5 at step 3, with 40 saved so
    // far, is formatted as 12.50 (40.00:3).
    ResultText(11, r) = page ? ResultF2(Besparing(a, 0, o) / 1000.0f)
                             : ResultF2(Besparing(a, 0, o) / 1000.0f) + " (" +
                                   ResultF2(BesparingTot(a, 0, o) / 1000.0f) + ":" + std::to_string(o) + ")";
    ResultText(12, r) = ResultRate(IntRänta(a, o), "0.00");
    ResultText(13, r) = ResultRate(IntRäntaTot(a, o), "0.0");
    // The page's rate columns are narrow: a step free and in a package of free steps says so once,
    // over both.
    if (page && ResultText(12, r) == ResultText(13, r) && ResultText(12, r) == popt().Language().Strings(kNoInvestmentText))
      ResultText(13, r).clear();
  }
  // The first list gives up half its width only if notes have spilled into the second, which is
  // known once all the main rows are written.
  if (page) Page.comment0Width = Comments[1].empty() ? 16575 : 8055;

  // A combination left out is one row under its group's name with the group's figures, not one
  // row of the same figures per member.
  std::vector<Integer> groupsListed;
  for (Integer i = 1; i <= a.AntalÅtgärder; ++i) {
    // Numbers from kIncluded upwards have no mark and are therefore listed.
    if (i < kIncluded && IncludedMeasure[static_cast<std::size_t>(i)]) continue;
    if (const Integer group = CombinationGroupOf(a, i); group > 0) {
      if (std::find(groupsListed.begin(), groupsListed.end(), group) != groupsListed.end()) continue;
      groupsListed.push_back(group);
    }
    TotalAnalysÅtgärdClass& measure = a.Åtgärd(i);
    std::string text = ResL("Åtgärd nr ", "Measure no. ") + std::to_string(i) + " " + NamnCmx(a, measure);
    if (a.TotalAnalysOrdning(i) != 0) {
      const Integer e = measure.EjKombinationsIndex;
      // The partner is a chosen measure with the same exclusion number; if several match, the last
      // in package order is named. With none among the steps, the sentence ends without a number.
      if (e != 0) {
        text += ResL(" kan inte kombineras med åtgärd ", " cannot be combined with measure ");
        Integer partner = 0;
        for (Integer u = 1; u <= N; ++u) {
          const Integer chosen = a.ValdÅtgärd(u);
          if (chosen >= 1 && a.Åtgärd(chosen).EjKombinationsIndex == e) partner = chosen;
        }
        if (partner != 0) text += std::to_string(partner);
      }
    } else {
      text += ResL(" ger för låg besparing!", " saves too little!");
    }
    // SecondCount is the next free row and is raised after the row is filled, so it ends as a
    // count, whereas MainLast is the index of the last row.
    const Integer r = SecondCount;
    ResultText(14, r) = text;
    // A measure left out is shown with what it saved when last tried, on the cost it was tried
    // at (its group's when tried with one), never with the figures of the step that shares its
    // number; one never tried has no figures.
    const TotalAnalysClass::Trial& trial = a.Försök(i);
    ResultText(15, r) = GetRough((trial.tried ? trial.cost : TotalKostnad(measure, 0)) / 1000.0f);
    if (trial.tried) {
      const auto energy = [&](int c) { return trial.energySaving[static_cast<std::size_t>(c)]; };
      ResultText(16, r) = GetRough(energy(1));
      ResultText(17, r) = GetRough(energy(2));
      ResultText(18, r) = GetRough(energy(3));
      ResultText(19, r) = GetRough(energy(1) + energy(2) + energy(3));
      ResultText(20, r) = ResultF2(trial.saving / 1000.0f);
      ResultText(21, r) = ResultF2(trial.rate);
    } else {
      for (int c = 16; c <= 21; ++c) ResultText(c, r) = "-";
    }
    ++SecondCount;
  }

  // With a single step this row would only repeat it, so the package's total needs at least two.
  if (N >= 2) {
    std::vector<Integer> included;
    for (Integer i = 1; i <= a.AntalÅtgärder && i < kIncluded; ++i) {
      if (IncludedMeasure[static_cast<std::size_t>(i)]) included.push_back(i);
    }
    std::string summary;
    const std::size_t C = included.size();
    if (C < 2) {
      summary = ResL("Med åtgärd", "With measure ");
      for (const Integer i : included) summary += std::to_string(i);
    } else {
      summary = ResL("Med alla åtgärder (", "With all measures (");
      for (std::size_t n = 1; n <= C; ++n) {
        summary += std::to_string(included[n - 1]);
        // Measures 2, 5 and 7 become "2,5 och 7)": a comma after all but the last two, the word
        // before the last, and the bracket at the end. C is at least 2 here, so C - 1 cannot wrap
        // round.
        summary += n < C - 1 ? "," : n == C - 1 ? ResL(" och ", " and ") : ")";
      }
    }
    const Integer separator = MainLast + 1, r = MainLast + 2;
    ResultText(0, separator) = std::string(35, '*');
    for (int c = 1; c <= 13; ++c) ResultText(c, separator) = std::string(7, '*');
    ResultText(0, r) = summary;
    ResultText(1, r) = GetRough(a.TotalInvestering / 1000.0f);
    for (int c = 1; c <= 3; ++c) {
      ResultText(2 * c, r) = GetRough(EnergiResult(a, c, N));
      // The package's energy saving is the use before any measure less the use after the last
      // step, not a sum of the rows above.
      ResultText(2 * c + 1, r) = GetRough(EnergiResult(a, c, 0) - EnergiResult(a, c, N));
    }
    ResultText(8, r) = GetRough(EnergiResult(a, 0, N));
    ResultText(9, r) = GetRough(EnergiResult(a, 0, 0) - EnergiResult(a, 0, N));
    ResultText(10, r) = ResultF2(DriftKostnad(a, 0, N) / 1000.0f);
    // The package's saving: its steps' savings summed, the measures' own running costs taken off
    // as in every step's saving and the package's rate beside it, on screen as on the page.
    ResultText(11, r) = ResultF2(BesparingTot(a, 0, N) / 1000.0f);
    ResultText(12, r) = "-";
    ResultText(13, r) = ResultRate(IntRäntaTot(a, N), "0.00");
    // Takes in the line of stars and the summary row, so that ListRows includes them.
    MainLast += 2;
  }
}

void DrawOChartSurface::Cls() { d_.Cls(); }

void DrawOChartSurface::ScaleIt(double X1, double Y1, double X2, double Y2) {
  d_.ScaleIt(X1, Y1, X2, Y2);
  // DrawArea is used only when OnScreen() holds; the methods of this class keep to that test.
  if (d_.OnScreen()) d_.DrawArea->SetFillStyle(fill_style::Transparent);
}

void DrawOChartSurface::SetDrawWidth(Integer width) { d_.SetDrawWidth(width); }

void DrawOChartSurface::LineIt(double X1, double Y1, double X2, double Y2, Long colour, std::string_view type) {
  d_.LineIt(X1, Y1, X2, Y2, colour, type == "BF" ? "BF" : "");
}

void DrawOChartSurface::Disc(double x, double y, double radius, Long fill, Long ring) {
  if (d_.OnScreen()) {
    CanvasChartSurface(*d_.DrawArea).Disc(x, y, radius, fill, ring);
    return;
  }
  // The fill is drawn first and the ring over it; in the other order the disc would cover its own
  // ring.
  d_.CircleIt(x, y, radius, fill, "BF");
  d_.CircleIt(x, y, radius, ring, "B");
}

void DrawOChartSurface::MoveTo(double x, double y) {
  if (d_.OnScreen()) {
    d_.DrawArea->SetCurrentX(x);
  } else {
    d_.SetCurrentX(x);
  }
  d_.SetCurrentY(y);
}

void DrawOChartSurface::PrintAt(double x, double y, std::string_view text) {
  MoveTo(x, y);
  d_.PrintIt(text, analysis_chart_colour::Black);
}

void DrawOChartSurface::PrintItW(double x, double y, std::string_view text) {
  if (d_.OnScreen()) {
    CanvasChartSurface(*d_.DrawArea).PrintItW(x, y, text);
    return;
  }
  MoveTo(x, y);
  // This print call takes neither place nor colour, so both must be set before it.
  d_.SetForeColor(analysis_chart_colour::Black);
  d_.PrintItW(text);
}

double DrawOChartSurface::TextWidth(std::string_view text) const {
  if (d_.OnScreen()) return d_.DrawArea->TextWidth(text);
  return d_.TextWidth(text);
}

double DrawOChartSurface::TextRise(std::string_view text) const {
  // The absolute value makes the rise a plain length, whatever sign the scale's direction gives
  // the height.
  if (d_.OnScreen()) return std::fabs(d_.DrawArea->TextHeight(text));
  return d_.TextHeight(text);
}

double DrawOChartSurface::FontSize() const { return d_.Font().size; }

// A RuntimeError, such as the one ResultText raises for a row outside the grid, becomes a message
// and false. The tables then hold what was written up to that point, as Build does not undo its
// work.
bool TotalAnalysResultTables::BuildShowingErrors(TotalAnalysClass& analysis, Variant variant) {
  try {
    Build(analysis, variant);
    return true;
  } catch (const RuntimeError& e) {
    MsgBox(e.Description(), vbOKOnly);
    return false;
  }
}

// Lists 0 and 14, the text columns, come back whole and ignore `top`. The figure columns give a
// fixed stretch from `top`: list 4 with top 5 returns rows 5 to 16, list 15 with top 2 returns
// rows 2 to 4. Rows beyond the grid come back as empty texts through Cell, so the length stays the
// same.
std::vector<std::string> TotalAnalysResultTables::ListRows(int list, int top) const {
  std::vector<std::string> rows;
  if (list == 0 || list == 14) {
    const int count = list == 0 ? MainLast + 1 : SecondCount;
    for (int r = 0; r < count; ++r) rows.push_back(Cell(list, r));
    return rows;
  }
  if (list < 1 || list >= kColumns) return rows;
  const int shown = list <= 13 ? 12 : 3;
  for (int r = top; r < top + shown; ++r) rows.push_back(Cell(list, r));
  return rows;
}

}  // namespace qn7
