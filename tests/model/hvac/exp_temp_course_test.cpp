#include "model/hvac/exp_temp_course.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "app/program.h"
#include "runtime/runtime_error.h"
#include "model/hvac/cav_step_records.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

ExpCourse Course(double direction, double upper, double lower, double limit, double period, double factor) {
  ExpCourse k;
  k.Direction = direction;
  k.Upper = upper;
  k.Lower = lower;
  k.Limit = limit;
  k.Period = period;
  k.Factor = factor;
  return k;
}

// Warming from 20 towards 26 at k = 0.5 over 10 h: 24 is reached after ln 3 / 0.5 h.
TEST(ExpTempCourseWithLimit, WarmingStopsAtTheLimitAndHoldsTheRest) {
  ExpCourse k = Course(1, 26, 20, 24, 10, 0.5);
  ExpTempCourseWithLimit(k);
  const double tx = std::log(3.0) / 0.5;
  const double integral = 26 * tx - 6 * (1 - 1.0 / 3) / 0.5;
  EXPECT_NEAR(k.LimitTime, 2.197225, 1e-6);
  EXPECT_DOUBLE_EQ(k.End, 24);
  EXPECT_NEAR(k.Integral, integral, 1e-9);
  EXPECT_NEAR(k.Integral, 49.12784, 1e-5);
  EXPECT_NEAR(k.Mean, (integral + 24 * (10 - tx)) / 10, 1e-9);
  EXPECT_NEAR(k.Mean, 23.639454, 1e-5);
}

TEST(ExpTempCourseWithLimit, ALimitBeyondTheEquilibriumLetsTheCourseRunThePeriod) {
  ExpCourse k = Course(1, 26, 20, 27, 10, 0.5);
  ExpTempCourseWithLimit(k);
  EXPECT_DOUBLE_EQ(k.LimitTime, 10);
  EXPECT_NEAR(k.End, 26 - 6 * std::exp(-5.0), 1e-12);
  EXPECT_NEAR(k.Mean, (260 - 6 * (1 - std::exp(-5.0)) / 0.5) / 10, 1e-12);
  EXPECT_NEAR(k.Mean, 24.808086, 1e-5);
}

// Cooling from 26 towards 20: 22 after ln 3 / 0.5 h; a limit just above 20 lies beyond the day.
TEST(ExpTempCourseWithLimit, CoolingStopsAtTheLimitOrRunsThePeriod) {
  ExpCourse k = Course(-1, 26, 20, 22, 10, 0.5);
  ExpTempCourseWithLimit(k);
  const double tx = std::log(3.0) / 0.5;
  EXPECT_NEAR(k.LimitTime, tx, 1e-12);
  EXPECT_DOUBLE_EQ(k.End, 22);
  EXPECT_NEAR(k.Mean, (20 * tx + 6 * (1 - 1.0 / 3) / 0.5 + 22 * (10 - tx)) / 10, 1e-9);

  ExpCourse late = Course(-1, 26, 20, 20.001, 10, 0.5);
  ExpTempCourseWithLimit(late);
  EXPECT_NEAR(late.LimitTime, -std::log(0.001 / 6) / 0.5, 1e-9);
  EXPECT_NEAR(late.End, 20 + 6 * std::exp(-5.0), 1e-12);
}

TEST(ExpTempCourseWithLimit, EdgeCases) {
  // Upper not above lower: the lower temperature, no limit time.
  ExpCourse flat = Course(1, 20, 20, 24, 10, 0.5);
  flat.Integral = 77;
  ExpTempCourseWithLimit(flat);
  EXPECT_DOUBLE_EQ(flat.End, 20);
  EXPECT_DOUBLE_EQ(flat.Mean, 20);
  EXPECT_DOUBLE_EQ(flat.LimitTime, -1);
  EXPECT_DOUBLE_EQ(flat.Integral, 77);

  // Warming that starts above its limit: at the limit at once (negative time).
  ExpCourse above = Course(1, 26, 20, 18, 10, 0.5);
  above.Integral = 77;
  ExpTempCourseWithLimit(above);
  EXPECT_LT(above.LimitTime, 0);
  EXPECT_DOUBLE_EQ(above.End, 18);
  EXPECT_DOUBLE_EQ(above.Mean, 18);
  EXPECT_DOUBLE_EQ(above.Integral, 77);

  // Cooling whose limit is the start: reached at once.
  ExpCourse atStart = Course(-1, 26, 20, 26, 10, 0.5);
  ExpTempCourseWithLimit(atStart);
  EXPECT_DOUBLE_EQ(atStart.End, 26);
  EXPECT_DOUBLE_EQ(atStart.Mean, 26);

  // A mean switch other than 0: mean = end, integral untouched.
  ExpCourse noMean = Course(1, 26, 20, 24, 10, 0.5);
  noMean.MeanMode = 1;
  noMean.Integral = 77;
  ExpTempCourseWithLimit(noMean);
  EXPECT_DOUBLE_EQ(noMean.Mean, 24);
  EXPECT_DOUBLE_EQ(noMean.Integral, 77);
}

