/*
 * Picks building measures step by step: the untouched building is simulated as entry 0, then the
 * remaining measures are tried on top of the last accepted step and the best one the limits allow
 * is recorded. AutoAnalys settles the layout and hands over to Run, which resets the shared
 * TotalAnalysClass, steps, appends measures whose fixed places were not reached, and totals the
 * package. When heating comes last, a second phase repeats the stepping for heating measures under
 * their own limits. Entry k of the shared object builds on entry k - 1, so steps must be recorded
 * in order.
 */
#include "economy/measures/auto_analysis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/measures/analysis_results.h"
#include "economy/measures/analysis_texts.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/pricing.h"
#include "economy/measures/progress_texts.h"
#include "economy/measures/result_rows.h"
#include "economy/measures/simulation_step.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/form_translation.h"

namespace qn7 {

using namespace analysis;

namespace {

// The two shut-out values stand in TotalAnalysOrdning where a step number would. Being nonzero,
// they make Stepping and AppendFixedPlaces pass the measure over in their search for unplaced
// measures.
constexpr Integer kShutOutByGroup = 999;
constexpr Integer kShutOutByHeatLast = 9999;
constexpr Single kNoInvestment = kNoInvestmentPackageRate;
constexpr Integer kHeating = 8;

const char kHeatingInGroup[] =
    "Du kan inte ha en uppvärmningsåtgärd i en kombination samtidigt som du har valt att ha "
    "uppvärmningsenheterna sist.";

class AutomaticAnalysis {
 public:
  AutomaticAnalysis(TotalAnalysClass& a, unsigned threads, Progress& progress,
                    const std::optional<ComposedLayout>& layout)
      : a_(a), n_(a.AntalÅtgärder), cases_(a, threads, progress, layout), progress_(progress) {}

  bool Run();

 private:
  TotalAnalysClass& a_;
  // Read once at construction, and the loops over measures 1 to n_ rely on it, so the number of
  // measures must not change while the run lasts.
  const Integer n_;
  AnalysisCases cases_;
  Progress& progress_;
  // Scratch for a single step, cleared before its candidates are gathered. mustMark_ is indexed by
  // measure and holds its must-group, while groupTried_ is indexed by KombinationsIndex, so a
  // group's index must stay below kSlots.
  std::vector<Integer> mustMark_ = std::vector<Integer>(TotalAnalysClass::kSlots, 0);
  std::vector<char> groupTried_ = std::vector<char>(TotalAnalysClass::kSlots, 0);
  bool heatLast_ = false;
  // 1 for the ordinary stepping, 2 for the heating that was held back. Refused picks its pair of
  // limits by it, and Stepping lets heating in again.
  int phase_ = 1;

