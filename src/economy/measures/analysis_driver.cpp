#include "economy/measures/analysis_driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "economy/measures/analysis_results.h"
#include "economy/measures/analysis_texts.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/composed_building.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/pricing.h"
#include "economy/measures/progress_texts.h"
#include "economy/measures/simulation_step.h"
#include "platform/message_box.h"
#include "runtime/date.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

using namespace analysis;

namespace {

constexpr Single kNotApplied = 999999.0f;
// Projects held at once: each is a whole project with its run; the results do not depend on it.
constexpr std::size_t kCopiesAtOnce = 32;

// A building's projects: one, or a composed building's parts in the order of its layout.
using Copies = std::vector<std::unique_ptr<SideRunCopy>>;

struct StepCase {
  Integer e = 0;
  Integer m = 0;
  Copies copies;
  bool applied = false;
  // The boxes applying the measure showed on the worker that made the case, for Collect to show
  // first.
  std::vector<ScriptedMessageBoxProvider::Record> applyBoxes;
};

constexpr const char* kStepOperation = "Totalanalys 5";

class SteppingAnalysis {
 public:
  SteppingAnalysis(TotalAnalysClass& a, unsigned threads, Progress& progress)
      : a_(a), threads_(threads), progress_(progress), parts_(a, threads, progress) {}
  // The copies done with are freed on the workers.
  ~SteppingAnalysis() {
    Retire(package_);
    if (!spares_.empty() && sideRunner().Release) sideRunner().Release(spares_, threads_);
  }
  SteppingAnalysis(const SteppingAnalysis&) = delete;
  SteppingAnalysis& operator=(const SteppingAnalysis&) = delete;

  // False when a composed building's part could not be had (after its message).
  bool Run();

 private:
  TotalAnalysClass& a_;
  unsigned threads_;
  Progress& progress_;
  AnalysisCases parts_;  // a composed building's parts, read from their own files
  Copies package_;       // the copies every case of the stage starts from
  Integer packageEntry_ = 0;  // the entry whose figures the package has
  Integer counter_ = 0;
  // Copies done with, whose storage later cases are made in; freed on the workers.
  Copies spares_;
  // Applying a measure writes the analysis' shared state: one worker at a time.
  std::mutex applyLock_;

  // A case of a single building is made, applied and run on the worker that takes it, unless its
  // measure reads a file that was not read ahead (the workers are barred from the file table).
  bool OnWorkers(const StepCase& c) const {
    return !a_.CombinedBuilding && package_.size() == 1 && sideRunner().MakeRunCopies &&
           parts_.AppliesWithoutFiles(a_.Åtgärd(c.m));
  }
  void Retire(Copies& copies) {
    for (auto& copy : copies) {
      if (copy) spares_.push_back(std::move(copy));
    }
    copies.clear();
  }
  void MakeOnWorkers(std::vector<StepCase*>& cases);

