/*
 * Makes project copies with measures applied, runs them and enters their results into the
 * analysis. A case goes through Prepare, Run, Collect and Recycle in that order, and several cases
 * can share one Run. Starting copies are held per entry in copies_, or per entry and part in
 * parts_ for a composed building, and can be read back from the files recorded in the analysis.
 * Most calculation calls work on the current context, so a ContextScope selects the copy before
 * each of them. Where copies are made on workers, Prepare only names the starting copy, and the
 * outcome of applying the measure reaches the analysis on the calling thread after the workers are
 * done.
 */
#include "economy/measures/simulation_step.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "economy/measures/analysis_results.h"
#include "economy/measures/analysis_texts.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/pricing.h"
#include "economy/measures/progress_texts.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"

namespace qn7 {

using namespace analysis;

namespace {

// Entered as the cost of a case that was not applied or did not run cleanly, so that the entry
// still gets a price.
constexpr Single kNotAppliedCost = 999999.0f;

// Entry e takes entry p's energies, powers and months: a case that could not be calculated counts
// as its starting case, and a tariff prices it as that case.
void EnergiesOf(TotalAnalysClass& a, Integer e, Integer p) {
  // Calculate passes the same number for e and p; each value is then copied onto itself and the
  // entry keeps what it had.
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    EnergiResult(a, c, e) = EnergiResult(a, c, p);
    a.EffektResult(c, e) = a.EffektResult(c, p);
    for (int m = 1; m <= 12 && TotalAnalysClass::HasMonths(c); ++m) a.EnergiMånad(c, m, e) = a.EnergiMånad(c, m, p);
  }
  for (int m = 1; m <= 12; ++m) a.VärmeMånad(m, e) = a.VärmeMånad(m, p);
}

std::unique_ptr<SideRunCopy> CopyOfCase(const SideRunCopy& start) {
  // CopyCurrentCase copies whatever context is current, so the start is made current for just this
  // call.
  const ContextScope scope(start.Context());
  return CopyCurrentCase();
}

std::string AnalysisText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

AnalysisCases::AnalysisCases(TotalAnalysClass& analys, unsigned threads, Progress& progress,
                             const std::optional<ComposedLayout>& layout)
    : analys_(analys), threads_(threads), progress_(progress) {
  // The layout is filled for a composed building only; otherwise layout_ stays as default
  // constructed and is not consulted.
  if (analys.CombinedBuilding) layout_ = layout ? *layout : ComposedLayout::FromCurrentProject();
  if (OnWorkers()) filesReadAhead_.emplace(analys);
}

bool AnalysisCases::AppliesWithoutFiles(TotalAnalysÅtgärdClass& measure) const {
  return filesReadAhead_ ? filesReadAhead_->Covers(measure) : !MeasureReadsFiles(measure);
}

AnalysisCases::~AnalysisCases() {
  // With no Release hook the spares are simply freed with the vector, on the calling thread.
  if (!spares_.empty() && sideRunner().Release) sideRunner().Release(spares_, threads_);
}

bool AnalysisCases::OnWorkers() const { return !analys_.CombinedBuilding && sideRunner().MakeRunCopies != nullptr; }

void AnalysisCases::Recycle(Case& c) {
  // Only the worker path passes spares_ on to later runs, so elsewhere the copy is freed at once.
  // The case has no copy afterwards and must have been collected before.
  if (c.copy && OnWorkers()) spares_.push_back(std::move(c.copy));
  c.copy.reset();
}

void AnalysisCases::WritePart(Integer p, Integer t, Integer a, const std::string& name) {
  // A part that was never loaded, or is held as null, is passed over: neither its path nor its
  // counter changes.
  const auto it = parts_.find({p, t, a});
  if (it == parts_.end() || !it->second) return;
  const std::string path = CaseCopyPath(name + "_" + std::to_string(t) + "_" + std::to_string(a));
  const ContextScope scope(it->second->Context());
  if (WriteCaseCopy(path)) analys_.memory(p, t, a) = path;
  analys_.MemoryCounter(t, a) = p;
}

SideRunCopy* AnalysisCases::PartCopy(Integer p, Integer t, Integer a) {
  // Entries below 1 share key 0, so -1 and 0 name the same base parts. A key found with a null
  // copy is a part that failed before, and it returns null without a second message.
  const std::tuple<Integer, Integer, Integer> key{std::max<Integer>(p, 0), t, a};
  auto it = parts_.find(key);
  if (it != parts_.end()) return it->second.get();
  std::string file = p >= 1 ? analys_.memory(p, t, a) : layout_.File(t, a);
  std::error_code ec;
  const bool there = !file.empty() && file != "0" && std::filesystem::is_regular_file(file, ec);
  std::unique_ptr<SideRunCopy> copy;
  if (there && sideRunner().ReadCopy) copy = sideRunner().ReadCopy(file);
  if (copy) {
    // The climate is the program's, read for the open project's site: a part of another site
    // cannot be calculated here.
    const Long climateSite = MyClimate().SiteNr;
    // The climate's site was taken before this scope; from here projectInput() answers for the
    // part that was read, which makes the two comparable.
    const ContextScope scope(copy->Context());
    if (projectInput().Kv_ProjectSiteNr != climateSite) {
      MsgBox(AnalysisText(kPartOtherSiteText) + " " + file + " (Tid=" + std::to_string(t) + " Area=" +
                 std::to_string(a) + ")",
             vbOKOnly);
      // The null is stored so that the next request for this part ends at the lookup above.
      parts_[key] = nullptr;
      return nullptr;
    }
  }
  if (!copy) {
    if (p >= 1 && !there) {
      // Asked once: the answer holds for every later case of the analysis, so a long analysis
      // does not put the same question for each of its cases.
      if (missingCopyAnswer_ == 0) {
        missingCopyAnswer_ = MsgBox("Kan ej öppna ref (" + std::to_string(p) + ")för Tid=" + std::to_string(t) +
                                        " Area=" + std::to_string(a),
                                    vbOKCancel, "FEL");
      }
      // Nothing is stored in parts_ on this path, so a later request looks for the file again but
      // reuses the answer. Any answer other than Cancel lets the analysis go on with this case
      // failed.
      if (missingCopyAnswer_ == vbCancel) analys_.AnalysisAbort = -1;
      return nullptr;
    }
    // Shown once: every later case of the analysis fails on the same part without a word.
    MsgBox(AnalysisText(kPartUnreadableText) + " " + file + " (Tid=" + std::to_string(t) + " Area=" + std::to_string(a) + ")",
           vbOKOnly);
  }
  // The pointer is taken before the move; parts_ owns the copy from then on, and callers must not
  // free it.
  SideRunCopy* held = copy.get();
  parts_[key] = std::move(copy);
  return held;
}

namespace {

// Measure m with its combination group where the group is not kept apart, by `applying`: its
// Read(j), Apply(j) and FailedBy(m, j). False when it could not be applied.
template <class Applying>
bool ApplyWithGroup(TotalAnalysClass& a, Integer m, Applying&& applying) {
  if (m <= 0) return true;
  const Integer g = applying.Read(m).KombinationsIndex;
  // A group whose status is 1 is kept apart, and then measure m is applied alone. Otherwise, with
  // measures 2 and 5 in group 1, a case for m = 5 applies 2 first and then 5.
  if (g != 0 && CDbl(a.GruppStatus(2, g)) != 1.0) {
    for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
      if (applying.Read(j).KombinationsIndex != g) continue;
      if (!applying.Apply(j)) {
        // The group is carried out whole or not at all.
        applying.FailedBy(m, j);
        // Members applied before the failing one stay in the copy. The false result marks the case
        // as not applied, and its results are then not used.
        return false;
      }
    }
    return true;
  }
  return applying.Apply(m);
}

// Straight into the analysis, on the calling thread.
struct IntoAnalysis {
  TotalAnalysClass& a;
  TotalAnalysÅtgärdClass& Read(Integer j) { return a.Åtgärd(j); }
  bool Apply(Integer j) { return SetTotalAnalysFaktorer(a, j); }
  void FailedBy(Integer m, Integer j) {
    // The case is known by m, so m is marked failed and takes the text of member j, which may be
    // another measure.
    a.ÅtgärdOK(m) = 0;
    a.ÅtgärdFelText(m) = a.ÅtgärdFelText(j);
  }
};

// Into the case's own record, on a worker.
struct IntoCase {
  const MeasuresRead& read;
  CaseMeasures& measures;
  const TotalAnalysÅtgärdClass& Read(Integer j) const { return read.Measure(j); }
  // Success and failure go into this case's record alone; RunOnWorkers enters the record into the
  // analysis afterwards, so workers do not write to the shared measures.
  bool Apply(Integer j) { return measures.Apply(j); }
  void FailedBy(Integer m, Integer j) { measures.FailedBy(m, j); }
};

}  // namespace