  TotalAnalysÅtgärdClass& M(Integer m) { return a_.Åtgärd(m); }
  // A stop request is latched in AnalysisAbort, so once seen it holds for the later checks of the
  // run even if the progress object no longer reports it. Run clears it before the base case.
  bool Stopped() {
    if (progress_.StopRequested()) a_.AnalysisAbort = -1;
    return a_.AnalysisAbort != 0;
  }
  void Start();
  void FixedPlaces();
  bool Better(Integer k) const;
  void PackageRateOfCandidate(Integer k);
  // What candidate m saved when tried as step k: the result page shows it for a measure left out.
  void RecordTrial(Integer m, Integer k);
  void TakeBest(Integer k);
  // Candidate m, just left in entry k, judged against the step's best so far: kept when better.
  void Weigh(Integer k, Integer m);
  // True when the limits refuse the best candidate of step k as SparaResultat kept it.
  bool Refused(Integer k) const;
  // Returns false when the run was stopped.
  bool Stepping(Integer first, bool keepChoice);
  bool AppendFixedPlaces();
  void Record(Integer k);
  void Close();
  // The result is kept with SparaResultat at once, since a fixed measure has no rivals to be
  // weighed against; Record then restores entry k from what was kept, as it does for a weighed
  // candidate.
  void SimulateFixed(Integer k, Integer m) {
    cases_.RunAndSetResultat(k, k - 1, m);
    SparaResultat(a_, k);
  }
};

void AutomaticAnalysis::Start() {
  TotalAnalysClass& a = a_;
  for (Integer m = 1; m <= n_; ++m) {
    for (int kind = 1; kind <= 5; ++kind) a.FelVisad(m, kind) = 0;
  }
  // An end mark in the first row makes both halves of each list read as empty, whatever rows stand
  // after it.
  for (int list = 0; list < 100; ++list) {
    a.ResultatListText(list, 0, 0) = kEndOfList;
    a.ResultatListText(list, 1, 0) = kEndOfList;
  }
  for (int s = 0; s < TotalAnalysClass::kSlots; ++s) a.TotalAnalysOrdning(s) = 0;
  // The steps of an earlier, longer run would stand beyond this run's last step.
  for (int e = 1; e < TotalAnalysClass::kEntries; ++e) a.ValdÅtgärd(e) = 0;
  for (int t = 1; t <= 3; ++t) {
    for (int g = 0; g < TotalAnalysClass::kGroups; ++g) a.GruppStatus(t, g) = "0";
  }
  for (int s = 0; s < TotalAnalysClass::kSlots; ++s) {
    a.AutoNummer(s) = 0;
    a.AutoPlats(s) = 0;
    // Starts each measure as usable; Stepping takes as candidates just those whose value is above
    // 0.
    a.ÅtgärdOK(s) = 1;
    a.ÅtgärdFelText(s).clear();
    a.ÅtgärdMarkerad(s) = 0;
    a.Försök(s) = {};
    a.FörsöksVärden(s) = {};
  }
  a.FelAntal = 0;
  a.AutoAntal = 0;
  // Priorities shared by a group's members; a later member overrides an earlier one.
  for (Integer w = 1; w <= n_; ++w) {
    // A group with priorities 0, 3, 0 ends with 3 for all three members. The sharing has to be
    // done before FixedPlaces turns priorities into places.
    const Single p = M(w).prioritet;
    if (p > 0 && M(w).KombinationsIndex > 0) {
      for (Integer j = 1; j <= n_; ++j) {
        if (M(j).KombinationsIndex == M(w).KombinationsIndex) M(j).prioritet = p;
      }
    }
    if (p > 0 && M(w).SkallGrupp > 0) {
      for (Integer j = 1; j <= n_; ++j) {
        if (M(j).SkallGrupp == M(w).SkallGrupp) M(j).prioritet = p;
      }
    }
  }
  // Trial units: a must-group or a combination group counts once.
  a.AntalProv = 0;
  std::vector<char> counted(static_cast<std::size_t>(n_) + 1, 0);
  for (Integer j = 1; j <= n_; ++j) {
    if (counted[static_cast<std::size_t>(j)]) continue;
    // With five measures of which 2 and 4 share a combination index, the units are 1, 2 with 4, 3
    // and 5, so AntalProv becomes 4. Only a direct link to measure j puts another measure in its
    // unit.
    ++a.AntalProv;
    counted[static_cast<std::size_t>(j)] = 1;
    for (Integer q = 1; q <= n_; ++q) {
      if (counted[static_cast<std::size_t>(q)]) continue;
      if ((M(j).SkallGrupp != 0 && M(q).SkallGrupp == M(j).SkallGrupp) ||
          (M(j).KombinationsIndex != 0 && M(q).KombinationsIndex == M(j).KombinationsIndex)) {
        counted[static_cast<std::size_t>(q)] = 1;
      }
    }
  }
  // Has to come last: it reads the shared priorities and fills AutoNummer, AutoPlats and
  // AutoAntal, which are cleared above.
  FixedPlaces();
}

// Turns each priority into a signed wish v: positive counts places from the start, negative from
// the end, and 0 leaves the measure to the stepping. With five measures, priority 1 asks for place
// 1, 2 for the last place, 3 to 6 for places 2 to 5, and 8 gives v = -2, the last place but one.
// Measures are handled in index order, so an earlier one has first claim on a place.
void AutomaticAnalysis::FixedPlaces() {
  TotalAnalysClass& a = a_;
  const Integer n = n_;
  for (Integer f = 1; f <= n; ++f) {
    const Single p = M(f).prioritet;
    int v = 0;
    if (p == 1.0f) {
      v = 1;
    } else if (p == 2.0f) {
      v = -1;
    } else if (p > 2.0f && p <= n + 1) {
      v = CInt(p - 1.0);
    } else if (p > n + 1 && p <= 2 * n + 1) {
      // The editor lists the places counted from the end after those from the start.
      v = -CInt(p - (n + 1));
    }
    if (v == 0) continue;
    ++a.AutoAntal;
    int q = -1;
    if (v >= 1) {
      // A taken place sends the measure on to later ones first; if that search ends on a taken
      // place, the nearest free place before the wished one is used.
      int t = v;
      while (t <= n && a.AutoPlats(t) != 0 && t < n - 1) ++t;
      if (t <= n && a.AutoPlats(t) == 0) {
        q = t;
      } else {
        for (int d = v - 1; d >= 0; --d) {
          if (a.AutoPlats(d) == 0) {
            q = d;
            break;
          }
        }
      }
    } else {
      // Counted from the end, v = -1 gives s = n and v = -2 gives n - 1. Here a taken place sends
      // the measure towards the start first, and to later places only when none of those is free.
      const int s = n + v + 1;
      for (int t = s; t >= 1; --t) {
        if (a.AutoPlats(t) == 0) {
          q = t;
          break;
        }
      }
      for (int t = s + 1; q < 0 && t < TotalAnalysClass::kSlots; ++t) {
        if (a.AutoPlats(t) == 0) q = t;
      }
    }
    if (q >= 0) {
      // The two arrays are each other's inverse: AutoNummer gives the place of a measure,
      // AutoPlats the measure at a place. A nonzero AutoNummer also keeps the measure out of the
      // free candidates.
      a.AutoNummer(f) = static_cast<Integer>(q);
      a.AutoPlats(q) = f;
    }
  }
}

// Needs the totals of step k - 1, so that step must be recorded already. It has to run before
// RecordTrial, KeepEntry and Weigh, because the trial figures, the kept entry and the limit test
// all take the package rate from here. The sums are provisional: the next candidate overwrites
// them, and Record forms them anew for the chosen one.
void AutomaticAnalysis::PackageRateOfCandidate(Integer k) {
  TotalAnalysClass& a = a_;
  // The package's savings with this candidate as step k, which its trial row shows; recording
  // the step forms the same sums.
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    BesparingTot(a, c, k) = (k > 1 ? BesparingTot(a, c, k - 1) : 0.0f) + Besparing(a, c, k);
    EnergiBesparingTot(a, c, k) = (k > 1 ? EnergiBesparingTot(a, c, k - 1) : 0.0f) + EnergiBesparing(a, c, k);
  }
  // The package of the accepted steps with this candidate as step k, as recording the step will
  // rate it: the package limit is tested on it before the step is recorded.
  if (k == 1) {
    // The first step is the whole package, so its own rate serves as the package's.
    IntRäntaTot(a, 1) = IntRänta(a, 1);
  } else if (KostnadTot(a, k - 1) + kostnad(a, k) == 0.0f) {
    IntRäntaTot(a, k) = kNoInvestment;
  } else {
    IntRäntaTot(a, k) = CalculateRent_Acc_TV(a, k);
  }
}

// Copies the candidate's figures out of entry k before the next candidate overwrites them. A
// measure tried at several steps keeps the figures of its latest trial, and step tells which one
// that was.
void AutomaticAnalysis::RecordTrial(Integer m, Integer k) {
  TotalAnalysClass& a = a_;
  // A combination group is tried as one, under its first member: every member was tried with it.
  const Integer group = M(m).KombinationsIndex;
  const Integer outcome = CandidateOutcome(a, k);
  for (Integer j = 1; j <= n_; ++j) {
    if (j != m && (group == 0 || M(j).KombinationsIndex != group)) continue;
    TotalAnalysClass::Trial& t = a.Försök(j);
    t.tried = true;
    for (int c = 0; c <= 3; ++c) t.energySaving[c] = EnergiBesparing(a, c, k);
    t.saving = Besparing(a, 0, k);
    t.rate = IntRänta(a, k);
    t.cost = kostnad(a, k);
    TotalAnalysClass::TrialFigures& f = a.FörsöksVärden(j);
    f.step = k;
    f.outcome = outcome;
    f.packageRate = IntRäntaTot(a, k);
    for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
      f.used[static_cast<std::size_t>(c)] = EnergiResult(a, c, k);
      f.saved[static_cast<std::size_t>(c)] = EnergiBesparing(a, c, k);
      f.costUsed[static_cast<std::size_t>(c)] = DriftKostnad(a, c, k);
      f.costSaved[static_cast<std::size_t>(c)] = Besparing(a, c, k);
    }
  }
}