  std::string StagePath(int k, std::size_t part) const {
    std::string name = "_" + std::to_string(k);
    if (a_.CombinedBuilding) {
      const ComposedLayout& l = parts_.Layout();
      const auto z = static_cast<Integer>(part);
      name += "_" + std::to_string(z / l.areas + 1) + "_" + std::to_string(z % l.areas + 1);
    }
    return (std::filesystem::path(CaseCopyFolder()) / (name + ".qn7")).string();
  }
  void WritePackage(int k) {
    for (std::size_t part = 0; part < package_.size(); ++part) {
      const ContextScope scope(package_[part]->Context());
      WriteCaseCopy(StagePath(k, part));
    }
  }
  Copies CopyOfPackage() {
    Copies copies;
    for (const auto& p : package_) {
      const ContextScope scope(p->Context());
      copies.push_back(CopyCurrentCase());
    }
    return copies;
  }
  // Measure m applied to every copy; false (the rest left) at the first that fails.
  bool Apply(Copies& copies, Integer m) {
    for (auto& copy : copies) {
      const ContextScope scope(copy->Context());
      ZeroTotalAnalysFaktorer();
      if (!SetTotalAnalysFaktorer(a_, m)) return false;
    }
    return true;
  }
  static bool RanCleanly(const Copies& copies) {
    for (const auto& copy : copies) {
      if (!CaseRanCleanly(*copy)) return false;
    }
    return true;
  }
  // Carriers 0..5 of entry e from the copies' runs (a composed building: the parts together);
  // m is the case's measure.
  void EnterEnergies(const Copies& copies, Integer e, Integer m);
  void RunCopies(const Copies& copies) {
    std::vector<SideRunCopy*> run;
    for (const auto& c : copies) run.push_back(c.get());
    RunCaseCopies(run, threads_, kStepOperation);
  }
  void Simulate(std::vector<StepCase>& cases);
  void Collect(StepCase& c);
  void SetSavings(Integer e);
  void Advance();
};

void SteppingAnalysis::Advance() {
  ++a_.ActualSimulations;
  a_.StepWidthSI = a_.ActualSimulations * a_.StepWidthA;
  progress_.SetValue(a_.ActualSimulations);
  progress_.SetText(InfoOfAnalyticText(a_, a_.StepWidthSI, 0));
}

// Savings of entry e against the base case, with the context whose heat supply prices it current.
void SteppingAnalysis::SetSavings(Integer e) {
  TotalAnalysClass& a = a_;
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) EnergiBesparing(a, c, e) = EnergiResult(a, c, 0) - EnergiResult(a, c, e);
  auto saving = [&](int c, const char* kind, Integer h, Single oldPrice) {
    return GetPriceOfSaving(a, kind, a.EffektResult(c, 0), a.EffektResult(c, e), EnergiResult(a, c, 0),
                            EnergiResult(a, c, e), 0, h, h, h, oldPrice, 0, e);
  };
  Besparing(a, 1, e) = saving(1, "El", 0, 0.0f);
  Besparing(a, 2, e) = saving(2, "Värme", 1, DriftKostnad(a, 2, 0));
  Besparing(a, 3, e) = saving(3, "Kyla", 0, 0.0f);
  Besparing(a, 4, e) = 0.0f;
  Besparing(a, 5, e) = saving(5, "El", 0, 0.0f);
  Besparing(a, 0, e) = Besparing(a, 2, e) + Besparing(a, 1, e) + Besparing(a, 3, e) + Besparing(a, 4, e);
}

void SteppingAnalysis::EnterEnergies(const Copies& copies, Integer e, Integer m) {
  TotalAnalysClass& a = a_;
  if (!a.CombinedBuilding) {
    const ContextScope scope(copies.front()->Context());
    SetStepEnergy(a, e);
    return;
  }
  const ComposedLayout& l = parts_.Layout();
  std::vector<ComposedPartRun> runs;
  for (std::size_t part = 0; part < copies.size(); ++part) {
    const auto z = static_cast<Integer>(part);
    runs.push_back({static_cast<Integer>(z / l.areas + 1), static_cast<Integer>(z % l.areas + 1), copies[part].get()});
  }
  SetComposedEnergiResultat(a, l, runs, e, m);
  EnergiResult(a, 4, e) = 0.0f;
  a.EffektResult(4, e) = 0.0f;
  EnergiResult(a, kCarrierTotal, e) = EnergiResult(a, 2, e) + EnergiResult(a, 1, e) + EnergiResult(a, 3, e);
}

void SteppingAnalysis::MakeOnWorkers(std::vector<StepCase*>& cases) {
  if (cases.empty()) return;
  const auto prepare = [&](std::size_t i) {
    StepCase& c = *cases[i];
    const auto apply = [&] {
      ZeroTotalAnalysFaktorer();
      return SetTotalAnalysFaktorer(a_, c.m);
    };
    c.applied = ApplyOnWorker(applyLock_, apply, c.applyBoxes, kStepOperation);
    return c.applied;
  };
  Copies made = sideRunner().MakeRunCopies(*package_.front(), cases.size(), prepare, 2, spares_, threads_);
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i]->copies.push_back(std::move(made[i]));
}

