#include "calc/week_combination.h"

#include "model/input/lv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

// Named apart: the folder's files are compiled together.
namespace week_combination {

constexpr int kPeriods = 3;
constexpr int kSubPart = 1;
constexpr int kVentElement = 1;
constexpr int kFirstPart = 1;
constexpr int kLastPart = 24;
constexpr int kVentEntry = -1;
constexpr int kLeakageEntry = -2;
constexpr int kSnapshotYear = 0;
constexpr int kFirstRow = 1;
constexpr int kLastRow = 19;
constexpr Single kDaysOfWeek = 7.0f;

// Every figure the week combination touches, period by period: the year's transmission parts,
// ventilation and air leakage, then the class balance rows. The month sets are left out: the run
// weighs each user day's months by its week share after this step, and the months of both user
// days together make the week; combined here as well, user day 1 would count twice in them.
template <class Figure, class Cell>
void VisitWeekFigures(Figure figure, Cell cell) {
  ResultatClass& year = YearResult();
  for (int p = 0; p < kPeriods; ++p) {
    for (int k = kFirstPart; k <= kLastPart; ++k) figure(year.Transmission(kSubPart, k), p, k);
    figure(year.Vent(kVentElement), p, kVentEntry);
    figure(year.OfriVent(kVentElement), p, kLeakageEntry);
    for (int t = kClassMin; t <= kClassMax; ++t)
      for (int r = kFirstRow; r <= kLastRow; ++r) cell(p, r, t);
  }
}

Single DaysPerWeek(int userDay) { return Lv().Lv_DaysPerWeek.at(userDay); }

}  // namespace week_combination

void TakeVentTransmissionSnapshot() {
  using namespace week_combination;
  RunTables& rt = runTables();
  ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  const Single days = DaysPerWeek(1);
  VisitWeekFigures(
      [&](FysikalClass& record, int p, int k) { rt.VentTransmissionSnapshot(kSnapshotYear, p, k) = days * record.Ene(p); },
      [&](int p, int r, int t) { rt.ClassBalanceSnapshot(p, r, t) = days * balance.at(p, r, t); });
}

void CombineVentTransmissionSnapshot() {
  using namespace week_combination;
  const RunTables& rt = runTables();
  ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  const Single days = DaysPerWeek(2);
  VisitWeekFigures(
      [&](FysikalClass& record, int p, int k) {
        record.SetEne(p, (days * record.Ene(p) + rt.VentTransmissionSnapshot(kSnapshotYear, p, k)) / kDaysOfWeek);
      },
      [&](int p, int r, int t) {
        Single& x = balance.at(p, r, t);
        x = (days * x + rt.ClassBalanceSnapshot(p, r, t)) / kDaysOfWeek;
      });
}

}  // namespace qn7