// The caller must have made the case's copy, or the part's copy, the current context, since the
// measure changes the current project.
bool AnalysisCases::ApplyCaseMeasure(Case& c) { return ApplyWithGroup(analys_, c.m, IntoAnalysis{analys_}); }

void AnalysisCases::SaveComposed(Integer p, Integer q, Integer r) {
  TotalAnalysClass& a = analys_;
  for (Integer t = 1; t <= layout_.times; ++t) {
    for (Integer z = 1; z <= layout_.areas; ++z) {
      // The same three ways as in SaveÅtgärdadByggnad, taken for each part: the base entry, an
      // entry shared with q, and an entry with measure r applied. A part that cannot be had is
      // skipped and the other parts are still saved.
      if (p < 1) {
        if (PartCopy(0, t, z)) WritePart(0, t, z, "Grundfall");
        continue;
      }
      if (r < 1) {
        // Called for its effect of loading the part into parts_; the lookup that follows needs the
        // shared pointer, which PartCopy does not hand out. Entries p and q then own the same
        // copy, so it must not be changed in place.
        PartCopy(q, t, z);
        const auto it = parts_.find({std::max<Integer>(q, 0), t, z});
        parts_[{p, t, z}] = it == parts_.end() ? nullptr : it->second;
        a.memory(p, t, z) = a.memory(std::max<Integer>(q, 0), t, z);
        a.MemoryCounter(t, z) = p;
        continue;
      }
      SideRunCopy* start = PartCopy(q, t, z);
      if (!start) continue;
      std::unique_ptr<SideRunCopy> copy = CopyOfCase(*start);
      {
        const ContextScope scope(copy->Context());
        const Integer g = a.Åtgärd(r).KombinationsIndex;
        // The whole group is applied here whatever GruppStatus says, unlike in ApplyWithGroup.
        if (g > 0) {
          for (Integer d = 1; d <= a.AntalÅtgärder; ++d) {
            if (a.Åtgärd(d).KombinationsIndex == g) SetTotalAnalysFaktorer(a, d);
          }
        } else {
          SetTotalAnalysFaktorer(a, r);
        }
      }
      // Stored before WritePart, which finds the copy to write through parts_.
      parts_[{p, t, z}] = std::move(copy);
      WritePart(p, t, z, std::to_string(p));
    }
  }
}