TEST(ExpTempCourse, TheMeanCoversOnlyTheExponentialPhase) {
  ExpCourse k = Course(1, 26, 20, 24, 10, 0.5);
  ExpTempCourse(k);
  const double tx = std::log(3.0) / 0.5;
  EXPECT_DOUBLE_EQ(k.End, 24);
  EXPECT_NEAR(k.LimitTime, tx, 1e-12);
  EXPECT_NEAR(k.Mean, (26 * tx - 6 * (1 - 1.0 / 3) / 0.5) / tx, 1e-9);

  ExpCourse open = Course(-1, 26, 20, 19, 10, 0.5);
  ExpTempCourse(open);
  EXPECT_NEAR(open.End, 20 + 6 * std::exp(-5.0), 1e-12);
  EXPECT_DOUBLE_EQ(open.LimitTime, 10);
  EXPECT_NEAR(open.Mean, (200 + 6 * (1 - std::exp(-5.0)) / 0.5) / 10, 1e-12);
}

TEST(ExpTempCourse, EdgeCases) {
  ExpCourse flat = Course(1, 20, 21, 24, 10, 0.5);
  flat.Mean = 55;
  flat.LimitTime = 3;
  ExpTempCourse(flat);
  EXPECT_DOUBLE_EQ(flat.End, 21);
  EXPECT_DOUBLE_EQ(flat.LimitTime, 0);
  EXPECT_DOUBLE_EQ(flat.Mean, 55);

  // The limit at the start temperature: no phase, mean 0.
  ExpCourse atStart = Course(1, 26, 20, 20, 10, 0.5);
  ExpTempCourse(atStart);
  EXPECT_DOUBLE_EQ(atStart.End, 20);
  EXPECT_DOUBLE_EQ(atStart.LimitTime, 0);
  EXPECT_DOUBLE_EQ(atStart.Mean, 0);
}

class ExpTempCourseFailure : public test::StateTest {};

// A course without a rate cannot be worked out: a warning with its title, then the error goes to
// the caller (the program goes on).
TEST_F(ExpTempCourseFailure, WarnsWithItsTitleAndPassesTheError) {
  ScriptedMessageBoxes boxes;
  popt().Language().SetStrings(1331, "Fel i kurva med gräns");
  popt().Language().SetStrings(1328, "Fel i kurva");
  ExpCourse k = Course(1, 26, 20, 24, 10, 0);
  try {
    ExpTempCourseWithLimit(k);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 11);
  }
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Fel i kurva med gräns");
  EXPECT_EQ(boxes.Records()[0].buttons, vbExclamation);

  ExpCourse open = Course(-1, 26, 20, 19, 10, 0);
  try {
    ExpTempCourse(open);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);  // 0 / 0 in the mean
  }
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].title, "Fel i kurva");
}

class ExpTempCourseStepRecords : public test::StateTest {};

TEST_F(ExpTempCourseStepRecords, StoresTheCourseUnderTheStepAndClass) {
  ExpCourse k = Course(-1, 26, 20, 22, 14, 0.5);
  ExpTempCourseWithLimit(k);
  runTables().Lv_CavStepRecord.at(3, -7).nightCoolMark = 1;
  StoreCavStepResult(17, -7, 2, 3.5, 2.25, -3, k);
  const CavStepRecord& r = runTables().Lv_CavStepRecord.at(3, -7);
  EXPECT_EQ(r.state, 17);
  EXPECT_FLOAT_EQ(r.start, 13.5f);  // a night stretch starts 10 h into the day
  EXPECT_FLOAT_EQ(r.duration, 2.25f);
  EXPECT_FLOAT_EQ(r.course[1], -1.0f);
  EXPECT_FLOAT_EQ(r.course[2], 26.0f);
  EXPECT_FLOAT_EQ(r.course[5], 22.0f);
  EXPECT_FLOAT_EQ(r.course[6], static_cast<float>(k.LimitTime));
  EXPECT_FLOAT_EQ(r.course[8], 14.0f);
  EXPECT_EQ(r.nightCoolMark, 1);

  // Step 3 is the same record; a day stretch starts at its offset; no state is −1.
  StoreCavStepResult(0, -7, 1, 3.5, 1, 3, ExpCourse{});
  EXPECT_EQ(r.state, -1);
  EXPECT_FLOAT_EQ(r.start, 3.5f);
  StoreCavStepResult(-4, -7, 1, 0, 1, 3, ExpCourse{});
  EXPECT_EQ(r.state, -1);
}

