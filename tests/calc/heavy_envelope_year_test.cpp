// A heavy envelope feels a narrower outdoor temperature than the air's, but inertia only moves
// heat in time: on a year whose every hour lies below the room's set point, with no gains and no
// air flow, the heat of the year and of each month is the envelope's conductance times the
// degree-hours of that year or month, whatever the heaviness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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

// Hours at -10 degC and +25 degC by turns, faster than even a light envelope follows.
SyntheticClimateYear TwoLevelYear() {
  SyntheticClimateYear year;
  year.temperature.resize(kClimateYearHours);
  for (int i = 0; i < kClimateYearHours; ++i) year.temperature[static_cast<std::size_t>(i)] = i % 2 ? 25.0f : -10.0f;
  return year;
}

class HeavyEnvelopeYear : public test::SteadyClimateCases {
 protected:
  // The office stripped to its envelope, no leakage and no ventilation, held at 21 degC.
  void PrepareOn(const SyntheticClimateYear& year, const std::string& name, double heaviness) {
    Prepare(SteadyCase{"Heavy", 0.0f, kIndoor, 0.0f, 0, 0.0f, 0.0f, 1.0f});
    UseClimateYear(year, kStation + 2, name);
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