void AnalysisCases::PrepareComposed(Case& c) {
  TotalAnalysClass& a = analys_;
  if (!layout_.Valid()) {
    MsgBox(AnalysisText(kComposedLayoutText), vbOKOnly);
    return;
  }
  if (c.e >= 0 && c.m >= 0) {
    for (int part = 0; part <= 2; ++part) a.ManuellEnergi(part, c.e, c.m) = 0.0f;
  }
  std::vector<Part> parts;
  // Starts true and turns false at the first part where the measure fails. The remaining parts are
  // still copied but not changed, because CollectComposed needs the last part's context even for a
  // failed case.
  c.applied = true;
  for (Integer t = 1; t <= layout_.times; ++t) {
    for (Integer z = 1; z <= layout_.areas; ++z) {
      SideRunCopy* start = PartCopy(c.p, t, z);
      if (!start) return;  // no parts: the case fails and nothing is entered
      Part part{t, z, CopyOfCase(*start)};
      if (c.applied) {
        const ContextScope scope(part.copy->Context());
        c.applied = ApplyCaseMeasure(c);
      }
      parts.push_back(std::move(part));
    }
  }
  // The parts are handed over only when all were made. An early return leaves c.parts empty, which
  // Run passes over and CollectComposed takes as a failed case.
  c.parts = std::move(parts);
}