// Compares entry k with BästaVärden by the criterion in ValKod. For 0 and 1 an equal profitability
// is settled by the larger saving: 0.20 with a saving of 500 beats 0.20 with 400. The other
// criterion compares the rate alone. All comparisons are strict, so on a full tie the candidate
// weighed first stays.
bool AutomaticAnalysis::Better(Integer k) const {
  TotalAnalysClass& a = a_;
  const auto& b = a.BästaVärden;
  switch (a.ValKod) {
    case 0:
      return EnergiLönsamhet(a, k) > b[2] || (EnergiLönsamhet(a, k) == b[2] && EnergiBesparing(a, 0, k) > b[3]);
    case 1: return Lönsamhet(a, k) > b[0] || (Lönsamhet(a, k) == b[0] && Besparing(a, 0, k) > b[1]);
    default: return IntRänta(a, k) > b[4];
  }
}

void AutomaticAnalysis::TakeBest(Integer k) {
  TotalAnalysClass& a = a_;
  // The order is a contract with Better, which reads these by index: 0 and 1 for ValKod 1, 2 and 3
  // for ValKod 0, and 4 for the rest.
  a.BästaVärden = {Lönsamhet(a, k), Besparing(a, 0, k), EnergiLönsamhet(a, k), EnergiBesparing(a, 0, k), IntRänta(a, k)};
}

