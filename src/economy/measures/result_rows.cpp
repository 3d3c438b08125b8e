/*
 * Builds the 22 cells of a result row from one entry of the analysis and sends them to the
 * window's lists, the stored copies and KolumnText. WriteResult and WriteResultFin choose the
 * measure, the entry and the first cell, Row formats the figures, and Print_Col delivers them cell
 * by cell. A trial row is stored at the number of accepted rows on screen, so trials written after
 * a step's accepted row land one row further down. Print_Selection reads the stored rows back up
 * to the end marker.
 */
#include "economy/measures/result_rows.h"

#include "calc/mean_u_value.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "platform/form_access.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

using namespace analysis;

namespace {

constexpr int kStoredLists = 100;
constexpr int kStoredRows = 99;  // the end marker takes the row after the last

FormAccess* Window() { return Forms().Find(kAnalysisWindow); }

void AddLine(const char* list, int column, const std::string& text) {
  FormAccess* w = Window();
  if (w && w->HasControl(ControlId(list, column))) w->AddItem(ControlId(list, column), text);
}

// A missing window or control counts as no lines, which makes Print_Col store at row 0.
int LineCount(const char* list, int column) {
  FormAccess* w = Window();
  return w && w->HasControl(ControlId(list, column)) ? w->ListCount(ControlId(list, column)) : 0;
}

void ClearList(const char* list) {
  FormAccess* w = Window();
  if (!w) return;
  for (int k = 0; k < kResultColumns; ++k) {
    if (w->HasControl(ControlId(list, k))) w->Clear(ControlId(list, k));
  }
}

std::string F0(double v) { return Format(v, "0"); }
std::string F2(double v) { return Format(v, "0.00"); }
std::string F3(double v) { return Format(v, "0.000"); }

// The outcomes of a tried measure in the language in use.
constexpr Integer kNoGainText = 9603, kRateBelowDemandText = 9604, kTakenText = 9259;
std::string NoGainText() { return popt().Language().Strings(kNoGainText); }
std::string RateBelowDemandText() { return popt().Language().Strings(kRateBelowDemandText); }

// Kinds 3 and 4 share one text. A kind without words falls through to its code, so p = 3 and kind
// = 1 give "3 - S1".
std::string KindText(Integer p, Integer kind) {
  std::string text = std::to_string(p) + " - ";
  if (kind == 2) return text + NoGainText();
  if (kind == 3 || kind == 4) return text + RateBelowDemandText();
  return text + "S" + std::to_string(kind);
}

std::string CandidateText(TotalAnalysClass& a, Integer p, Integer k) {
  if (k <= 0) return KindText(p, k);
  return TrialRowText(p, CandidateOutcome(a, k), k);
}

// Um of entry p's building, as its case left it; an entry no case has reached yet (0) shows
// the open building's.
std::string MeanUText(TotalAnalysClass& a, Integer p) {
  const Single held = EnergiResult(a, kCarrierMeanU, p);
  return F3(held > 0.0f ? held : CalcMeanUValue());
}

// The carriers of the column pairs 4/5, 6/7, 8/9 (energy and its saving) and 10/11, 12/13,
// 14/15 (running cost and its saving), as the headings name them: heat, electricity, district
// cooling.
constexpr int kColumnCarriers[3] = {2, 1, 3};

// The 22 cells of entry p, named by the measure in `slot`. Costs and savings are in kkr, as
// their headings say, in accepted and trial rows alike.
void Row(TotalAnalysClass& a, Integer list, Integer mode, Integer slot, Integer p, const std::string& first) {
  // `p` picks the figures and `slot` the name. They differ in a trial row: measure 7 tried at step
  // 3 has slot 7 and entry 3.
  std::string cells[kResultColumns];
  cells[0] = first;
  const std::string meanU = MeanUText(a, p);
  if (p == 0) {
    cells[1] = "Byggnad före åtgärd";
    for (int k : {2, 3, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 20}) cells[k] = "-";
    for (int j = 0; j < 3; ++j) {
      cells[4 + 2 * j] = F0(EnergiResult(a, kColumnCarriers[j], 0));
      cells[10 + 2 * j] = KkrText(DriftKostnad(a, kColumnCarriers[j], 0));
    }
  } else {
    const bool measure = slot > 0 && slot < TotalAnalysClass::kSlots;
    cells[1] = measure ? NamnCmx(a, a.Åtgärd(slot)) : std::string();
    cells[2] = F2(Brukstid(a, p));
    cells[3] = KkrText(kostnad(a, p));
    for (int j = 0; j < 3; ++j) {
      // j = 1 gives carrier 1, electricity: energy in cells 6 and 7, running cost in cells 12 and
      // 13.
      const int c = kColumnCarriers[j];
      cells[4 + 2 * j] = F0(EnergiResult(a, c, p));
      cells[5 + 2 * j] = F0(EnergiBesparing(a, c, p));
      cells[10 + 2 * j] = KkrText(DriftKostnad(a, c, p));
      cells[11 + 2 * j] = KkrText(Besparing(a, c, p));
    }
    // The measure's own running cost besides its energy.
    cells[16] = KkrText(measure ? NormDriftKostnad(a.Åtgärd(slot)) : 0.0f);
    // Cells 17, 19 and 20 hold totals of the package at this entry, while cell 18 is the rate of
    // the measure alone.
    cells[17] = KkrText(BesparingTot(a, 0, p));
    cells[18] = RateText(IntRänta(a, p));
    cells[19] = RateText(IntRäntaTot(a, p));
    cells[20] = F0(EnergiBesparingTot(a, 0, p));
  }
  cells[21] = meanU;
  // The second pass, with mode 0, leaves the same cells in KolumnText, which therefore holds the
  // row written last.
  for (Integer pass : {mode, Integer{0}}) {
    for (int k = 0; k < kResultColumns; ++k) Print_Col(a, list, pass, static_cast<Integer>(k), cells[k]);
  }
}

}  // namespace

