// A heavy envelope feels a narrower outdoor temperature than the air's, but inertia only moves
// heat in time: on a year whose every hour lies below the room's set point, with no gains and no
// air flow, the heat of the year and of each month is the envelope's conductance times the
// degree-hours of that year or month, whatever the heaviness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/class_hours.h"
#include "calc/steady_climate_fixture.h"
#include "model/climate/climate_year_generator.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

using test::SteadyCase;

constexpr float kIndoor = 21.0f;

// Half degrees, so that every hour sits at its class's own temperature.
float HalfDegrees(double t) { return static_cast<float>(std::round(2.0 * t) / 2.0); }

// A seasonal mean from -5 degC (mid-January) to +15 (mid-July), days 2 K apart around it in a
// five-day cycle, and a daily swing of 3 K: every hour between -10 and +20 degC.
SyntheticClimateYear SeasonsYear() {
  SyntheticClimateYear year;
  year.temperature.resize(kClimateYearHours);
  for (int i = 0; i < kClimateYearHours; ++i) {
    const int day = i / 24;
    const int hour = i % 24;
    const double season = 5.0 - 10.0 * std::cos(2.0 * M_PI * (day - 15) / 365.0);
    const double weather = 1.0 * (day * 3 % 5 - 2);
    const double swing = -3.0 * std::cos(2.0 * M_PI * (hour - 3) / 24.0);
    year.temperature[static_cast<std::size_t>(i)] = HalfDegrees(std::clamp(season + weather + swing, -10.0, 20.0));
  }
  return year;
}

// The seasons and the weather of SeasonsYear, each day's hours at the day's own mean.
SyntheticClimateYear DailyMeansYear() {
  SyntheticClimateYear year;
  year.temperature.resize(kClimateYearHours);
  for (int i = 0; i < kClimateYearHours; ++i) {
    const int day = i / 24;
    const double season = 5.0 - 10.0 * std::cos(2.0 * M_PI * (day - 15) / 365.0);
    const double weather = 1.0 * (day * 3 % 5 - 2);
    year.temperature[static_cast<std::size_t>(i)] = HalfDegrees(season + weather);
  }
  return year;
}

// Hours at -10 degC and +25 degC by turns, faster than even a light envelope follows.
SyntheticClimateYear TwoLevelYear() {
  SyntheticClimateYear year;
  year.temperature.resize(kClimateYearHours);
  for (int i = 0; i < kClimateYearHours; ++i) year.temperature[static_cast<std::size_t>(i)] = i % 2 ? 25.0f : -10.0f;
  return year;
}

// The average climate's heating-season bins of EN 14825 (-10..+15 degC, 4910 h in all), each
// bin's hours stretched to a year of 8760 and laid out as the seasons lie: the coldest hours in
// mid-January, the mildest in mid-July, the colder hours of each day at night. The year ends as
// cold as it begins, so a smoothing that starts at 0 degC feels a milder January than the air's.
SyntheticClimateYear BinsYear() {
  constexpr int kBinHours[26] = {1,   25,  23,  24,  27,  68,  91,  89,  165, 173, 240, 280, 320,
                                 357, 356, 303, 330, 326, 348, 335, 315, 215, 169, 151, 105, 74};
  std::vector<float> temperatures;
  double due = 0.0;
  for (int j = 0; j < 26; ++j) {
    due += kBinHours[j] * static_cast<double>(kClimateYearHours) / 4910.0;
    while (static_cast<double>(temperatures.size()) < std::round(due)) temperatures.push_back(static_cast<float>(j - 10));
  }
  std::vector<int> order(kClimateYearHours);
  for (int i = 0; i < kClimateYearHours; ++i) order[static_cast<std::size_t>(i)] = i;
  const auto coldness = [](int i) {
    return std::cos(2.0 * M_PI * (i / 24 - 15) / 365.0) + 0.2 * std::cos(2.0 * M_PI * (i % 24 - 3) / 24.0);
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return coldness(a) > coldness(b); });
  SyntheticClimateYear year;
  year.temperature.resize(kClimateYearHours);
  for (std::size_t n = 0; n < order.size(); ++n)
    year.temperature[static_cast<std::size_t>(order[n])] = temperatures[n];
  return year;
}

