#include "calc/week_combination.h"

#include "runtime/runtime_error.h"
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

// The class balance rows' cells of a class, every period: in the balance table and in its
// snapshot alike the period varies fastest, then the row, so they are one stretch in each.
constexpr int kClassCells = kPeriods * (kLastRow - kFirstRow + 1);

// Whether a class's cells lie so in a table (as both tables' layouts have them).
template <class Table>
bool OneStretchPerClass(Table& table) {
  return &table.at(kPeriods - 1, kLastRow, kClassMin) - &table.at(0, kFirstRow, kClassMin) + 1 == kClassCells;
}

// Every figure the week combination touches: the year's transmission parts, ventilation and air
// leakage period by period, then the class balance rows, a class's cells (balance, snapshot) at
// a time, each cell on its own. The month sets are left out: the run weighs each user day's
// months by its week share after this step, and the months of both user days together make the
// week; combined here as well, user day 1 would count twice in them.
template <class Figure, class Cells>
void VisitWeekFigures(Figure figure, Cells cells) {
  ResultatClass& year = YearResult();
  for (int p = 0; p < kPeriods; ++p) {
    for (int k = kFirstPart; k <= kLastPart; ++k) figure(year.Transmission(kSubPart, k), p, k);
    figure(year.Vent(kVentElement), p, kVentEntry);
    figure(year.OfriVent(kVentElement), p, kLeakageEntry);
  }
  ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  RunTables& rt = runTables();
  if (!OneStretchPerClass(balance) || !OneStretchPerClass(rt.ClassBalanceSnapshot)) Raise(Err::SubscriptOutOfRange);
  for (int t = kClassMin; t <= kClassMax; ++t)
    cells(&balance.at(0, kFirstRow, t), &rt.ClassBalanceSnapshot.at(0, kFirstRow, t));
}

Single DaysPerWeek(int userDay) { return Lv().Lv_DaysPerWeek.at(userDay); }

}  // namespace week_combination

void TakeVentTransmissionSnapshot() {
  using namespace week_combination;
  RunTables& rt = runTables();
  const Single days = DaysPerWeek(1);
  VisitWeekFigures(
      [&](FysikalClass& record, int p, int k) { rt.VentTransmissionSnapshot(kSnapshotYear, p, k) = days * record.Ene(p); },
      [&](const Single* balance, Single* snapshot) {
        for (int i = 0; i < kClassCells; ++i) snapshot[i] = days * balance[i];
      });
}

void CombineVentTransmissionSnapshot() {
  using namespace week_combination;
  const RunTables& rt = runTables();
  const Single days = DaysPerWeek(2);
  VisitWeekFigures(
      [&](FysikalClass& record, int p, int k) {
        record.SetEne(p, (days * record.Ene(p) + rt.VentTransmissionSnapshot(kSnapshotYear, p, k)) / kDaysOfWeek);
      },
      [&](Single* balance, const Single* snapshot) {
        for (int i = 0; i < kClassCells; ++i) balance[i] = (days * balance[i] + snapshot[i]) / kDaysOfWeek;
      });
}

}  // namespace qn7