Integer CandidateOutcome(TotalAnalysClass& a, Integer k) {
  const Single own = IntRänta(a, k);
  // No gain is decided first and holds even when UseAllMeasure is set, as that only lifts the
  // limits below.
  if (own <= 0.0f) return 2;
  const bool heatPhase = a.Calcmode == 2;
  const Single ownLimit = heatPhase ? a.LägstaLönsamhetIndVärme : a.LägstaLönsamhetInd;
  const Single packageLimit = heatPhase ? a.LägstaLönsamhetVärme : a.LägstaLönsamhet;
  // Both rates must reach their limits, and a rate equal to its limit passes. An own rate of 6
  // against 5 with a package rate of 3 against 4 gives outcome 3.
  if (a.UseAllMeasure == 0 && (own < ownLimit || IntRäntaTot(a, k) < packageLimit)) return 3;
  return 0;
}

std::string TrialRowText(Integer p, Integer outcome, Integer step) {
  if (outcome == 2 || outcome == 3) return KindText(p, outcome);
  return std::to_string(p) + " - S" + std::to_string(step);
}

std::string RateText(Single rate) {
  // Tested before formatting, since the -9999 that PackageRate returns for a package without
  // saving or life is a marker and not a percentage.
  if (rate <= kNeverRepaysRate) return popt().Language().Strings(kNeverRepaysText);
  if (IsNoInvestmentMarker(rate)) return popt().Language().Strings(kNoInvestmentText);
  return F2(rate);
}

std::string KkrText(double kr) {
  const std::string text = Format(kr / 1000.0, "0.0");
  // A loss too small for a tenth shows no sign.
  const bool signedZero = text.size() == 4 && text[0] == '-' && text[1] == '0' && text[3] == '0';
  // -30 kr formats as "-0.0" and becomes "0.0", while -129 kr keeps "-0.1". Index 2 is not tested,
  // so the decimal separator may be any single character.
  return signedZero ? text.substr(1) : text;
}

namespace {

// Index 0 and indexes outside the group range count as ungrouped, and the measure then keeps its
// own name. NamnCmx and CombinationGroupOf both ask here, so name and group number agree.
bool Combines(TotalAnalysClass& a, const TotalAnalysÅtgärdClass& measure) {
  return a.Combine != 0 && measure.KombinationsIndex > 0 && measure.KombinationsIndex < TotalAnalysClass::kGroups;
}

constexpr Integer kCombinationGroupText = 9238;

}  // namespace

std::string NamnCmx(TotalAnalysClass& a, TotalAnalysÅtgärdClass& measure) {
  return Combines(a, measure) ? a.Gruppnamn(2, measure.KombinationsIndex) : measure.Namn;
}

Integer CombinationGroupOf(TotalAnalysClass& a, Integer m) {
  if (m < 1 || m >= TotalAnalysClass::kSlots || !a.HasÅtgärd(m)) return 0;
  const TotalAnalysÅtgärdClass& measure = a.RawSlot(m);
  return Combines(a, measure) ? measure.KombinationsIndex : Integer{0};
}

