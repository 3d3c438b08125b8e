#include "economy/measures/analysis_driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/measures/analysis_results.h"
#include "economy/measures/analysis_texts.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/pricing.h"
#include "economy/measures/progress_texts.h"
#include "platform/message_box.h"
#include "runtime/date.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

using namespace analysis;

namespace {

constexpr Single kNotApplied = 999999.0f;
// Cases held at once: each is a whole project with its run; the results do not depend on it.
constexpr std::size_t kCasesAtOnce = 32;

struct StepCase {
  Integer e = 0;
  Integer m = 0;
  std::unique_ptr<SideRunCopy> copy;
  bool applied = false;
};

class SteppingAnalysis {
 public:
  SteppingAnalysis(TotalAnalysClass& a, unsigned threads, Progress& progress)
      : a_(a), threads_(threads), progress_(progress) {}

  void Run();

 private:
  TotalAnalysClass& a_;
  unsigned threads_;
  Progress& progress_;
  std::unique_ptr<SideRunCopy> package_;  // the copy every case of the stage starts from
  Integer packageEntry_ = 0;              // the entry whose figures the package has
  Integer counter_ = 0;

  std::string StagePath(int k) const {
    return (std::filesystem::path(CaseCopyFolder()) / ("_" + std::to_string(k) + ".qn7")).string();
  }
  void WritePackage(int k) {
    const ContextScope scope(package_->Context());
    WriteCaseCopy(StagePath(k));
  }
  std::unique_ptr<SideRunCopy> CopyOfPackage() {
    const ContextScope scope(package_->Context());
    return CopyCurrentCase();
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
                            EnergiResult(a, c, e), 0, h, h, h, oldPrice);
  };
  Besparing(a, 1, e) = saving(1, "El", 0, 0.0f);
  Besparing(a, 2, e) = saving(2, "Värme", 1, DriftKostnad(a, 2, 0));
  Besparing(a, 3, e) = saving(3, "Kyla", 0, 0.0f);
  Besparing(a, 4, e) = 0.0f;
  Besparing(a, 5, e) = saving(5, "El", 0, 0.0f);
  Besparing(a, 0, e) = Besparing(a, 2, e) + Besparing(a, 1, e) + Besparing(a, 3, e) + Besparing(a, 4, e);
}

void SteppingAnalysis::Simulate(std::vector<StepCase>& cases) {
  for (std::size_t from = 0; from < cases.size(); from += kCasesAtOnce) {
    const std::size_t to = std::min(cases.size(), from + kCasesAtOnce);
    std::vector<SideRunCopy*> run;
    for (std::size_t k = from; k < to; ++k) {
      StepCase& c = cases[k];
      c.copy = CopyOfPackage();
      const ContextScope scope(c.copy->Context());
      ZeroTotalAnalysFaktorer();
      c.applied = SetTotalAnalysFaktorer(a_, c.m);
      if (c.applied) run.push_back(c.copy.get());
    }
    RunCaseCopies(run, threads_, "Totalanalys 5");
    for (std::size_t k = from; k < to; ++k) {
      Collect(cases[k]);
      cases[k].copy.reset();
    }
  }
}

void SteppingAnalysis::Collect(StepCase& c) {
  TotalAnalysClass& a = a_;
  const Integer e = c.e;
  ShowCaseMessages(*c.copy);
  a.ProcessSimulationText(e) = std::to_string(c.m);
  const bool ran = c.applied && CaseRanCleanly(*c.copy);
  const ContextScope scope(ran ? c.copy->Context() : package_->Context());
  if (ran) {
    SetStepEnergy(a, e);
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

void SteppingAnalysis::Run() {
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

  // The base case is calculated as every case is, so that its savings compare like with like.
  package_ = CopyCurrentCase();
  WritePackage(1);
  {
    SideRunCopy* base = package_.get();
    RunCaseCopies(std::span<SideRunCopy* const>(&base, 1), threads_, "Totalanalys 5");
    ShowCaseMessages(*package_);
    const ContextScope scope(package_->Context());
    SetStepEnergy(a, 0);
    for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
      EnergiBesparing(a, c, 0) = 0.0f;
      Besparing(a, c, 0) = 0.0f;
    }
    DriftKostnad(a, 1, 0) = GetPrice(a, "El", a.EffektResult(1, 0), EnergiResult(a, 1, 0), 0, 0, 0, 0, 0.0f);
    DriftKostnad(a, 2, 0) = GetPrice(a, "Värme", a.EffektResult(2, 0), EnergiResult(a, 2, 0), 0, 1, 1, 1, 0.0f);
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
      std::unique_ptr<SideRunCopy> next = CopyOfPackage();
      const ContextScope scope(next->Context());
      ZeroTotalAnalysFaktorer();
      SetTotalAnalysFaktorer(a, b);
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
  package_.reset();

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
}

}  // namespace

bool Analys(TotalAnalysClass& analys, unsigned threads, Progress& progress) {
  const Integer N = analys.AntalÅtgärder;
  if (N < 1) {
    MsgBox(popt().Language().Strings(kNoMeasuresText), vbOKOnly);
    return false;
  }
  if (analys.CombinedBuilding) {
    MsgBox(popt().Language().Strings(kCombinedBuildingText), vbOKOnly);
    return false;
  }
  if (SteppingEntries(N) > TotalAnalysClass::kEntries - 1) {
    MsgBox(popt().Language().Strings(kTooManyMeasuresText), vbOKOnly);
    return false;
  }
  SteppingAnalysis(analys, threads, progress).Run();
  return true;
}

void SkapaReferens(TotalAnalysClass& analys, Integer) {
  if (analys.CombinedBuilding) MsgBox("Detta fungerar ej än!", vbOKOnly);
}

void AnalysStep(TotalAnalysClass&, Integer, Integer nr) {
  if (nr == 0) MsgBox("Okombinerad analys med åtgärd nr", vbOKOnly);
}

}  // namespace qn7