void AutomaticAnalysis::Weigh(Integer k, Integer m) {
  TotalAnalysClass& a = a_;
  a.ValKodValue2 = Better(k);
  // A must-group member is accepted whatever its figures are, since the group has to be carried
  // out; ValKodValue2 still tells whether it would have won on merit.
  a.ValKodValue1 = M(m).SkallGrupp != 0 ? true : a.ValKodValue2;
  if (a.ValKodValue1) {
    SparaResultat(a, k);
    a.ValdÅtgärd(k) = m;
    TakeBest(k);
  }
}

// A rate equal to its limit passes: with both limits at 5, own 5 and package 6 are accepted, while
// own 6 and package 4 are refused. A rate at or below kNeverRepaysRate is refused even if the
// limit is set lower still.
bool AutomaticAnalysis::Refused(Integer k) const {
  TotalAnalysClass& a = a_;
  const Single own = a.Entry(TotalAnalysClass::IntRäntaSpar, k);
  const Single package = a.Entry(TotalAnalysClass::IntRäntaTotSpar, k);
  const bool heatPhase = phase_ == 2;
  const Single ownLimit = heatPhase ? a.LägstaLönsamhetIndVärme : a.LägstaLönsamhetInd;
  const Single packageLimit = heatPhase ? a.LägstaLönsamhetVärme : a.LägstaLönsamhet;
  return own <= kNeverRepaysRate || own < ownLimit || package < packageLimit;
}