void AnalysisCases::WriteEntry(Integer p, const std::string& name) {
  const std::string path = CaseCopyPath(name);
  // Entry p must already be in copies_, as at() throws otherwise. The scope makes that copy the
  // one written, not the open project.
  const ContextScope scope(copies_.at(p)->Context());
  WriteCaseCopy(path);
  analys_.memory(p, 0, 0) = path;
  analys_.MemoryCounter(0, 0) = p;
}

SideRunCopy* AnalysisCases::Copy(Integer p) {
  if (analys_.CombinedBuilding) return PartCopy(p, layout_.times, layout_.areas);
  auto it = copies_.find(p);
  // An entry not held in this run is looked for in its recorded file once per call; success puts
  // it in the map, so the second find succeeds.
  if (it == copies_.end() && GetUtgångsData(p)) it = copies_.find(p);
  return it == copies_.end() ? nullptr : it->second.get();
}

bool AnalysisCases::GetUtgångsData(Integer p) {
  if (p < -1 || p >= TotalAnalysClass::kEntries) return false;
  const std::string file = analys_.memory(p, 0, 0);
  std::error_code ec;
  // An empty text and "0" both mean that no file is recorded, and they return false without a
  // message, just like a file that is gone.
  if (file.empty() || file == "0" || !std::filesystem::is_regular_file(file, ec)) return false;
  const SideRunner& runner = sideRunner();
  std::unique_ptr<SideRunCopy> copy = runner.ReadCopy ? runner.ReadCopy(file) : nullptr;
  if (!copy) {
    MsgBox("Fel i GetUtgångsData vid läsning av fil (" + file + ")", vbOKOnly);
    return false;
  }
  copies_[p] = std::move(copy);
  return true;
}

void AnalysisCases::SaveÅtgärdadByggnad(Integer p, Integer q, Integer r) {
  TotalAnalysClass& a = analys_;
  if (a.CombinedBuilding) {
    SaveComposed(p, q, r);
    return;
  }
  if (p < 1 && r < 1) {
    const Integer key = p < 0 ? Integer{-1} : Integer{0};
    copies_[key] = CopyCurrentCase();
    WriteEntry(key, p < 0 ? "Grundfall" : "0");
    // WriteEntry has just set the counter to the key, which is -1 when p is negative; both base
    // copies leave it at 0.
    a.MemoryCounter(0, 0) = 0;
    return;
  }
  if (p >= 1 && r < 1) {
    // The copy and its file are shared, not duplicated. Entry q must already be held in this run,
    // since at() throws and does not read the file as Copy would.
    copies_[p] = copies_.at(q);
    a.memory(p, 0, 0) = a.memory(q, 0, 0);
    a.MemoryCounter(0, 0) = p;
    return;
  }
  SideRunCopy* start = Copy(q);
  if (!start) {
    MsgBox("Kan ej öppna ref (" + std::to_string(q) + ")", vbOKOnly, "FEL");
    return;
  }
  std::unique_ptr<SideRunCopy> copy;
  {
    // The start is copied under its own context and the measure applied under the new copy's, so
    // entry q stays unchanged for the other entries made from it.
    const ContextScope scope(start->Context());
    copy = CopyCurrentCase();
  }
  {
    const ContextScope scope(copy->Context());
    const Integer g = a.Åtgärd(r).KombinationsIndex;
    // For p below 1 only measure r itself is applied, even when it belongs to a group.
    if (p >= 1 && g > 0) {
      for (Integer d = 1; d <= a.AntalÅtgärder; ++d) {
        if (a.Åtgärd(d).KombinationsIndex == g) SetTotalAnalysFaktorer(a, d);
      }
    } else {
      SetTotalAnalysFaktorer(a, r);
    }
  }
  // Replaced only after the new copy is complete, because start points into this map and p may
  // equal q.
  copies_[p] = std::move(copy);
  WriteEntry(p, std::to_string(p));
}