class HeavyEnvelopeYear : public test::SteadyClimateCases {
 protected:
  // The office stripped to its envelope, no leakage and no ventilation, held at 21 degC.
  // Each year under a station of its own (a climate is found by its station number).
  void PrepareOn(const SyntheticClimateYear& year, const std::string& name, double heaviness, int station = 0) {
    Prepare(SteadyCase{"Heavy", 0.0f, kIndoor, 0.0f, 0, 0.0f, 0.0f, 1.0f});
    UseClimateYear(year, kStation + 2 + station, name);
    SetMeanHeaviness(heaviness);
    boxes_.Clear();
  }
  // The envelope's conductance to the outdoor air per m2 of floor, W/(K m2).
  static double ConductancePerArea() {
    const RunTables& rt = runTables();
    return (static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8)) / Bv().Bv_Totalyta;
  }
  // Degree-hours below the set point of month 1..12, or of the year for month 0, K h.
  static double DegreeHours(const SyntheticClimateYear& year, int month) {
    double sum = 0.0;
    for (int i = 0; i < kClimateYearHours; ++i)
      if (month == 0 || ClimateYearMonthOfHour(i) == month)
        sum += std::max(0.0, static_cast<double>(kIndoor) - year.temperature[static_cast<std::size_t>(i)]);
    return sum;
  }
  // The run shows no box but the notice of the envelope's heaviness (for an envelope between
  // the two lightest columns, or lighter than the lightest).
  void RunWithoutAnError() {
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet) << (boxes_.MsgBoxCount() ? boxes_.Prompts().back() : std::string());
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u) << boxes_.Prompts().back();
  }
};

// Heaviness 0.1 and 0.15 lie between the two lightest columns (rows 7 and 3 of the year's
// temperature rows), 0.3 is lighter than the lightest column and takes it as it stands.
TEST_F(HeavyEnvelopeYear, TheYearAndEveryMonthTakeTheConductanceTimesTheDegreeHours) {
  const SyntheticClimateYear year = SeasonsYear();
  for (const double heaviness : {0.1, 0.15, 0.3}) {
    SCOPED_TRACE(heaviness);
    ASSERT_NO_FATAL_FAILURE(PrepareOn(year, "Seasons", heaviness));
    ASSERT_NO_FATAL_FAILURE(RunWithoutAnError());
    ASSERT_EQ(runTables().Kv_HeavinessRow, heaviness == 0.1 ? 7 : heaviness == 0.15 ? 3 : 0);

    // Year: 8760 h, on average about 16 K below 21 degC; W/(K m2) x K h = Wh/m2.
    const double h = ConductancePerArea();
    ASSERT_GT(h, 0.0);
    const double yearHeat = h * DegreeHours(year, 0);
    EXPECT_NEAR(YearResult().HeatRad().Ene(0), yearHeat, 5e-3 * yearHeat);
    EXPECT_NEAR(YearResult().BuildingHeat().Ene(0), yearHeat, 5e-3 * yearHeat);
    double months = 0.0;
    for (int m = 1; m <= 12; ++m) {
      const double heat = h * DegreeHours(year, m);
      const double booked = MonthResults(1, m).HeatRad().Ene(0);
      EXPECT_NEAR(booked, heat, 5e-3 * heat) << "month " << m;
      months += booked;
    }
    EXPECT_NEAR(months, YearResult().HeatRad().Ene(0), 1e-4 * yearHeat);
  }
}

// The heavy envelopes, whose columns are smoothed temperatures: the year's heat is still the
// conductance times the degree-hours (inertia only moves it in time), when the smoothing enters
// the year as the year's own end leaves it.
TEST_F(HeavyEnvelopeYear, HeavyEnvelopesKeepTheYearsHeat) {
  struct Case {
    const char* name;
    SyntheticClimateYear year;
  };
  const Case years[] = {{"Bins", BinsYear()}, {"DailyMeans", DailyMeansYear()}};
  int station = 0;
  for (const Case& y : years) {
    ++station;
    ASSERT_EQ(y.year.temperature.size(), static_cast<std::size_t>(kClimateYearHours));
    ASSERT_LE(*std::max_element(y.year.temperature.begin(), y.year.temperature.end()), 20.0f);
    for (const double heaviness : {0.02, 0.05}) {
      SCOPED_TRACE(std::string(y.name) + " " + std::to_string(heaviness));
      ASSERT_NO_FATAL_FAILURE(PrepareOn(y.year, y.name, heaviness, station));
      Run();
      ASSERT_FALSE(runTables().Ps_RunErrorMet) << (boxes_.MsgBoxCount() ? boxes_.Prompts().back() : std::string());
      // Between the second and third (0.05) and the third and fourth column (0.02): rows 10..20.
      ASSERT_EQ(runTables().Kv_HeavinessRow / 10, heaviness == 0.05 ? 1 : 2);
      // The bins: 8760 h on average 15.9 K below 21 degC (mean 5.06 degC); W/(K m2) x K h = Wh/m2.
      const double yearHeat = ConductancePerArea() * DegreeHours(y.year, 0);
      EXPECT_NEAR(YearResult().HeatRad().Ene(0), yearHeat, 1e-3 * yearHeat);
      EXPECT_NEAR(YearResult().BuildingHeat().Ene(0), yearHeat, 1e-3 * yearHeat);
    }
  }
}