// The state is rounded as CInt rounds, half to even; beyond an Integer it is error 6 and the
// record stays as it was.
TEST_F(ExpTempCourseStepRecords, TheStateIsRoundedHalfToEven) {
  const struct {
    double state;
    Integer code;
  } cases[] = {{17.0, 17}, {2.5, 2}, {3.5, 4}, {0.25, 0}, {32767.0, 32767}, {1.0, 1}, {0.0, -1}, {-3.0, -1}};
  const CavStepRecord& r = runTables().Lv_CavStepRecord.at(2, 4);
  for (const auto& k : cases) {
    StoreCavStepResult(k.state, 4, 1, 0, 1, 2, ExpCourse{});
    EXPECT_EQ(r.state, k.code) << k.state;
  }
  try {
    StoreCavStepResult(40000.0, 4, 1, 0, 1, 2, ExpCourse{});
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_EQ(r.state, -1);
}

TEST_F(ExpTempCourseStepRecords, AStepOrClassOutsideItsRangeWritesNothing) {
  for (auto [step, c] : {std::pair{9, 0}, std::pair{0, 0}, std::pair{1, 101}}) {
    try {
      StoreCavStepResult(5, static_cast<Integer>(c), 1, 0, 1, static_cast<Integer>(step), ExpCourse{});
      FAIL() << step << " " << c;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
  }
  // A value beyond a Single is refused before anything is written.
  try {
    ExpCourse huge;
    huge.Upper = 1e300;
    StoreCavStepResult(5, 0, 1, 0, 1, 1, huge);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_EQ(runTables().Lv_CavStepRecord.at(1, 0).state, 0);
}

// Any of the eleven course values that a Single cannot hold (beyond FLT_MAX by half a unit or
// more, infinite, not a number) refuses the whole step: error 6, the record as it was. Just
// above FLT_MAX still rounds to it and is taken.
TEST_F(ExpTempCourseStepRecords, ACourseValueBeyondASingleAnywhereRefusesTheStep) {
  StoreCavStepResult(7, 2, 1, 1.5, 2, 4, Course(1, 2, 3, 4, 5, 6));
  const CavStepRecord before = runTables().Lv_CavStepRecord.at(4, 2);
  const double refused[] = {1e39, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (int i = 0; i < 11; ++i) {
    for (const double bad : refused) {
      ExpCourse k{};
      double* values[] = {&k.MeanMode, &k.Direction, &k.Upper, &k.Lower, &k.Limit, &k.End,
                          &k.LimitTime, &k.Mean, &k.Period, &k.Factor, &k.Integral};
      *values[i] = bad;
      try {
        StoreCavStepResult(5, 2, 1, 0, 1, 4, k);
        FAIL() << i << " " << bad;
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 6) << i;
      }
      const CavStepRecord& r = runTables().Lv_CavStepRecord.at(4, 2);
      EXPECT_EQ(r.state, before.state) << i;
      EXPECT_FLOAT_EQ(r.start, before.start) << i;
      for (int j = 0; j < 11; ++j) EXPECT_FLOAT_EQ(r.course[j], before.course[j]) << i << " " << j;
    }
  }
  ExpCourse k{};
  k.Integral = static_cast<double>(FLT_MAX) * (1.0 + 1e-9);  // FLT_MAX + 3.4e29, below half a unit (2^103)
  StoreCavStepResult(5, 2, 1, 0, 1, 4, k);
  EXPECT_EQ(runTables().Lv_CavStepRecord.at(4, 2).course[10], FLT_MAX);
}

}  // namespace
}  // namespace qn7
