#pragma once
// What the analysis driver asks of the measures themselves: carrying one measure out on a case
// project, its cost and area, the profitability figures and the cost groups. The driver works on
// case copies only; every function here works on the current context's project (the driver makes
// the case's context current first), never on a project of its own choosing.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/numeric_helpers.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "runtime/types.h"

namespace qn7 {

// ---- Applying a measure ----------------------------------------------------------------------

// True when applying the measure reads a file (a climate-system file, a heating system or unit
// file): it is applied where files may be read, on the calling thread.
bool MeasureReadsFiles(const TotalAnalysÅtgärdClass& measure);

// The unit files the measures of an analysis add or put in (solar cells, a heat pump), read once,
// here on the calling thread: while the scope lives, applying such a measure takes a copy of the
// unit read here and touches no file, so that its cases can be made on the workers. One at a time.
class MeasureFilesReadAhead {
 public:
  explicit MeasureFilesReadAhead(TotalAnalysClass& analys);
  ~MeasureFilesReadAhead();
  MeasureFilesReadAhead(const MeasureFilesReadAhead&) = delete;
  MeasureFilesReadAhead& operator=(const MeasureFilesReadAhead&) = delete;
  // True when applying the measure reads no file while the scope lives.
  bool Covers(TotalAnalysÅtgärdClass& measure) const;

 private:
  struct Units;
  std::unique_ptr<Units> units_;
};

// Carries measure i (slot 1..255 of `analys`) out on the current context's project. All or
// nothing: when the measure cannot be applied (a file it needs is missing or unreadable, a bad
// number, an unknown type or subtype), the project is left exactly as it was, ÅtgärdOK(i) = 0 and
// ÅtgärdFelText(i) says why; otherwise ÅtgärdOK(i) = 1 and ÅtgärdFelText(i) is empty. Messages go
// through the platform message box (recorded in tests and side runs); FelVisad(i, k) keeps them
// to one per kind. With ExitIfError_Auto = 1 an input error also sets analys.AnalysisAbort = -1.
// Returns ÅtgärdOK(i) == 1. One caller at a time: it writes the analysis' own state (side by side,
// CaseMeasures applies).
bool SetTotalAnalysFaktorer(TotalAnalysClass& analys, Integer i);

// The measures of an analysis as cases applied side by side read them: copied on the calling
// thread, as reaching a measure through the analysis writes it, with the messages already shown
// and the stop setting, and only read while the workers run. The analysis itself may change
// meanwhile (CaseMeasures::Enter of cases done while later ones are applied): what the cases
// read is the analysis as it was taken.
class MeasuresRead {
 public:
  explicit MeasuresRead(TotalAnalysClass& analys);
  // Slot i (0..255); a blank measure for an empty slot, as the analysis would give it.
  const TotalAnalysÅtgärdClass& Measure(Integer i) const;
  // The analysis' FelVisad(i, kind) and ExitIfError_Auto when taken.
  bool Shown(Integer i, int kind) const;
  Integer ExitIfError() const { return exitIfError_; }

 private:
  std::array<std::int16_t, TotalAnalysClass::kSlots> slots_{};  // index into measures_ + 1, 0 empty
  std::vector<TotalAnalysÅtgärdClass> measures_;
  std::vector<bool> shown_;
  Integer exitIfError_ = 0;
  TotalAnalysÅtgärdClass blank_;
};

// Measures applied to one case's copy on a worker, side by side with other cases. Each measure is
// applied as the case's own copy of it, and what SetTotalAnalysFaktorer would write into the
// analysis (each measure's ÅtgärdOK and ÅtgärdFelText, the input errors shown once, the stop, the
// measure itself) is kept here with the boxes shown; Enter writes it into the analysis on the
// calling thread. Entered case by case in the order of the cases, the analysis ends as if the
// cases had been applied one after the other, whatever the number of workers or their order.
class CaseMeasures {
 public:
  explicit CaseMeasures(const MeasuresRead& read) : read_(&read) {}
  // SetTotalAnalysFaktorer of measure i on the current context's project, the boxes recorded.
  bool Apply(Integer i);
  // The case's copy of measure i, as applied to it (its cost is the case's).
  TotalAnalysÅtgärdClass& Measure(Integer i);
  // Measure m not applied, for the reason measure j was not (its group goes whole or not at all).
  void FailedBy(Integer m, Integer j);
  // Writes what applying wrote into `analys` (the one read) and hands back the boxes shown, an
  // input error's only where no case entered before showed it.
  std::vector<ScriptedMessageBoxProvider::Record> Enter(TotalAnalysClass& analys);

 private:
  class Side;
  struct Outcome {
    Integer i;
    bool applied;
    std::string why;
  };
  struct Shown {
    Integer i;
    int kind;
    std::size_t box;  // its record among the boxes
  };
  const MeasuresRead* read_;
  std::vector<std::pair<Integer, TotalAnalysÅtgärdClass>> own_;
  std::vector<Outcome> outcomes_;
  std::vector<Shown> shown_;
  bool stop_ = false;
  ScriptedMessageBoxProvider boxes_;
};

// ---- The measure's cost and area --------------------------------------------------------------

// Recomputes and returns the area of the measure's building detail on the current project (the
// argument is not used; the driver passes -99).
Single CalcArea(TotalAnalysÅtgärdClass& measure, Single x);
// The measure's total investment cost in kr, from `kostnad` in the unit of `KostnadSort` and the
// area it refers to on the current project (the driver passes 0 and calls CalcArea first).
Single TotalKostnad(TotalAnalysÅtgärdClass& measure, Single a);
// The measure's own yearly running cost in kr.
Single NormDriftKostnad(TotalAnalysÅtgärdClass& measure);

// ---- Profitability ----------------------------------------------------------------------------

// Internal rate in percent of one measure: x the yearly saving per unit of investment, n the life
// in years; the rate r at which x equals the capital-recovery factor r / (1 - (1 + r)^-n), found
// to 1e-7 percent points from just above -100 % up (a loss gives a negative rate),
// kNeverRepaysRate (numeric helpers) when x <= 0 or n <= 0 or no rate repays it.
Single GetRent(Single x, Single n);
// The package's rate over analysis positions 1..n, in percent or a reserved value.
Single CalculateRent_Acc_TV(TotalAnalysClass& analys, Integer n);

// One measure of a package: its investment (kr), yearly saving (kr) and life (years).
struct PackagePosition {
  Single cost = 0.0f, saving = 0.0f, life = 0.0f;
};
// The rate (percent) at which the positions' savings, each over its own life, are worth their
// investments together, whatever the sign of the savings' sum: searched from 0 up when the
// package repays itself undiscounted, else from just above -100 %; kNeverRepaysRate where no
// rate repays it, -9999 with nothing saved or no life, 99999 with nothing to pay back. The one rule for the rate of the steps so far,
// wherever it is shown.
Single PackageRate(std::span<const PackagePosition> positions);
// What a measure of `cost` saves a year per invested krona (`saving` may be energy): 999999 for
// a negative cost; free, 99999 when it saves and 0 when it does not.
Single MeasureProfitability(Single cost, Single saving);
// Its internal rate (percent), as the analysis rates a step: GetRent of its profitability over
// its life; free, 99999 when it saves and kNeverRepaysRate when it does not.
Single MeasureRate(Single cost, Single saving, Single life);
// Fills PlatsIndex(1..AntalÅtgärderValda): 0 keeps the input order, other values rank.
void Sortera(TotalAnalysClass& analys, Integer Storleksordning);

}  // namespace qn7
