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
// The year and the months combine the same sub-part of the transmission parts, and the same
// element of the ventilation and air leakage, so that the months still add up to the year.
constexpr int kSubPart = 1;
constexpr int kVentElement = 1;
constexpr int kFirstPart = 1;
constexpr int kLastPart = 24;
constexpr int kVentEntry = -1;
constexpr int kLeakageEntry = -2;
constexpr int kFirstMonth = 1;
constexpr int kLastMonth = 12;
constexpr int kYear = 0;
constexpr int kFirstRow = 1;
constexpr int kLastRow = 19;
constexpr Single kDaysOfWeek = 7.0f;

template <class Figure>
void VisitSet(ResultatClass& set, int month, int period, Figure& figure) {
  for (int k = kFirstPart; k <= kLastPart; ++k) figure(set.Transmission(kSubPart, k), month, period, k);
  figure(set.Vent(kVentElement), month, period, kVentEntry);
  figure(set.OfriVent(kVentElement), month, period, kLeakageEntry);
}

// Every figure the week combination touches, period by period: the year, the months of the
// current user day, then the class balance rows.
template <class Figure, class Cell>
void VisitWeekFigures(Figure figure, Cell cell) {
  const int u = runTables().USERDAY_I;
  for (int p = 0; p < kPeriods; ++p) {
    VisitSet(YearResult(), kYear, p, figure);
    for (int m = kFirstMonth; m <= kLastMonth; ++m) VisitSet(MonthResults(u, m), m, p, figure);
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
      [&](FysikalClass& record, int m, int p, int k) { rt.VentTransmissionSnapshot(m, p, k) = days * record.Ene(p); },
      [&](int p, int r, int t) { rt.ClassBalanceSnapshot(p, r, t) = days * balance.at(p, r, t); });
}

void CombineVentTransmissionSnapshot() {
  using namespace week_combination;
  const RunTables& rt = runTables();
  ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  const Single days = DaysPerWeek(2);
  VisitWeekFigures(
      [&](FysikalClass& record, int m, int p, int k) {
        record.SetEne(p, (days * record.Ene(p) + rt.VentTransmissionSnapshot(m, p, k)) / kDaysOfWeek);
      },
      [&](int p, int r, int t) {
        Single& x = balance.at(p, r, t);
        x = (days * x + rt.ClassBalanceSnapshot(p, r, t)) / kDaysOfWeek;
      });
}

Single WeekdayWeekendValue(const Variant& weekday, const Variant& weekend, const Variant& mode) {
  using week_combination::DaysPerWeek;
  auto is = [&](Integer m) { return mode == Variant(m); };
  if (is(0)) {
    const Variant week = Variant(DaysPerWeek(1)) * weekday + Variant(DaysPerWeek(2)) * weekend;
    return CSng(week / Variant(static_cast<Integer>(7)));
  }
  if (is(1)) return -9999.0f;
  if (is(-1) || is(2)) return CSng(weekday);
  if (is(3)) return CSng(weekend);
  if (is(4)) return CSng(weekday + weekend);
  return CSng(Variant(static_cast<Integer>(-1000)) - mode);
}

}  // namespace qn7
