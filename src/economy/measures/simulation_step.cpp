#include "economy/measures/simulation_step.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "economy/measures/analysis_results.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/pricing.h"
#include "economy/measures/progress_texts.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/storage_state.h"

namespace qn7 {

using namespace analysis;

namespace {

constexpr Single kNotAppliedCost = 999999.0f;

// Entry e takes entry p's energies and powers: a case that could not be calculated counts as
// its starting case.
void EnergiesOf(TotalAnalysClass& a, Integer e, Integer p) {
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    EnergiResult(a, c, e) = EnergiResult(a, c, p);
    a.EffektResult(c, e) = a.EffektResult(c, p);
  }
}

}  // namespace

AnalysisCases::AnalysisCases(TotalAnalysClass& analys, unsigned threads, Progress& progress)
    : analys_(analys), threads_(threads), progress_(progress) {}

void AnalysisCases::WriteEntry(Integer p, const std::string& name) {
  const std::string path = CaseCopyPath(name);
  const ContextScope scope(copies_.at(p)->Context());
  WriteCaseCopy(path);
  analys_.memory(p, 0, 0) = path;
  analys_.MemoryCounter(0, 0) = p;
}

void AnalysisCases::SetUtgångsData(Integer p) {
  copies_[p] = CopyCurrentCase();
  WriteEntry(p, std::to_string(p));
}

SideRunCopy* AnalysisCases::Copy(Integer p) {
  auto it = copies_.find(p);
  if (it == copies_.end() && GetUtgångsData(p)) it = copies_.find(p);
  return it == copies_.end() ? nullptr : it->second.get();
}

bool AnalysisCases::GetUtgångsData(Integer p) {
  if (p < -1 || p >= TotalAnalysClass::kEntries) return false;
  const std::string file = analys_.memory(p, 0, 0);
  std::error_code ec;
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
  if (p < 1 && r < 1) {
    const Integer key = p < 0 ? Integer{-1} : Integer{0};
    copies_[key] = CopyCurrentCase();
    WriteEntry(key, p < 0 ? "Grundfall" : "0");
    a.MemoryCounter(0, 0) = 0;
    return;
  }
  if (p >= 1 && r < 1) {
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
    const ContextScope scope(start->Context());
    copy = CopyCurrentCase();
  }
  {
    const ContextScope scope(copy->Context());
    const Integer g = a.Åtgärd(r).KombinationsIndex;
    if (p >= 1 && g > 0) {
      for (Integer d = 1; d <= a.AntalÅtgärder; ++d) {
        if (a.Åtgärd(d).KombinationsIndex == g) SetTotalAnalysFaktorer(a, d);
      }
    } else {
      SetTotalAnalysFaktorer(a, r);
    }
  }
  copies_[p] = std::move(copy);
  WriteEntry(p, std::to_string(p));
}

void AnalysisCases::Prepare(Case& c) {
  TotalAnalysClass& a = analys_;
  SideRunCopy* start = Copy(c.p);
  if (!start) {
    MsgBox("Kan ej öppna ref (" + std::to_string(c.p) + ")", vbOKOnly, "FEL");
    return;
  }
  auto fresh = [&] {
    const ContextScope scope(start->Context());
    c.copy = CopyCurrentCase();
  };
  fresh();
  const ContextScope scope(c.copy->Context());
  if (c.e >= 0 && c.m >= 0) {
    for (int part = 0; part <= 2; ++part) a.ManuellEnergi(part, c.e, c.m) = 0.0f;
  }
  if (c.m <= 0) {
    c.applied = true;
    return;
  }
  TotalAnalysÅtgärdClass& measure = a.Åtgärd(c.m);
  const Integer g = measure.KombinationsIndex;
  if (g != 0 && CDbl(a.GruppStatus(2, g)) != 1.0) {
    for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
      if (a.Åtgärd(j).KombinationsIndex != g) continue;
      if (a.Åtgärd(j).typ == 8 && a.TaVärmeSist == 1) {
        MsgBox("Du kan inte ha en uppvärmningsåtgärd i en kombination samtidigt som du har valt att ha "
               "uppvärmningsenheterna sist.",
               vbOKOnly);
        storageState().Ps_QuietLoad = 0;
        c.stopped = true;
        return;
      }
      if (!SetTotalAnalysFaktorer(a, j)) {
        // The group is carried out whole or not at all.
        a.ÅtgärdOK(c.m) = 0;
        a.ÅtgärdFelText(c.m) = a.ÅtgärdFelText(j);
        c.applied = false;
        return;
      }
    }
    c.applied = true;
    return;
  }
  c.applied = SetTotalAnalysFaktorer(a, c.m);
}