std::string CombinationTitle(TotalAnalysClass& a, Integer group) {
  return popt().Language().Strings(kCombinationGroupText) + " " + std::to_string(group) + ": " + a.Gruppnamn(2, group);
}

void Print_Col(TotalAnalysClass& a, Integer ValdIndex, Integer OutMode, Integer Kolumn, const std::string& text) {
  switch (OutMode) {
    case 0: a.KolumnText(Kolumn) = text; break;
    case 1: AddLine("Resultatlista", Kolumn, text); break;
    case 2: {
      AddLine("Resultatlistap", Kolumn, text);
      // The number of accepted lines is the row index: with two accepted rows the trial goes to
      // row 2 and the marker to row 3. Another trial written to the same list before the next
      // accepted row replaces this one.
      const int row = LineCount("Resultatlista", Kolumn);
      if (ValdIndex >= 0 && ValdIndex < kStoredLists && row < kStoredRows && Kolumn >= 0 && Kolumn < kResultColumns) {
        a.ResultatListText(ValdIndex, row, Kolumn) = text;
        a.ResultatListText(ValdIndex, row + 1, Kolumn) = kEndOfList;
      }
      break;
    }
    default: break;
  }
}

void Print_Selection(TotalAnalysClass& a, Integer ValdIndex) {
  ClearList("Resultatlistap");
  // The list is cleared before the range check, so a number that has no stored list leaves it
  // empty instead of showing the previous one.
  if (ValdIndex < 0 || ValdIndex >= kStoredLists) return;
  for (int j = 0; j < kStoredRows + 1; ++j) {
    if (a.ResultatListText(ValdIndex, j, 0) == kEndOfList) break;
    for (int k = 0; k < kResultColumns; ++k) AddLine("Resultatlistap", k, a.ResultatListText(ValdIndex, j, k));
  }
}

// The accepted row of a step names the measure the step took. It says so in words: the code "S5"
// of the kind an accepted step has told a reader nothing.
void WriteResultFin(TotalAnalysClass& a, Integer ÅtgärdNr, Integer ResultatTyp) {
  // Only the trial rows on screen go; their stored copies remain for Print_Selection.
  ClearList("Resultatlistap");
  const std::string head = ResultatTyp == 5 ? std::to_string(ÅtgärdNr) + " - " + popt().Language().Strings(kTakenText)
                                            : KindText(ÅtgärdNr, ResultatTyp);
  Row(a, ÅtgärdNr, 1, a.ValdÅtgärd(ÅtgärdNr), ÅtgärdNr, head);
}

// A candidate p tried at step k: its name, and the figures the step's entry holds for it.
void WriteResult(TotalAnalysClass& a, Integer p, Integer k) {
  // The list number is the measure itself, so its stored list gathers its trials from successive
  // steps.
  Row(a, p, 2, p, p == 0 ? Integer{0} : k, p == 0 ? KindText(p, k) : CandidateText(a, p, k));
}

// Reads the figures of entry N, which must be filled in before the call. The units "kr/kr" and "%"
// are left out where words stand in for the number, so the tests for the rate here have to match
// those in RateText.
std::string PackageSummary(TotalAnalysClass& a, Integer N) {
  const bool en = IsEnglishLanguage();
  return (en ? "Total number of measures " : "Totalt antal åtgärder ") + std::to_string(N) +
         (en ? " Energy saving = " : " Energibesparing = ") + F0(EnergiBesparingTot(a, 0, N)) +
         (en ? " kWh Profitability = " : " kWh Lönsamhet = ") +
         (IsNoInvestmentMarker(LönsamhetTot(a, N)) ? popt().Language().Strings(kNoInvestmentText) + " "
                                                    : F3(LönsamhetTot(a, N)) + " kr/kr ") +
         (en ? "Saving = " : "Besparing = ") + KkrText(BesparingTot(a, 0, N)) + " kkr " +
         (en ? "Energy after = " : "Energi efter = ") + F0(EnergiResult(a, 0, N)) + " kWh " +
         (en ? "Internal rate of return = " : "Internränta = ") + RateText(IntRäntaTot(a, N)) +
         (IntRäntaTot(a, N) <= kNeverRepaysRate || IsNoInvestmentMarker(IntRäntaTot(a, N)) ? " " : " % ") + (en ? "Mean service life = " : "Medelbrukstid = ") +
         F2(BruksTidTot(a, N)) + (en ? " years " : " år ");
}

}  // namespace qn7
