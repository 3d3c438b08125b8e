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

// A rate in percent as the rows show it, "0.00", or the never-repays text for the markers at
// and below -100 %.
std::string RateText(Single rate);
// An amount in kr shown in kkr to a tenth, as the [kkr] headings say ("-0.1" for -129 kr).
std::string KkrText(double kr);

// The name a measure is listed under: its combination group's name when the analysis combines.
std::string NamnCmx(TotalAnalysClass& analys, TotalAnalysÅtgärdClass& measure);

// One cell: mode 0 into KolumnText, 1 an accepted row, 2 a trial row also stored as row
// (accepted rows so far) of list ValdIndex, with the end marker after it. Lists above 99 and
// rows past 98 are shown but not stored.
void Print_Col(TotalAnalysClass& analys, Integer ValdIndex, Integer OutMode, Integer Kolumn, const std::string& text);
// Shows stored list ValdIndex as the trial rows.
void Print_Selection(TotalAnalysClass& analys, Integer ValdIndex);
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
