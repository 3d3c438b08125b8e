#pragma once
// The result rows of an analysis in the measures window's 22-column lists: accepted rows, trial
// rows with their stored copy per list number, and a stored list shown again. The window is
// reached by name; without it the rows are only stored.
#include <string>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kAnalysisWindow[] = "TotalAnalys";
inline constexpr char kEndOfList[] = "¤¤¤¤";
inline constexpr int kResultColumns = 22;

// The text a rate shows where the money never comes back (a measure saving nothing, a package
// without saving or life).
inline constexpr Integer kNeverRepaysText = 9387;
// "ingen investering" / "no investment": a rate or profitability of what costs nothing.
inline constexpr Integer kNoInvestmentText = 8960;

// A rate in percent as the rows show it, "0.00", or the never-repays text for the markers at
// and below -100 %.
std::string RateText(Single rate);
// An amount in kr shown in kkr to a tenth, as the [kkr] headings say ("-0.1" for -129 kr).
std::string KkrText(double kr);

// The name a measure is listed under: its combination group's name when the analysis combines.
std::string NamnCmx(TotalAnalysClass& analys, TotalAnalysÅtgärdClass& measure);
// The combination group measure m is taken and listed with when the analysis combines, else 0.
Integer CombinationGroupOf(TotalAnalysClass& analys, Integer m);
// "Kombinationsgrupp 4: Fönsterpaket", the title over a combination's members, in the language in use.
std::string CombinationTitle(TotalAnalysClass& analys, Integer group);

// One cell: mode 0 into KolumnText, 1 an accepted row, 2 a trial row also stored as row
// (accepted rows so far) of list ValdIndex, with the end marker after it. Lists above 99 and
// rows past 98 are shown but not stored.
void Print_Col(TotalAnalysClass& analys, Integer ValdIndex, Integer OutMode, Integer Kolumn, const std::string& text);
// Shows stored list ValdIndex as the trial rows.
void Print_Selection(TotalAnalysClass& analys, Integer ValdIndex);
// How a step judges the candidate whose figures entry k holds, by the step's own limits (the heat
// phase by its limits for heat): 2 no gain, 3 a rate below a limit, 0 rated against the others.
Integer CandidateOutcome(TotalAnalysClass& analys, Integer k);
// The first cell of measure p's trial row: "p - " and "Ingen vinst" (2), "Internränta är mindre än
// kravet" (3), else "S" and the step it was tried at; in the language in use.
std::string TrialRowText(Integer p, Integer outcome, Integer step);
// The accepted row of step ÅtgärdNr with its kind (2 no gain, 3 and 4 rate below the demand),
// named by the step's measure.
void WriteResultFin(TotalAnalysClass& analys, Integer ÅtgärdNr, Integer ResultatTyp);
// The trial row of measure p tried at step k (entry k's figures), stored as list p; p = 0 is the
// base case.
void WriteResult(TotalAnalysClass& analys, Integer p, Integer k);
// The package's summary line: its measures, energy saving, profitability, saving, energy after,
// internal rate and mean life of the package of N measures (entry N).
std::string PackageSummary(TotalAnalysClass& analys, Integer N);
}  // namespace qn7