void AnalysisCases::Prepare(Case& c) {
  TotalAnalysClass& a = analys_;
  if (c.m > 0) {
    const Integer g = a.Åtgärd(c.m).KombinationsIndex;
    // Checked only for a group that is applied as a whole: a heating measure inside it cannot also
    // be held back to come last. The case is stopped before any copy is made.
    if (g != 0 && CDbl(a.GruppStatus(2, g)) != 1.0 && a.TaVärmeSist == 1) {
      for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
        if (a.Åtgärd(j).KombinationsIndex == g && a.Åtgärd(j).typ == 8) {
          MsgBox("Du kan inte ha en uppvärmningsåtgärd i en kombination samtidigt som du har valt att ha "
                 "uppvärmningsenheterna sist.",
                 vbOKOnly);
          storageState().Ps_QuietLoad = 0;
          c.stopped = true;
          return;
        }
      }
    }
  }
  if (a.CombinedBuilding) {
    PrepareComposed(c);
    return;
  }
  SideRunCopy* start = Copy(c.p);
  // The case is left with neither a copy nor a start, so Run passes over it and Collect counts it
  // as done and returns false.
  if (!start) {
    MsgBox("Kan ej öppna ref (" + std::to_string(c.p) + ")", vbOKOnly, "FEL");
    return;
  }
  if (c.e >= 0 && c.m >= 0) {
    for (int part = 0; part <= 2; ++part) a.ManuellEnergi(part, c.e, c.m) = 0.0f;
  }
  if (OnWorkers() && !ReadsFiles(c)) {
    // A bare pointer into copies_: the entry must not be replaced between Prepare and Run, or the
    // start could be freed.
    c.start = start;
    return;
  }
  c.copy = CopyOfCase(*start);
  const ContextScope scope(c.copy->Context());
  c.applied = ApplyCaseMeasure(c);
}

bool AnalysisCases::ReadsFiles(const Case& c) {
  TotalAnalysClass& a = analys_;
  if (c.m <= 0) return false;
  const Integer g = a.Åtgärd(c.m).KombinationsIndex;
  // The same group test as in ApplyWithGroup, so the measures asked about are those that will be
  // applied. One member that reads a file keeps the whole case on the calling thread.
  if (g != 0 && CDbl(a.GruppStatus(2, g)) != 1.0) {
    for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
      if (a.Åtgärd(j).KombinationsIndex == g && !AppliesWithoutFiles(a.Åtgärd(j))) return true;
    }
    return false;
  }
  return !AppliesWithoutFiles(a.Åtgärd(c.m));
}