bool AutomaticAnalysis::Stepping(Integer first, bool keepChoice) {
  TotalAnalysClass& a = a_;
  for (Integer k = first; k <= n_; ++k) {
    if (!keepChoice || k != first) a.ValdÅtgärd(k) = 0;
    const Integer fixed = a.AutoPlats(k);
    if (fixed != 0) {
      // A fixed place skips both the weighing and the limits: its measure is taken whatever it
      // yields.
      SimulateFixed(k, fixed);
      a.ValdÅtgärd(k) = fixed;
      TakeBest(k);
      a.AntalÅtgärderValda = k;
      // Must be set before Record, which shuts out the unplaced measures of the same
      // EjKombinationsIndex and would otherwise shut out this one too.
      a.TotalAnalysOrdning(fixed) = k;
      Record(k);
      continue;
    }
    a.ElBehov = EnergiResult(a, 1, 0);
    const bool heatingAllowed = !heatLast_ || phase_ == 2;
    // A floor far below ordinary figures lets the first candidate win, even one with a negative
    // saving.
    a.BästaVärden.fill(-1000000.0f);
    std::fill(mustMark_.begin(), mustMark_.end(), 0);
    std::fill(groupTried_.begin(), groupTried_.end(), 0);
    // Free to be tried: usable, without a fixed place, not heating that is being held back, and
    // neither placed nor shut out, both of which leave TotalAnalysOrdning nonzero.
    auto eligible = [&](Integer v) {
      return a.ÅtgärdOK(v) > 0 && a.AutoNummer(v) == 0 && (heatingAllowed || M(v).typ != kHeating) &&
             a.TotalAnalysOrdning(v) == 0;
    };
    // The first eligible measure with a must-group, searched in index order, claims the step: its
    // group alone supplies the candidates. Must-groups are therefore used up before the free
    // measures get their turn.
    Integer activeMust = 0;
    for (Integer v = 0; v <= n_ && activeMust == 0; ++v) {
      if (!eligible(v)) continue;
      const Integer g = M(v).SkallGrupp;
      if (g > 0 && v < n_) {
        for (Integer j = v + 1; j <= n_; ++j) {
          if (M(j).SkallGrupp == g) mustMark_[static_cast<std::size_t>(j)] = g;
        }
        activeMust = g;
        mustMark_[static_cast<std::size_t>(v)] = g;
      }
    }
    std::vector<AnalysisCases::Case> candidates;
    for (Integer v = 1; v <= n_; ++v) {
      if (!eligible(v)) continue;
      if (activeMust != 0 && mustMark_[static_cast<std::size_t>(v)] != activeMust) continue;
      const Integer g = M(v).KombinationsIndex;
      if (g != 0) {
        // The first eligible member stands for its whole combination group, so the group is
        // simulated once per step.
        if (groupTried_[static_cast<std::size_t>(g)]) continue;
        groupTried_[static_cast<std::size_t>(g)] = 1;
      }
      AnalysisCases::Case c;
      c.e = k;
      c.p = k - 1;
      c.m = v;
      candidates.push_back(std::move(c));
    }
    // The cases are prepared and run together but collected one at a time in list order. Since
    // each Collect fills the same entry k, that order decides ties in Weigh, not the order in
    // which simulations finish.
    for (AnalysisCases::Case& c : candidates) cases_.Prepare(c);
    cases_.Run(candidates);
    // What each candidate left in entry k, to weigh the rest again when the best is refused.
    std::vector<EntryFigures> tried;
    tried.reserve(candidates.size());
    for (AnalysisCases::Case& c : candidates) {
      cases_.Collect(c);
      cases_.Recycle(c);
      if (Stopped()) return false;
      PackageRateOfCandidate(k);
      RecordTrial(c.m, k);
      WriteResult(a, c.m, k);
      // Kept after the package rate is formed, so that putting the entry back later also brings
      // back the rate Refused tests.
      tried.push_back(KeepEntry(a, k));
      Weigh(k, c.m);
    }
    const Integer judged = a.ValdÅtgärd(k);
    // Without a candidate there is no step to record.
    if (judged == 0) return true;
    Integer m = judged;
    // The limits apply only when UseAllMeasure is 0; otherwise the best candidate is taken as it
    // is.
    if (a.UseAllMeasure == 0) {
      // A candidate the limits refuse leaves the step to the next best; a must-group is the
      // step's one candidate.
      std::vector<char> refused(candidates.size(), 0);
      // Each round marks the refused candidate and weighs the others afresh from their kept
      // entries. With an own limit of 5, a best candidate at rate 3 is struck out and the next
      // best, at 6, is tested in turn. One more candidate is struck out per round, so the loop
      // ends with an acceptable one or with m at 0.
      while (m != 0 && Refused(k)) {
        if (M(m).SkallGrupp != 0) {
          m = 0;
          break;
        }
        for (std::size_t j = 0; j < candidates.size(); ++j) refused[j] = refused[j] || candidates[j].m == m;
        a.BästaVärden.fill(-1000000.0f);
        a.ValdÅtgärd(k) = 0;
        for (std::size_t j = 0; j < candidates.size(); ++j) {
          if (refused[j]) continue;
          PutEntry(a, k, tried[j]);
          Weigh(k, candidates[j].m);
        }
        m = a.ValdÅtgärd(k);
      }
      if (m == 0) {
        // A step the limits refuse is no chosen measure: its candidates stay in the trial rows
        // with the reason; entry k keeps the candidate the step judged first, not the last one
        // tried. A later phase starts at this entry.
        for (std::size_t j = 0; j < candidates.size(); ++j) {
          if (candidates[j].m == judged) PutEntry(a, k, tried[j]);
        }
        // The re-weighing left the kept result with another candidate, so the entry just put back
        // is kept again.
        SparaResultat(a, k);
        a.AntalSimulations = k - 1;
        // The counts fall back to the last accepted step. A heating phase starts at
        // AntalÅtgärderValda + 1, which is k again, and so reuses this entry.
        a.AntalÅtgärderValda = k - 1;
        a.ValdÅtgärd(k) = 0;
        return true;
      }
    }
    a.AntalÅtgärderValda = k;
    // The whole group is placed with the chosen member; otherwise its other members would come up
    // as candidates at the next step.
    for (Integer s = 0; s <= n_; ++s) {
      if ((M(m).SkallGrupp > 0 && M(s).SkallGrupp == M(m).SkallGrupp) ||
          (M(m).KombinationsIndex > 0 && M(s).KombinationsIndex == M(m).KombinationsIndex)) {
        a.TotalAnalysOrdning(s) = k;
      }
    }
    a.TotalAnalysOrdning(m) = k;
    if (M(m).KombinationsIndex != 0) {
      for (Integer z = 1; z <= n_; ++z) {
        if (M(z).KombinationsIndex == M(m).KombinationsIndex) {
          M(z).OrdningsPlats = k;
          a.TotalAnalysOrdning(z) = k;
        }
      }
    }
    Record(k);
  }
  return true;
}

// Stepping may end before it reaches the later fixed places. Their measures are then added
// directly after the last step, lowest place first: with two steps taken and fixed places 4 and 6
// left, they become steps 3 and 4. A measure already placed or shut out is passed over.
bool AutomaticAnalysis::AppendFixedPlaces() {
  TotalAnalysClass& a = a_;
  for (Integer p = 1; p <= n_; ++p) {
    const Integer m = a.AutoPlats(p);
    if (a.ValdÅtgärd(p) != 0 || m == 0 || a.TotalAnalysOrdning(m) != 0) continue;
    const Integer k = static_cast<Integer>(a.AntalÅtgärderValda + 1);
    if (k >= TotalAnalysClass::kEntries) return true;
    a.ValdÅtgärd(k) = m;
    a.TotalAnalysOrdning(m) = k;
    SimulateFixed(k, m);
    a.AntalÅtgärderValda = k;
    Record(k);
    // Together with the loop's increment this restarts the scan at place 1, now with the appended
    // step counted.
    p = 0;
  }
  return true;
}

