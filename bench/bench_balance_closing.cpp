/*
 * Times the steps that close a finished run on made-up balances kept in the shared global results
 * and tables. One benchmark closes the year, then the months, and then builds the signed class
 * table; the other times the class table step alone. Both refill the class table with the clock
 * stopped before each pass, so no pass works on what the one before left there.
 */
#include <benchmark/benchmark.h>

#include "calc/balance_closing.h"
#include "calc/balance_rows.h"
#include "calc/signed_balance_table.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

// After every run: the year and month balances closed and the class table brought in line, on
// balances that are off in every set and every row.
namespace {

// Rows above 10 are raised by 30 % to throw the balance off: with scale 12, column 1 and p 0, row
// 10 gets 132 and row 11 gets 187.2.
void FillBalance(qn7::ResultatClass& set, float scale) {
  for (qn7::Integer row = 1; row <= qn7::kBalanceRows; ++row)
    for (qn7::Integer c = 1; c <= 2; ++c)
      for (int p = 0; p < 3; ++p)
        qn7::BalanceRowRecord(set, row, c)
            .SetEne(p, scale * static_cast<float>(row + p + c) * (row > 10 ? 1.3f : 1.0f));
}

// The offset of 50 keeps every value positive: the smallest, row 1 in class -40, is 0.11. Classes
// outside -40 to 40 are left as they are.
void FillClassTable() {
  qn7::RunTables& rt = qn7::runTables();
  qn7::ClassBalanceTable& table = qn7::balanceTables().Lv_ClassBalance;
  for (int c = -40; c <= 40; ++c) {
    rt.Kv_UserDayHours.at(1, c) = 45.0f;
    rt.Kv_UserDayHours.at(2, c) = 63.0f;
    for (int p = 0; p < 3; ++p)
      for (int row = 1; row <= qn7::kBalanceRows; ++row) table.at(p, row, c) = 0.01f * static_cast<float>(row + c + 50);
  }
}

void BM_BalanceClosingOfARun(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FillBalance(qn7::YearResult(), 12.0f);
    // The scale runs from 1.00 for set 0 to 1.12 for set 12, so no two sets are equal.
    for (int m = 0; m <= 12; ++m) FillBalance(qn7::MonthResults(1, m), 1.0f + 0.01f * static_cast<float>(m));
    FillClassTable();
    state.ResumeTiming();
    qn7::CloseYearEnergyBalanceStep();
    qn7::CloseMonthlyEnergyBalancesStep();
    qn7::BuildSignedBalanceTablesStep();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BalanceClosingOfARun);

void BM_ClassBalanceTable(benchmark::State& state) {
  // Filled once, outside the loop: only the class table is renewed between passes.
  FillBalance(qn7::YearResult(), 12.0f);
  for (auto _ : state) {
    state.PauseTiming();
    FillClassTable();
    state.ResumeTiming();
    qn7::BuildSignedBalanceTablesStep();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClassBalanceTable);

}  // namespace