void AnalysisCases::RunOnWorkers(std::vector<Case>& cases) {
  // Cases whose measure read files were made here: they run as they were made.
  std::vector<SideRunCopy*> here;
  // A case whose measure failed is not run; it keeps its copy, which Collect needs to show the
  // messages.
  for (Case& c : cases) {
    if (c.copy && c.applied && !c.stopped) here.push_back(c.copy.get());
  }
  RunCaseCopies(here, threads_, "Totalanalys 2");
  // Cases made of one starting copy go out together (a step's candidates all start from the
  // step before).
  std::vector<Case*> group;
  for (std::size_t first = 0; first < cases.size();) {
    group.clear();
    SideRunCopy* start = nullptr;
    std::size_t k = first;
    for (; k < cases.size(); ++k) {
      Case& c = cases[k];
      if (!c.start || c.stopped) continue;
      // Only neighbours in the list are grouped: starts A, A, B give the groups {A, A} and {B},
      // while A, B, A give three. The case that breaks the group is not consumed, as first = k
      // makes it open the next one.
      if (start && c.start != start) break;
      start = c.start;
      group.push_back(&c);
    }
    first = k;
    if (group.empty()) continue;
    // Each worker writes only its case's copy and record; the analysis takes the records in the
    // cases' order once they are all made.
    const MeasuresRead read(analys_);
    // One record per case, all created before the workers start, so the vector does not grow while
    // they hold references into it. The read view above is made anew for each group, after the
    // earlier groups' records were entered.
    std::vector<CaseMeasures> measures;
    measures.reserve(group.size());
    for (std::size_t i = 0; i < group.size(); ++i) measures.emplace_back(read);
    const auto prepare = [&](std::size_t i) {
      Case& c = *group[i];
      c.applied = ApplyWithGroup(analys_, c.m, IntoCase{read, measures[i]});
      appState().CurrentOperation = "Totalanalys 2";
      return c.applied;
    };
    std::vector<std::unique_ptr<SideRunCopy>> made =
        sideRunner().MakeRunCopies(*start, group.size(), prepare, 2, spares_, threads_);
    for (std::size_t i = 0; i < group.size(); ++i) {
      group[i]->copy = std::move(made[i]);
      // Entered in the order of the group and not in the order the workers finished, so the
      // outcome does not depend on timing. The boxes are kept for Collect to show.
      group[i]->applyBoxes = measures[i].Enter(analys_);
    }
  }
}

void AnalysisCases::Run(std::vector<Case>& cases) {
  if (OnWorkers()) {
    RunOnWorkers(cases);
    return;
  }
  std::vector<SideRunCopy*> run;
  run.reserve(cases.size());
  // An ordinary case brings one copy and a composed case one per part, since only one of c.copy
  // and c.parts is filled. All go into a single run.
  for (Case& c : cases) {
    if (c.copy && c.applied && !c.stopped) run.push_back(c.copy.get());
    if (c.applied && !c.stopped) {
      for (Part& part : c.parts) run.push_back(part.copy.get());
    }
  }
  RunCaseCopies(run, threads_, "Totalanalys 2");
}

bool AnalysisCases::Collect(Case& c) {
  TotalAnalysClass& a = analys_;
  // A stopped case returns without advancing the progress, whereas a case without a copy still
  // counts as a simulation.
  if (c.stopped) return false;
  if (a.CombinedBuilding) return CollectComposed(c);
  if (!c.copy) {
    // No starting copy: the case fails with its message and nothing is entered.
    Advance();
    return false;
  }
  // Applying comes before running, so its boxes are shown first, as they would be had the measure
  // been applied on the calling thread.
  ShowRecordedBoxes(c.applyBoxes);
  ShowCaseMessages(*c.copy);
  if (c.e < 0) {
    MsgBox("Cant assign neg index, in TotalAnalysClass in RunAndSetResultat", vbOKOnly);
    return false;
  }
  const Integer e = c.e;
  const Integer m = c.m;
  if (!c.applied || !CaseRanCleanly(*c.copy)) {
    // The failed case is priced as its start, so the start's context is made current and not that
    // of the case's own copy. Prepare has already found this copy. The result is true because the
    // entry does get values.
    const ContextScope scope(Copy(c.p)->Context());
    EnterNotCalculated(c);
    return true;
  }
  const ContextScope scope(c.copy->Context());
  // Must come first: the cost it puts in entry e is an argument of the next call.
  EnterCost(c);
  SetEkonomiResultat(a, e, c.p, kostnad(a, e), m);
  Advance();
  return true;
}