// A heavy envelope feels the outdoor air through its time constant tau = 1 / heaviness hours
// (heaviness is the decay rate per hour: 0.02 is 50 h, 0.05 is 20 h): S(i) = S(i-1) + (T(i) -
// S(i-1)) (1 - exp(-1 / tau)), started where the year's own end leaves it. With every hour below
// the set point the heat of a month is the conductance times the month's sum of 21 - S(i): the
// lag moves heat by a day or two, never by weeks, so no month takes another's heat.
TEST_F(HeavyEnvelopeYear, EachMonthTakesTheHeatOfItsOwnTimeLaggedHours) {
  struct Case {
    const char* name;
    SyntheticClimateYear year;
  };
  const Case years[] = {{"Bins", BinsYear()}, {"DailyMeans", DailyMeansYear()}};
  int station = 10;
  for (const Case& y : years) {
    ++station;
    // Between columns, and on the third column itself (0.024).
    for (const double heaviness : {0.02, 0.024, 0.05}) {
      SCOPED_TRACE(std::string(y.name) + " " + std::to_string(heaviness));
      // The lagged temperature, a second pass over the year from where the first left it.
      const double keep = std::exp(-heaviness);
      double s = 0.0;
      double lagged[13] = {};
      for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kClimateYearHours; ++i) {
          const double T = y.year.temperature[static_cast<std::size_t>(i)];
          s = T + (s - T) * keep;
          if (pass == 1) lagged[ClimateYearMonthOfHour(i)] += static_cast<double>(kIndoor) - s;
        }
      for (int m = 1; m <= 12; ++m) lagged[0] += lagged[m];

      ASSERT_NO_FATAL_FAILURE(PrepareOn(y.year, y.name, heaviness, station));
      Run();
      ASSERT_FALSE(runTables().Ps_RunErrorMet) << (boxes_.MsgBoxCount() ? boxes_.Prompts().back() : std::string());
      const double h = ConductancePerArea();
      // The year: the lag keeps the mean, so the lagged sum is the air's degree-hours.
      ASSERT_NEAR(lagged[0], DegreeHours(y.year, 0), 1e-6 * lagged[0]);
      EXPECT_NEAR(YearResult().HeatRad().Ene(0), h * lagged[0], 1e-3 * h * lagged[0]);
      double months = 0.0;
      for (int m = 1; m <= 12; ++m) {
        const double heat = h * lagged[m];
        const double booked = MonthResults(1, m).HeatRad().Ene(0);
        EXPECT_NEAR(booked, heat, 0.03 * heat) << "month " << m;
        months += booked;
      }
      EXPECT_NEAR(months, YearResult().HeatRad().Ene(0), 1e-4 * months);
    }
  }
}

// Two levels 35 K apart: the heavy envelope's classes lie between them, where the year's own
// hours have none. Every class the hours land in still knows its months: each day part keeps
// its hours, each month its calendar hours (10 a day by day, 14 by night), and no class's months
// come to more or less than its year.
TEST_F(HeavyEnvelopeYear, ATwoLevelYearKeepsItsHoursAndEachMonthsHours) {
  ASSERT_NO_FATAL_FAILURE(PrepareOn(TwoLevelYear(), "TwoLevels", 0.15));
  PrepareClassHours();
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u) << boxes_.Prompts().back();  // the heaviness notice alone

  const RunTables& rt = runTables();
  const MonthShareTable& share = climateTables().Kv_MonthShare;
  ASSERT_EQ(rt.Kv_HeavinessRow, 3);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    const double perDay = p == 1 ? 10.0 : 14.0;
    double year = 0.0;
    double month[13] = {};
    int classes = 0;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double hours = rt.Kv_EffectiveHours.at(p, c);
      year += hours;
      if (hours <= 0.0) continue;
      // None of the hours stays at a level: they lie between -10 and +25 degC.
      EXPECT_GT(c, -20);
      EXPECT_LT(c, 50);
      ++classes;
      double months = 0.0;
      for (int m = 1; m <= 12; ++m) {
        month[m] += hours * share.at(p, m, c);
        months += share.at(p, m, c);
      }
      EXPECT_NEAR(months, 1.0, 1e-5) << c;
    }
    EXPECT_GE(classes, 2);
    EXPECT_NEAR(year, 365.0 * perDay, 1e-2);
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(month[m], ClimateYearMonthDays(m) * perDay, 1e-2) << "month " << m;
  }
}

}  // namespace
}  // namespace qn7