// Makes the choice in ValdÅtgärd(k) final. The caller must have set that and TotalAnalysOrdning,
// and have kept the result with SparaResultat. Steps must arrive in order, because the totals add
// to those of step k - 1.
void AutomaticAnalysis::Record(Integer k) {
  TotalAnalysClass& a = a_;
  using T = TotalAnalysClass;
  const Integer m = a.ValdÅtgärd(k);
  // Stores the phase with the step, so it stays known after the run which limits applied.
  a.CalcPart(k) = a.Calcmode;
  if (M(m).SkallGrupp != 0 || M(m).KombinationsIndex != 0) {
    for (Integer w = 1; w <= n_; ++w) {
      if ((M(m).KombinationsIndex > 0 && M(w).KombinationsIndex == M(m).KombinationsIndex) ||
          (M(m).SkallGrupp > 0 && M(w).SkallGrupp == M(m).SkallGrupp)) {
        M(w).OrdningsPlats = k;
      }
    }
  } else {
    M(m).OrdningsPlats = k;
  }
  cases_.SaveÅtgärdadByggnad(k, k - 1, m);
  // Takes the area used by these two types off SolarArea, which thus holds what the recorded steps
  // leave over.
  if (M(m).typ == 14 || M(m).typ == 15) a.SolarArea -= a.ÅtgärdsArea(1, k);
  // Entry k may still hold the last candidate tried, not the chosen one, so the kept result is
  // brought back before the totals below read it.
  ÅterställResultat(a, k);
  ++a.AntalImplementeringar;
  // Stands as the package's life when no step so far has cost anything; otherwise the weighted
  // mean below replaces it.
  BruksTidTot(a, k) = Brukstid(a, k);
  if (k == 1) {
    KostnadTot(a, 1) = kostnad(a, 1);
    a.Step(T::KostnadI, 1) = kostnad(a, 1);
    for (int c = 0; c < T::kCarriers; ++c) {
      EnergiResultTot(a, c, 1) = EnergiResult(a, c, 1);
      BesparingTot(a, c, 1) = Besparing(a, c, 1);
      a.StepCarrier(T::BesparingI, c, 1) = Besparing(a, c, 1);
      EnergiBesparingTot(a, c, 1) = EnergiBesparing(a, c, 1);
    }
    LönsamhetTot(a, 1) = Lönsamhet(a, 1);
    a.Step(T::LönsamhetI, 1) = Lönsamhet(a, 1);
    IntRäntaTot(a, 1) = IntRänta(a, 1);
    a.Step(T::IntRäntaI, 1) = IntRänta(a, 1);
    BruksTidTot(a, 1) = Brukstid(a, 1);
    a.Step(T::BrukstidI, 1) = Brukstid(a, 1);
  } else {
    KostnadTot(a, k) = KostnadTot(a, k - 1) + kostnad(a, k);
    a.Step(T::KostnadI, k) = kostnad(a, k);
    for (int c = 0; c < T::kCarriers; ++c) {
      EnergiResultTot(a, c, k) = EnergiResult(a, c, k);
      BesparingTot(a, c, k) = BesparingTot(a, c, k - 1) + Besparing(a, c, k);
      a.StepCarrier(T::BesparingI, c, k) = Besparing(a, c, k);
      EnergiBesparingTot(a, c, k) = EnergiBesparingTot(a, c, k - 1) + EnergiBesparing(a, c, k);
    }
    // A step without investment has no rate of its own, but the package it joins still has its
    // cost: its rate, profitability and life are the package's, the free step's saving added.
    if (kostnad(a, k) == 0.0f) {
      // A free step would divide by zero here, so a fixed value takes the place of its
      // profitability and rate.
      a.Step(T::LönsamhetI, k) = kNoInvestment;
      a.Step(T::IntRäntaI, k) = kNoInvestment;
    } else {
      a.Step(T::LönsamhetI, k) = Besparing(a, 0, k) / kostnad(a, k);
      a.Step(T::IntRäntaI, k) = IntRänta(a, k);
    }
    if (KostnadTot(a, k) == 0.0f) {
      LönsamhetTot(a, k) = kNoInvestment;
      IntRäntaTot(a, k) = kNoInvestment;
    } else {
      LönsamhetTot(a, k) = BesparingTot(a, 0, k) / KostnadTot(a, k);
      IntRäntaTot(a, k) = CalculateRent_Acc_TV(a, k);
      // Set before the sum because the loop includes step k itself. The package's life is the mean
      // weighted by cost: 100 at 10 years and 300 at 30 years give (1000 + 9000) / 400 = 25. Free
      // steps weigh nothing.
      a.Step(T::BrukstidI, k) = Brukstid(a, k);
      double weighted = 0.0;
      for (Integer j = 1; j <= k; ++j) {
        weighted += static_cast<double>(a.Step(T::BrukstidI, j)) * a.Step(T::KostnadI, j);
      }
      BruksTidTot(a, k) = static_cast<Single>(weighted / KostnadTot(a, k));
    }
    a.Step(T::BrukstidI, k) = Brukstid(a, k);
  }
  // Measures sharing this index exclude each other, so once one is recorded the unplaced others
  // are shut out of the remaining steps.
  const Integer x = M(m).EjKombinationsIndex;
  if (x != 0) {
    for (Integer j = 1; j <= n_; ++j) {
      if (a.TotalAnalysOrdning(j) == 0 && M(j).EjKombinationsIndex == x) a.TotalAnalysOrdning(j) = kShutOutByGroup;
    }
  }
  WriteResultFin(a, k, 5);
  a.ÅtgärdMarkerad(m) = 1;
  for (Integer j = 1; j <= n_; ++j) {
    if ((M(m).SkallGrupp != 0 && M(j).SkallGrupp == M(m).SkallGrupp) ||
        (M(m).KombinationsIndex != 0 && M(j).KombinationsIndex == M(m).KombinationsIndex)) {
      a.ÅtgärdMarkerad(j) = 1;
    }
  }
}