void AnalysisCases::Run(std::vector<Case>& cases) {
  std::vector<SideRunCopy*> run;
  run.reserve(cases.size());
  for (Case& c : cases) {
    if (c.copy && c.applied && !c.stopped) run.push_back(c.copy.get());
  }
  RunCaseCopies(run, threads_, "Totalanalys 2");
}

void AnalysisCases::Collect(Case& c) {
  TotalAnalysClass& a = analys_;
  if (c.stopped) return;
  if (!c.copy) {
    // No starting copy: the case fails with its message and nothing is entered.
    Advance();
    return;
  }
  ShowCaseMessages(*c.copy);
  if (c.e < 0) {
    MsgBox("Cant assign neg index, in TotalAnalysClass in RunAndSetResultat", vbOKOnly);
    return;
  }
  const Integer e = c.e;
  const Integer m = c.m;
  if (!c.applied || !CaseRanCleanly(*c.copy)) {
    EnergiesOf(a, e, c.p);
    kostnad(a, e) = kNotAppliedCost;
    Brukstid(a, e) = m > 0 ? a.BrukstidsTid(a.Åtgärd(m).Brukstid) : 0.0f;
    const ContextScope scope(Copy(c.p)->Context());
    PriceEntry(a, e, c.p, kNotAppliedCost, m);
    Advance();
    return;
  }
  const ContextScope scope(c.copy->Context());
  if (m <= 0 || e == 0) {
    kostnad(a, e) = 0.0f;
    Lönsamhet(a, e) = 0.0f;
  } else {
    TotalAnalysÅtgärdClass& measure = a.Åtgärd(m);
    if (measure.KombinationsIndex == 0 && measure.SkallGrupp == 0) {
      CalcArea(measure, -99.0f);
      kostnad(a, e) = TotalKostnad(measure, 0.0f);
      KostnadTot(a, e) = (e >= 1 ? KostnadTot(a, e - 1) : 0.0f) + kostnad(a, e);
      Brukstid(a, e) = a.BrukstidsTid(measure.Brukstid);
    } else {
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
      if (mixed) Brukstid(a, e) = 0.0f;
      for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
        if (!member(j)) continue;
        TotalAnalysÅtgärdClass& mj = a.Åtgärd(j);
        CalcArea(mj, -99.0f);
        const Single cost = TotalKostnad(mj, 0.0f);
        kostnad(a, e) += cost;
        if (mixed) Brukstid(a, e) += std::fabs(cost) * a.BrukstidsTid(mj.Brukstid);
      }
      if (mixed && kostnad(a, e) > 0.0f) Brukstid(a, e) /= std::fabs(kostnad(a, e));
    }
  }
  SetEkonomiResultat(a, e, c.p, kostnad(a, e), m);
  Advance();
}

void AnalysisCases::RunAndSetResultat(Integer e, Integer p, Integer m) {
  std::vector<Case> cases(1);
  cases[0].e = e;
  cases[0].p = p;
  cases[0].m = m;
  Prepare(cases[0]);
  Run(cases);
  Collect(cases[0]);
}

void AnalysisCases::Advance() {
  TotalAnalysClass& a = analys_;
  ++a.ActualSimulations;
  a.StepWidthSI = a.ActualSimulations * a.StepWidthA;
  progress_.SetValue(a.ActualSimulations);
  progress_.SetText(InfoOfAnalyticText(a, a.StepWidthSI, 0));
}

}  // namespace qn7
