#pragma once
// Closing the energy balances after a run. The bin calculation adds up gains and losses from many
// tables, so the year's gains and losses do not quite cancel, its day and night parts do not quite
// add up, and the months do not add up to the year. The year's difference goes to the heat-loss
// rows in proportion to their energies; the months are scaled to the year and then each month's
// difference goes to its heat-loss rows. Only period 0 of the months is touched. The balance as
// the run left it is kept first (RunTables::BalanceBeforeClosing): the closing is meant for the
// small remainder of the bin method, and that record shows whether it was small.
#include "runtime/types.h"

namespace qn7 {

class FysikalClass;

// The real steps behind CloseYearEnergyBalance and CloseMonthlyEnergyBalances (result_summing.h).
// The year: its gains, losses and difference recorded; a difference above 0.001 spread over
// sub-part 1 of the heat-loss rows of YearResult; then a day-and-night difference above 0.001
// split in halves between the day and night parts. A heat-loss row whose year energy is 0.001
// or less keeps it and its share is not passed on.
void CloseYearEnergyBalanceStep();
// The months of the week (every user day's sets, LastWeekUserDay): their balances recorded;
// every balance row (both sub-parts of the heat-loss rows) scaled, by one factor for all user
// days, so that months 1..12 add up to the year; then each month whose balance is off by more
// than 0.01 closed over sub-part 1 of its heat-loss rows, and those rows fitted back to the
// year, in rounds that end on the fit. The months close as far as the year's balance allows:
// the year counts sub-part 1 of a loss path alone, a month nets the heat gained through it.
void CloseMonthlyEnergyBalancesStep();

// The year share of one heat-loss record: difference x Ene(0) / lossTotal added to Ene(0), and
// to each of Ene(1), Ene(2) in proportion to the new Ene(0). Nothing when |Ene(0)| <= 0.001.
// A new Ene(0) of exactly 0 is error 11 (6 when the day or night share is 0 too).
void ShareYearBalanceDifference(FysikalClass& component, Single difference, Single lossTotal);
// Ene(0) x (difference / 2) / lossTotal added to both Ene(1) and Ene(2); Ene(0) stays.
// Nothing when |Ene(0)| <= 0.001.
void ShareDayNightBalanceDifference(FysikalClass& component, Single difference, Single lossTotal);

}  // namespace qn7