bool AnalysisCases::CollectComposed(Case& c) {
  TotalAnalysClass& a = analys_;
  if (c.parts.empty()) {
    Advance();
    return false;
  }
  for (const Part& part : c.parts) ShowCaseMessages(*part.copy);
  if (c.e < 0) {
    MsgBox("Cant assign neg index, in TotalAnalysClass in RunAndSetResultat", vbOKOnly);
    return false;
  }
  // One part that did not run cleanly fails the whole building, as a sum over the remaining parts
  // would not describe it.
  bool ran = c.applied;
  for (const Part& part : c.parts) ran = ran && CaseRanCleanly(*part.copy);
  // The last part stands for the building where a context is needed: its heat supply's price.
  const ContextScope scope(c.parts.back().copy->Context());
  if (!ran) {
    EnterNotCalculated(c);
    return true;
  }
  EnterCost(c);
  std::vector<ComposedPartRun> runs;
  runs.reserve(c.parts.size());
  for (const Part& part : c.parts) runs.push_back({part.t, part.a, part.copy.get()});
  // The parts' energies are put together into entry e before PriceEntry, which prices the entry.
  SetComposedEnergiResultat(a, layout_, runs, c.e, c.m);
  PriceEntry(a, c.e, c.p, kostnad(a, c.e), c.m);
  Advance();
  return true;
}

void AnalysisCases::EnterNotCalculated(Case& c) {
  TotalAnalysClass& a = analys_;
  EnergiesOf(a, c.e, c.p);
  kostnad(a, c.e) = kNotAppliedCost;
  // Measure 0 has no life class, so its life is 0; otherwise the measure's class number picks the
  // years.
  Brukstid(a, c.e) = c.m > 0 ? a.BrukstidsTid(a.Åtgärd(c.m).Brukstid) : 0.0f;
  PriceEntry(a, c.e, c.p, kNotAppliedCost, c.m);
  Advance();
}

Single AnalysisCases::PartsCost(TotalAnalysÅtgärdClass& measure, const std::vector<ComposedPartRun>& parts) {
  if (parts.empty() || !IsAreaCostKind(measure.KostnadSort)) {
    // A sum in kr is the building's whole cost however many parts it has.
    CalcArea(measure, -99.0f);
    return TotalKostnad(measure, 0.0f);
  }
  // Each part's areas at its area in the building, weighted by its time zone's share of the year
  // (time zones of one building add up to that building once).
  double cost = 0.0;
  for (const ComposedPartRun& part : parts) {
    const ContextScope scope(part.copy->Context());
    const Single own = Bv().Bv_Totalyta;
    // A part with no area of its own adds nothing; this also keeps the division below away from
    // zero.
    if (own <= 0.0f) continue;
    const double scale = static_cast<double>(layout_.PartArea(part.a, own)) / own;
    CalcArea(measure, -99.0f);
    // A part of 100 that stands for 250 in the building has scale 2.5; at time weight 0.5 and a
    // cost of 1000 it adds 0.5 * 2.5 * 1000 = 1250. CalcArea runs again for each part because the
    // areas depend on the current context.
    cost += layout_.TimeWeight(part.t) * scale * TotalKostnad(measure, 0.0f);
  }
  return CSng(cost);
}