// Totals the recorded steps. N is both the number of Record calls and the last step's index, as
// steps are numbered without gaps. With N = 0 the sums come out as zero.
void AutomaticAnalysis::Close() {
  TotalAnalysClass& a = a_;
  const Integer N = a.AntalImplementeringar;
  a.AntalSimulations = N;
  a.AntalÅtgärderValda = N;
  a.MedelBrukstid = BruksTidTot(a, N);
  a.TotalInvestering = 0.0f;
  a.TotalBesparing = 0.0f;
  for (Integer v = 1; v <= N; ++v) {
    // The package costs what its steps cost, every member of a step's group included.
    a.TotalInvestering += kostnad(a, v);
    a.TotalBesparing += Besparing(a, 0, v);
  }
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    // The energy saved is measured as the base case minus the last step, not as a sum over the
    // steps. Entry 0 receives it too, as the place where the package's savings are read.
    const Single saved = EnergiResult(a, c, 0) - EnergiResult(a, c, N);
    EnergiBesparingTot(a, c, N) = saved;
    EnergiBesparing(a, c, 0) = saved;
  }
  // The package saves what its steps save, each step priced as its case buys and net of its
  // measures' own running costs: the one saving the window, the report, the kr/kr and the rate
  // of the package read.
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) Besparing(a, c, 0) = N >= 1 ? BesparingTot(a, c, N) : 0.0f;
  const std::string summary = PackageSummary(a, N);
  // The dates count in days, hence the factor 86400. The small addition keeps a whole second from
  // being cut off by rounding: 2.9999999 gives 3, not 2.
  const Long elapsed = static_cast<Long>(std::trunc((Now().Linear() - a.Starttid.Linear()) * 86400.0 + 1e-6));
  const bool en = IsEnglishLanguage();
  std::string time = (en ? "Analysis done: " : "Genomförd analys: ") + Format(1.0, "0%") + ". " +
                     (en ? " Total time = " : " Totalt tid = ") + TidVisning(elapsed) + (en ? "In all " : "Totalt ") +
                     std::to_string(a.SimuleringsAntal[0]) + (en ? " year simulations " : "st. årssimuleringar ");
  if (a.CombinedBuilding) {
    time += "(" + std::to_string(a.SimuleringsAntal[1]) + (en ? " building simulations and " : "st. byggnadssimuleringar och ") +
            std::to_string(a.SimuleringsAntal[2]) + (en ? " zones)" : "st. zoner)");
  }
  // The window and its controls may be missing; the analysis is then closed without these texts.
  if (FormAccess* w = Forms().Find(kAnalysisWindow)) {
    if (w->HasControl("ResCoop")) w->SetCaption("ResCoop", summary);
    if (w->HasControl(ControlId("Resultatlista", 9))) w->AddItem(ControlId("Resultatlista", 9), " ");
    if (w->HasControl("RunindicSiffX")) w->SetCaption("RunindicSiffX", time);
  }
  progress_.SetText(summary);
}