void SteppingAnalysis::Simulate(std::vector<StepCase>& cases) {
  const std::size_t atOnce = std::max<std::size_t>(1, kCopiesAtOnce / std::max<std::size_t>(1, package_.size()));
  for (std::size_t from = 0; from < cases.size(); from += atOnce) {
    const std::size_t to = std::min(cases.size(), from + atOnce);
    std::vector<SideRunCopy*> run;
    std::vector<StepCase*> onWorkers;
    for (std::size_t k = from; k < to; ++k) {
      StepCase& c = cases[k];
      if (OnWorkers(c)) {
        onWorkers.push_back(&c);
        continue;
      }
      c.copies = CopyOfPackage();
      c.applied = Apply(c.copies, c.m);
      if (c.applied) {
        for (const auto& copy : c.copies) run.push_back(copy.get());
      }
    }
    RunCaseCopies(run, threads_, kStepOperation);
    MakeOnWorkers(onWorkers);
    for (std::size_t k = from; k < to; ++k) {
      Collect(cases[k]);
      Retire(cases[k].copies);
    }
  }
}

void SteppingAnalysis::Collect(StepCase& c) {
  TotalAnalysClass& a = a_;
  const Integer e = c.e;
  ShowRecordedBoxes(c.applyBoxes);
  for (const auto& copy : c.copies) ShowCaseMessages(*copy);
  a.ProcessSimulationText(e) = std::to_string(c.m);
  const bool ran = c.applied && RanCleanly(c.copies);
  // The last project prices the savings: its heat supply's price.
  const ContextScope scope(ran ? c.copies.back()->Context() : package_.back()->Context());
  if (ran) {
    EnterEnergies(c.copies, e, c.m);
  } else {
    // A case that could not be calculated keeps the figures of its starting package.
    for (int k = 0; k < TotalAnalysClass::kCarriers; ++k) {
      EnergiResult(a, k, e) = EnergiResult(a, k, packageEntry_);
      a.EffektResult(k, e) = a.EffektResult(k, packageEntry_);
    }
  }
  a.MaxTal = std::max(a.MaxTal, e);
  SetSavings(e);
  kostnad(a, e) = ran ? a.Åtgärd(c.m).kostnad + a.BasKostnad : kNotApplied;
  Lönsamhet(a, e) = std::fabs(kostnad(a, e)) <= 0.00001f ? 1e20f : Besparing(a, 0, e) / kostnad(a, e);
  Advance();
}

