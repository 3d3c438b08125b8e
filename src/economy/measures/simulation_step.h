#pragma once
// The simulation step of an analysis: the starting copies of its entries and the cases made
// from them. An entry's copy is a project of its own (never the open one) and is also written
// as a file, which the reset dialog reads back.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "calc/side_run_hook.h"
#include "economy/measures/composed_building.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "runtime/types.h"

namespace qn7 {

class AnalysisCases {
 public:
  // A composed building (CombinedBuilding) takes its parts from `layout`, else from the current
  // context's batch list.
  AnalysisCases(TotalAnalysClass& analys, unsigned threads, Progress& progress,
                const std::optional<ComposedLayout>& layout = std::nullopt);
  // The cases' copies kept for their storage are freed on the workers.
  ~AnalysisCases();
  AnalysisCases(const AnalysisCases&) = delete;
  AnalysisCases& operator=(const AnalysisCases&) = delete;

  TotalAnalysClass& Analys() { return analys_; }
  unsigned Threads() const { return threads_; }
  Progress& progress() { return progress_; }

  const ComposedLayout& Layout() const { return layout_; }
  // True when applying the measure reads no file now: its unit file, if any, was read when the
  // cases were set up, so that a worker may apply it.
  bool AppliesWithoutFiles(TotalAnalysÅtgärdClass& measure) const;

  // The copy of entry p: from the current context's project (p < 1, r < 1), shared with entry q
  // (r < 1), or the copy of entry q with measure r (and its combination group) applied.
  void SaveÅtgärdadByggnad(Integer p, Integer q, Integer r);
  // The copy of entry p: the one made in this run, else the file recorded for the entry, read
  // back. Null when there is none; a recorded file that cannot be read says so first. For a
  // composed building the last part of entry p.
  SideRunCopy* Copy(Integer p);
  // Part (t, a) of entry p of a composed building: entry p's own, else (p below 1) the part's own
  // project read from its file. Null after its message when the part cannot be had; a Cancel
  // there asks the analysis to stop.
  SideRunCopy* PartCopy(Integer p, Integer t, Integer a);
  // Reads the file recorded for entry p (memory(p, 0, 0)) back as the entry's copy. A missing
  // file is passed over; one that cannot be read gives "Fel i GetUtgångsData vid läsning av fil
  // (...)". Nothing is changed then, and it returns false.
  bool GetUtgångsData(Integer p);

  // One part of a composed building's case.
  struct Part {
    Integer t = 0;
    Integer a = 0;
    std::unique_ptr<SideRunCopy> copy;
  };
  // One case: entry e is the copy of entry p with measure m (0 none) applied; a composed
  // building's case is one copy per part.
  struct Case {
    Integer e = 0;
    Integer p = 0;
    Integer m = 0;
    std::unique_ptr<SideRunCopy> copy;
    // The copy the case is made of on a worker (the calling thread only names it), and the boxes
    // applying its measure there showed, for Collect to show first.
    SideRunCopy* start = nullptr;
    std::vector<ScriptedMessageBoxProvider::Record> applyBoxes;
    bool applied = false;  // measure applied (or none), to be run
    bool stopped = false;  // a heating measure in a group while heating comes last
    std::vector<Part> parts;
  };
  // Checks the case on the calling thread and names the copy it starts from; where the program
  // makes copies on its workers, the copy is made and its measure applied there by Run, else here.
  void Prepare(Case& c);
  // Runs the prepared cases side by side (each twice), making and applying their copies on the
  // workers that run them, in the storage of copies done with.
  void Run(std::vector<Case>& cases);
  // The case's copy, collected, kept for the storage of later cases.
  void Recycle(Case& c);
  // Enters the case's results into entry e with its context current: cost and life time, the
  // economics against entry p, progress. False when nothing could be entered.
  bool Collect(Case& c);
  // Prepare, run and collect one case: the automatic analysis' base case passes (0, 0, 0).
  bool RunAndSetResultat(Integer e, Integer p, Integer m);
  // Entry `entry` again, from its own copy with measure Provfall applied.
  void Calculate(Integer entry, Integer Provfall) { RunAndSetResultat(entry, entry, Provfall); }

  // One more simulation done: progress value and text.
  void Advance();

 private:
  TotalAnalysClass& analys_;
  unsigned threads_;
  Progress& progress_;
  std::map<Integer, std::shared_ptr<SideRunCopy>> copies_;
  // Copies done with, whose storage later cases are made in; freed on the workers.
  std::vector<std::unique_ptr<SideRunCopy>> spares_;
  bool OnWorkers() const;
  // Read once here, where the cases are made on the workers.
  std::optional<MeasureFilesReadAhead> filesReadAhead_;
  // The case's measures read a file when applied: made and applied on the calling thread.
  bool ReadsFiles(const Case& c);
  void RunOnWorkers(std::vector<Case>& cases);
  ComposedLayout layout_;
  // (entry, t, a): a part of a composed building; null for a part that could not be read.
  std::map<std::tuple<Integer, Integer, Integer>, std::shared_ptr<SideRunCopy>> parts_;

  void WriteEntry(Integer p, const std::string& name);
  void WritePart(Integer p, Integer t, Integer a, const std::string& name);
  // Measure m (with its combination group where the group is not kept apart) applied to the
  // current context's project; false when it could not be, or when the case must stop.
  bool ApplyCaseMeasure(Case& c);
  void PrepareComposed(Case& c);
  void SaveComposed(Integer p, Integer q, Integer r);
  void EnterCost(Case& c);
  // The measure's investment cost in the case: a composed building's is its parts' cost.
  Single MeasureCost(TotalAnalysÅtgärdClass& measure, const Case& c);
  Single PartsCost(TotalAnalysÅtgärdClass& measure, const std::vector<ComposedPartRun>& parts);
  // The answer to the question on a missing copy of an entry (0 not asked yet).
  Integer missingCopyAnswer_ = 0;
  // A case that could not be calculated counts as its start, at cost 999999, priced with the
  // current context.
  void EnterNotCalculated(Case& c);
  bool CollectComposed(Case& c);
};

}  // namespace qn7