Single AnalysisCases::MeasureCost(TotalAnalysÅtgärdClass& measure, const Case& c) {
  std::vector<ComposedPartRun> parts;
  if (analys_.CombinedBuilding) {
    parts.reserve(c.parts.size());
    for (const Part& part : c.parts) parts.push_back({part.t, part.a, part.copy.get()});
  }
  // An ordinary building passes an empty list, which makes PartsCost price the measure once in the
  // context the caller has set.
  return PartsCost(measure, parts);
}

void AnalysisCases::EnterCost(Case& c) {
  TotalAnalysClass& a = analys_;
  const Integer e = c.e;
  const Integer m = c.m;
  // Entry 0 and a case without a measure cost nothing; the return here also avoids asking for a
  // measure numbered 0.
  if (m <= 0 || e == 0) {
    kostnad(a, e) = 0.0f;
    Lönsamhet(a, e) = 0.0f;
  } else {
    TotalAnalysÅtgärdClass& measure = a.Åtgärd(m);
    if (measure.KombinationsIndex == 0 && measure.SkallGrupp == 0) {
      kostnad(a, e) = MeasureCost(measure, c);
      KostnadTot(a, e) = (e >= 1 ? KostnadTot(a, e - 1) : 0.0f) + kostnad(a, e);
      Brukstid(a, e) = a.BrukstidsTid(measure.Brukstid);
    } else {
      // Two measures belong together when they share a group number above 0 of either kind.
      // Measure m is a member in any case, so the sum has at least one term.
      auto member = [&](Integer j) {
        const TotalAnalysÅtgärdClass& mj = a.Åtgärd(j);
        return (mj.SkallGrupp == measure.SkallGrupp && measure.SkallGrupp > 0) ||
               (mj.KombinationsIndex == measure.KombinationsIndex && measure.KombinationsIndex > 0) || j == m;
      };
      kostnad(a, e) = 0.0f;
      KostnadTot(a, e) = e >= 1 ? KostnadTot(a, e - 1) : 0.0f;
      Brukstid(a, e) = a.BrukstidsTid(measure.Brukstid);
      bool mixed = false;
      for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
        if (member(j) && a.BrukstidsTid(a.Åtgärd(j).Brukstid) != Brukstid(a, e)) mixed = true;
      }
      // Until here the field held measure m's own life, the value the others were compared with.
      // It is cleared to gather the weighted sum, so the comparison has to be finished first.
      if (mixed) Brukstid(a, e) = 0.0f;
      for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
        if (!member(j)) continue;
        TotalAnalysÅtgärdClass& mj = a.Åtgärd(j);
        const Single cost = MeasureCost(mj, c);
        kostnad(a, e) += cost;
        if (mixed) Brukstid(a, e) += std::fabs(cost) * a.BrukstidsTid(mj.Brukstid);
      }
      // With mixed lives the result is their mean weighted by cost: 300 at 10 years and 100 at 30
      // years give (3000 + 3000) / 400 = 15. If every cost is 0, the division is skipped and the
      // life stays 0.
      if (mixed && kostnad(a, e) > 0.0f) Brukstid(a, e) /= std::fabs(kostnad(a, e));
    }
  }
}

bool AnalysisCases::RunAndSetResultat(Integer e, Integer p, Integer m) {
  std::vector<Case> cases(1);
  cases[0].e = e;
  cases[0].p = p;
  cases[0].m = m;
  Prepare(cases[0]);
  Run(cases);
  const bool collected = Collect(cases[0]);
  // Comes last, since Recycle takes the copy that Collect reads.
  Recycle(cases[0]);
  return collected;
}

void AnalysisCases::Advance() {
  TotalAnalysClass& a = analys_;
  ++a.ActualSimulations;
  // Computed from the count each time and not added up, so rounding does not build up over a long
  // analysis. The count is raised first because the bar and the text both show the new state.
  a.StepWidthSI = a.ActualSimulations * a.StepWidthA;
  progress_.SetValue(a.ActualSimulations);
  progress_.SetText(InfoOfAnalyticText(a, a.StepWidthSI, 0));
}

}  // namespace qn7