bool SteppingAnalysis::Run() {
  TotalAnalysClass& a = a_;
  const Integer N = a.AntalÅtgärder;
  a.MaxTal = 0;
  a.ActualSimulations = 0;
  a.Starttid = Now();
  a.TotalTid = 0;
  a.KvarvarandeTid = 0;
  const int total = SteppingEntries(N) + 1;
  a.SimuleringsAntal[0] = static_cast<Integer>(total);
  a.StepWidthA = 1.0f / static_cast<Single>(total);
  a.StepWidth = a.StepWidthA;
  a.StepWidthSAA = 0.0f;
  progress_.SetRange(0, total);
  for (Integer i = 1; i <= N; ++i) a.NollStällning(i) = 0;
  std::vector<Integer> ordning(static_cast<std::size_t>(SteppingEntries(N) + 2), 0);
  for (Integer i = 1; i <= N; ++i) ordning[static_cast<std::size_t>(i)] = i;

  // The base case is calculated as every case is, so that its savings compare like with like. A
  // composed building's parts start from their own projects.
  if (a.CombinedBuilding) {
    const ComposedLayout& l = parts_.Layout();
    for (Integer t = 1; t <= l.times; ++t) {
      for (Integer z = 1; z <= l.areas; ++z) {
        SideRunCopy* own = parts_.PartCopy(0, t, z);
        if (!own) return false;
        const ContextScope scope(own->Context());
        package_.push_back(CopyCurrentCase());
      }
    }
  } else {
    package_.push_back(CopyCurrentCase());
  }
  WritePackage(1);
  {
    RunCopies(package_);
    for (const auto& copy : package_) ShowCaseMessages(*copy);
    EnterEnergies(package_, 0, 0);
    const ContextScope scope(package_.back()->Context());
    for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
      EnergiBesparing(a, c, 0) = 0.0f;
      Besparing(a, c, 0) = 0.0f;
    }
    DriftKostnad(a, 1, 0) = GetPrice(a, "El", a.EffektResult(1, 0), EnergiResult(a, 1, 0), 0, 0, 0, 0, 0.0f);
    DriftKostnad(a, 2, 0) = GetPrice(a, "Värme", a.EffektResult(2, 0), EnergiResult(a, 2, 0), 0, 1, 1, 1, 0.0f, 0);
    DriftKostnad(a, 3, 0) = GetPrice(a, "Kyla", a.EffektResult(3, 0), EnergiResult(a, 3, 0), 0, 0, 0, 0, 0.0f);
    DriftKostnad(a, 0, 0) = DriftKostnad(a, 2, 0) + DriftKostnad(a, 1, 0) + DriftKostnad(a, 3, 0);
    kostnad(a, 0) = 0.0f;
    Lönsamhet(a, 0) = 0.0f;
    Advance();
  }

  a.BasKostnad = 0.0f;
  a.ProcessSimulation = 1;
  a.AntalSimulations = 10;
  counter_ = 0;
  {
    std::vector<StepCase> cases(static_cast<std::size_t>(N));
    for (Integer i = 1; i <= N; ++i) {
      cases[static_cast<std::size_t>(i - 1)].e = ++counter_;
      cases[static_cast<std::size_t>(i - 1)].m = i;
      a.Beskrivning(i) = a.Åtgärd(i).Namn;
    }
    Simulate(cases);
  }

  std::vector<char> tagen(static_cast<std::size_t>(N) + 1, 0);
  std::string text = "Kombination ";
  Integer first = 1;
  Integer last = N;
  for (Integer k = 2; k <= N; ++k) {
    Integer chosen = first;
    for (Integer e = first + 1; e <= last; ++e) {
      if (Lönsamhet(a, e) > Lönsamhet(a, chosen)) chosen = e;
    }
    const Integer b = ordning[static_cast<std::size_t>(chosen)];
    tagen[static_cast<std::size_t>(b)] = 1;
    {
      Copies next = CopyOfPackage();
      Apply(next, b);
      Retire(package_);
      package_ = std::move(next);
    }
    packageEntry_ = chosen;
    WritePackage(k);
    text += std::to_string(b);
    a.NollStällning(counter_ + 1) = 1;
    a.BasKostnad += a.Åtgärd(b).kostnad;
    std::vector<StepCase> cases;
    for (Integer j = 1; j <= N; ++j) {
      if (tagen[static_cast<std::size_t>(j)]) continue;
      StepCase c;
      c.e = ++counter_;
      c.m = j;
      ordning[static_cast<std::size_t>(c.e)] = j;
      a.Beskrivning(c.e) = text + " ," + std::to_string(j);
      cases.push_back(std::move(c));
    }
    Simulate(cases);
    text += " ,";
    first = last + 1;
    last = counter_;
  }
  a.AntalSimulations = counter_;
  Retire(package_);

  a.TotalBesparing = 0.0f;
  a.TotalInvestering = 0.0f;
  double weighted = 0.0;
  for (Integer i = 1; i <= N; ++i) {
    a.TotalBesparing += Besparing(a, 0, i);
    a.TotalInvestering += a.Åtgärd(i).kostnad;
    weighted += static_cast<double>(a.Åtgärd(i).kostnad) * a.BrukstidsTid(a.Åtgärd(i).Brukstid);
  }
  // Without investment there is no weighted life.
  a.MedelBrukstid = a.TotalInvestering != 0.0f ? static_cast<Single>(weighted / a.TotalInvestering) : 0.0f;
  return true;
}

}  // namespace

bool Analys(TotalAnalysClass& analys, unsigned threads, Progress& progress) {
  const Integer N = analys.AntalÅtgärder;
  if (N < 1) {
    MsgBox(popt().Language().Strings(kNoMeasuresText), vbOKOnly);
    return false;
  }
  if (SteppingEntries(N) > TotalAnalysClass::kEntries - 1) {
    MsgBox(popt().Language().Strings(kTooManyMeasuresText), vbOKOnly);
    return false;
  }
  if (analys.CombinedBuilding && !ComposedLayout::FromCurrentProject().Valid()) {
    MsgBox(popt().Language().Strings(kComposedLayoutText), vbOKOnly);
    return false;
  }
  return SteppingAnalysis(analys, threads, progress).Run();
}

}  // namespace qn7