bool AutomaticAnalysis::Run() {
  TotalAnalysClass& a = a_;
  Start();
  a.AnalysisAbort = 0;
  a.StepCombineNrOf = 1;
  a.ActualSimulations = 1;
  for (Integer g = 1; g <= n_; ++g) {
    M(g).OrdningsPlats = 0;
    // Such a group would have to be split between the two phases, so the run is refused before
    // anything is simulated.
    if (M(g).KombinationsIndex > 0 && M(g).typ == kHeating && a.TaVärmeSist == 1) {
      MsgBox(kHeatingInGroup, vbOKOnly);
      return false;
    }
    // Sums an estimate of the work, as fewer measures remain to be tried at each step. Three
    // measures give 1 + 4 + 3 + 2 = 10, and AntalSimulations becomes 11. ActualSimulations serves
    // only as the accumulator here and is set back to 0 below.
    a.ActualSimulations = static_cast<Integer>(a.ActualSimulations + n_ + 2 - g);
  }
  a.AntalSimulations = static_cast<Integer>(a.ActualSimulations + 1);
  a.ActualSimulations = 0;
  a.AntalImplementeringar = 0;
  a.StepWidthA = a.AntalSimulations != 0 ? 1.0f / a.AntalSimulations : 0.0f;
  a.StepWidth = a.StepWidthA;
  a.StepWidthSA = 0.0f;
  a.StepWidthS = 0.0f;
  a.SimuleringsAntal = {a.AntalSimulations, a.AntalSimulations, 1};
  if (a.CombinedBuilding) {
    // A combined building is simulated part by part, so the number of building simulations is the
    // year simulations times the parts.
    const Integer parts = static_cast<Integer>(cases_.Layout().times * cases_.Layout().areas);
    a.SimuleringsAntal = {a.AntalSimulations, static_cast<Integer>(a.AntalSimulations * parts), parts};
  }
  a.StepWidthSAA = 0.0f;
  a.AnalyticTime_1 = 1.0f;
  a.AnalyticTime_2 = 1.0f;
  a.AnalyticTime_3 = static_cast<Single>(a.AntalSimulations);
  a.Starttid = Now();
  a.TotalTid = CLng(a.AnalyticTime_3);
  a.KvarvarandeTid = a.TotalTid;
  a.StepWidthSI = 0.0f;
  progress_.SetRange(0, a.AntalSimulations);
  progress_.SetText(InfoOfAnalyticText(a, 0.0f, 0));

  a.ValdÅtgärd(0) = 0;
  // The base building has to be in entry 0 before the base case runs, and the first step is built
  // on it.
  cases_.SaveÅtgärdadByggnad(0, 0, 0);
  // Without the base case there is nothing to compare a step with.
  if (!cases_.RunAndSetResultat(0, 0, 0) && a.CombinedBuilding) return false;
  if (Stopped()) return false;
  WriteResult(a, 0, 0);
  for (int s = 1; s < TotalAnalysClass::kSlots; ++s) {
    a.TotalAnalysOrdning(s) = 0;
    a.CalcPart(s) = 0;
  }
  a.Calcmode = 1;

  heatLast_ = a.TaVärmeSist == 1;
  if (heatLast_) {
    Integer heating = 0;
    for (Integer m = 1; m <= n_; ++m) heating += M(m).typ == kHeating ? 1 : 0;
    // With no heating, or nothing but heating, one of the phases would be empty, so a single phase
    // with the ordinary limits does the work.
    if (heating == 0 || heating == n_) heatLast_ = false;
  }
  phase_ = 1;
  a.AntalÅtgärderValda = 0;
  if (!Stepping(1, false)) return false;
  AppendFixedPlaces();
  if (heatLast_) {
    bool anyHeating = false;
    for (Integer s = 0; s <= n_; ++s) {
      // Whatever the first phase left unplaced is closed off, so the second phase chooses among
      // heating measures alone.
      if (M(s).typ != kHeating && a.TotalAnalysOrdning(s) == 0) a.TotalAnalysOrdning(s) = kShutOutByHeatLast;
      anyHeating = anyHeating || M(s).typ == kHeating;
    }
    phase_ = 2;
    // The heat phase's steps are marked as such: their own limits judge them, now and when the
    // run is assessed again.
    a.Calcmode = 2;
    if (anyHeating) {
      // Continues directly after the last recorded step, fixed places appended by the first phase
      // included.
      if (!Stepping(static_cast<Integer>(a.AntalÅtgärderValda + 1), false)) return false;
      AppendFixedPlaces();
    }
  }
  Close();
  return true;
}

}  // namespace

bool AutoAnalys(TotalAnalysClass& analys, bool CombinedBuilding, unsigned threads, Progress& progress) {
  analys.CombinedBuilding = CombinedBuilding;
  // Stays empty for an ordinary building. It is declared here because the analysis receives it by
  // reference, so it must outlive the run.
  std::optional<ComposedLayout> layout;
  if (CombinedBuilding) {
    layout = ComposedLayout::ForAnalysis(analys);
    if (!layout) return false;  // the named file could not be read: said so
    if (!layout->Valid()) {
      MsgBox(popt().Language().Strings(kComposedLayoutText), vbOKOnly);
      return false;
    }
  }
  // True means the run went through to its totals, even if no measure was accepted.
  return AutomaticAnalysis(analys, threads, progress, layout).Run();
}

}  // namespace qn7
