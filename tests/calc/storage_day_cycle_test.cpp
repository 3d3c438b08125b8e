// The daily temperature cycle of a storing building. Expected values are worked out by hand from
// the exponential course (warming T(t) = H − (H − L)·e^(−kt), cooling T(t) = L + (H − L)·e^(−kt)),
// with day 10 h, night 14 h and rate 0.1 /h unless a test says otherwise:
//   f1 = 1 − e^(−1) = 0.6321206, f2 = 1 − e^(−1.4) = 0.7534030.
#include "calc/storage_day_cycle.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "runtime/runtime_error.h"

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kC = 10;

// Usual order (day first), lowest permitted temperatures 18 degC in both parts.
DayCycleValues Values(double S, double F1, double F2, double V1, double V2, double B1, double B2) {
  DayCycleValues v;
  v.S = S;
  v.F[1] = F1;
  v.F[2] = F2;
  v.V[1] = V1;
  v.V[2] = V2;
  v.D[1] = F1 - V1 < 0.1 ? 0.0 : F1 - V1;
  v.D[2] = F2 - V2 < 0.1 ? 0.0 : F2 - V2;
  v.B[1] = B1;
  v.B[2] = B2;
  v.M[1] = v.M[2] = 18.0;
  v.H[1] = 10.0;
  v.H[2] = 14.0;
  v.r[1] = v.r[2] = v.R[1] = v.R[2] = 0.1;
  return v;
}

// The same class with the night first, as the system calculation hands it over after a swap.
DayCycleValues Swapped(DayCycleValues v) {
  auto swap = [](double* a) { std::swap(a[1], a[2]); };
  swap(v.F), swap(v.V), swap(v.D), swap(v.B), swap(v.M), swap(v.H), swap(v.r), swap(v.R);
  v.dayPart[1] = 2;
  v.dayPart[2] = 1;
  v.swapped = true;
  return v;
}

class StorageDayCycleTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    runTables().USERDAY_I = 1;
    SetMinimum(18.0f, 18.0f);
    // Part hours as the system calculation presets them.
    SetPartHours(10.0f, 14.0f);
  }
  static void SetMinimum(Single day, Single night) {
    runTables().Lv_InDoorTemp_Min.at(1, kC, 1) = day;
    runTables().Lv_InDoorTemp_Min.at(1, kC, 2) = night;
  }
  static void SetPartHours(Single first, Single second) {
    RunTables& rt = runTables();
    rt.Lv_ClassPartHours(1, kC, 1) = first;
    rt.Lv_ClassPartHours(2, kC, 1) = second;
    rt.Lv_ClassPartHours(1, kC, 2) = 0.0f;
    rt.Lv_ClassPartHours(2, kC, 2) = 0.0f;
  }
  static Single Slot(int slot) { return runTables().Lv_ClassIndoorTemp.at(1, slot, kC); }
  static const CavStepRecord& Step(int step) { return runTables().Lv_CavStepRecord.at(step, kC); }
  static Single PartHours(int dp, int regime) { return runTables().Lv_ClassPartHours(dp, kC, regime); }
};

TEST_F(StorageDayCycleTest, DayMinimumAtTheSetPointGivesTheMinimaInDayPartOrder) {
  // Day minimum 20 = set point; night minimum 17. Whatever the temperatures, state 0.
  SetMinimum(20.0f, 17.0f);
  DayCycleValues v = Values(20.0, 30.0, 25.0, 19.0, 19.0, 20.0, 20.0);
  v.M[1] = 20.0;
  v.M[2] = 17.0;
  DayCycleEnds ends;
  CalcClassDayCycle(kC, v, ends);
  EXPECT_EQ(Slot(-2), 0.0f);
  EXPECT_EQ(Slot(1), 20.0f);
  EXPECT_EQ(Slot(2), 17.0f);
  EXPECT_EQ(Slot(0), 20.0f);
  EXPECT_EQ(Slot(-1), 20.0f);

  // Night first: the positions carry the night's minimum first; the results come back in day-part
  // order, and slots 0 and -1 keep the first period's minimum (the night's).
  SetPartHours(14.0f, 10.0f);
  CalcClassDayCycle(kC, Swapped(v), ends);
  EXPECT_EQ(Slot(-2), 0.0f);
  EXPECT_EQ(Slot(1), 20.0f);
  EXPECT_EQ(Slot(2), 17.0f);
  EXPECT_EQ(Slot(0), 17.0f);
  EXPECT_EQ(Slot(-1), 17.0f);
  EXPECT_EQ(PartHours(1, 1), 10.0f);
  EXPECT_EQ(PartHours(2, 1), 14.0f);
}

TEST_F(StorageDayCycleTest, CoolCycleEndingAtTheSetPointHoldsItAllDay) {
  // B1 = B2 = 20 gives Ts = 20; Te = 20 + (30 − 20)·f1 is cut to S = 20; F2 = 30 > Te, so Ts = 20.
  DayCycleEnds ends;
  CalcClassDayCycle(kC, Values(20.0, 30.0, 30.0, 19.0, 19.0, 20.0, 20.0), ends);
  EXPECT_EQ(Slot(-2), 1.0f);
  EXPECT_EQ(Slot(1), 20.0f);
  EXPECT_EQ(Slot(2), 20.0f);
  EXPECT_EQ(ends.Ts, 20.0);
  EXPECT_EQ(ends.Te, 20.0);
  EXPECT_EQ(ends.diagStep, 0);
}

TEST_F(StorageDayCycleTest, CoolCycleFromTheSetPointFallsAtNightAndRisesByDay) {
  // Te = S = 20 (cut); Ts = 20 + (19 − 20)·f2 = 19.2466 < S.
  // Night WL(−1, 20, 10, 18, 14): tX = −ln(8/10)/0.1 = 2.2314355, ends at 18;
  //   mean = (10·2.2314355 + 10·0.2/0.1 + 18·11.7685645) / 14 = 18.153465.
  // Day WL(+1, 30, 18, 20, 10): tX = −ln(10/12)/0.1 = 1.8232156, ends at 20;
  //   mean = (30·1.8232156 − 12·(1/6)/0.1 + 20·8.1767844) / 10 = 19.823216.
  DayCycleEnds ends;
  CalcClassDayCycle(kC, Values(20.0, 30.0, 10.0, 19.0, 19.0, 20.0, 18.0), ends);
  EXPECT_EQ(Slot(-2), 2.0f);
  EXPECT_NEAR(Slot(1), 19.823216, 1e-4);
  EXPECT_NEAR(Slot(2), 18.153465, 1e-4);
  EXPECT_EQ(Slot(0), 20.0f);
  EXPECT_EQ(Slot(-1), 18.0f);
  EXPECT_EQ(ends.diagStep, 1);
  const RunTables& rt = runTables();
  EXPECT_NEAR(rt.Lv_ClassLimitHours.at(2, kC), 2.2314355, 1e-5);
  EXPECT_NEAR(rt.Lv_ClassLimitHours.at(1, kC), 1.8232156, 1e-5);
  // The night's course (step 3) from hour 10, then its held rest at 18 degC (step 4).
  EXPECT_EQ(Step(3).state, 5);
  EXPECT_EQ(Step(3).start, 10.0f);
  EXPECT_EQ(Step(4).state, 51);
  EXPECT_NEAR(Step(4).start, 12.2314355, 1e-5);
  EXPECT_NEAR(Step(4).duration, 11.7685645, 1e-5);
  EXPECT_EQ(Step(4).course[1], 99.0f);
  EXPECT_EQ(Step(4).course[2], 18.0f);
  EXPECT_EQ(Step(1).state, 6);
  EXPECT_EQ(Step(2).state, 61);
  EXPECT_NEAR(Step(2).start, 1.8232156, 1e-5);
}

TEST_F(StorageDayCycleTest, CourseWithNowhereToGoHoldsFromTheStartOfItsPeriod) {
  // As above but the night's free temperature is the set point 20: the night course from 20
  // toward 20 has no course at all (its time comes back as -1). It holds at 20 from hour 10 for
  // the whole 14 h, with 0 h until its limit, not -1. The day from 20 toward 30 reaches 20 at once.
  DayCycleEnds ends;
  CalcClassDayCycle(kC, Values(20.0, 30.0, 20.0, 19.0, 19.0, 20.0, 20.0), ends);
  EXPECT_EQ(Slot(-2), 2.0f);
  EXPECT_EQ(Slot(1), 20.0f);
  EXPECT_EQ(Slot(2), 20.0f);
  const RunTables& rt = runTables();
  EXPECT_EQ(rt.Lv_ClassLimitHours.at(2, kC), 0.0f);
  EXPECT_EQ(rt.Lv_ClassLimitHours.at(1, kC), 0.0f);
  EXPECT_EQ(Step(4).state, 51);
  EXPECT_EQ(Step(4).start, 10.0f);
  EXPECT_EQ(Step(4).duration, 14.0f);
  EXPECT_EQ(Step(2).duration, 10.0f);
}

TEST_F(StorageDayCycleTest, CoolCycleBelowTheSetPointFollowsTheFreeCourses) {
  // Ts = ((1 − f2)·f1·21 + f2·18) / (f1 + f2 − f1·f2) = 18.514293; Te = Ts + (21 − Ts)·f1 =
  // 20.085559 lies between the minimum and S = 22.
  // Night WL(−1, 20.085559, 15, 18, 14): tX = −ln(3/5.085559)/0.1 = 5.277927, ends at 18;
  //   mean = 18.358701. The night end 18 is not below the day minimum, so the day rises from it:
  // WL(+1, 21, 18, 22, 10) never reaches 22: end 21 − 3·e^(−1) = 19.896362, mean
  //   (210 − 3·f1/0.1) / 10 = 19.103638.
  DayCycleEnds ends;
  CalcClassDayCycle(kC, Values(22.0, 21.0, 15.0, 21.0, 15.0, 21.0, 18.0), ends);
  EXPECT_EQ(Slot(-2), 4.0f);
  EXPECT_NEAR(Slot(1), 19.103638, 1e-4);
  EXPECT_NEAR(Slot(2), 18.358701, 1e-4);
  EXPECT_NEAR(Slot(0), 19.896362, 1e-4);
  EXPECT_EQ(Slot(-1), 18.0f);
  EXPECT_NEAR(runTables().Lv_ClassLimitHours.at(2, kC), 5.277927, 1e-5);
  const RunTables& rt = runTables();
  EXPECT_NEAR(rt.ClassCurveTable.at(kC, 16), 20.085559, 1e-4);
  EXPECT_EQ(rt.ClassCurveTable.at(kC, 17), 15.0f);
  EXPECT_EQ(rt.ClassCurveTable.at(kC, 18), 18.0f);
  EXPECT_NEAR(rt.ClassCurveTable.at(kC, 19), 19.103638, 1e-4);
  EXPECT_EQ(ends.diagStep, -1);
}

TEST_F(StorageDayCycleTest, CoolCycleBelowTheDayMinimumSettlesAtTheMinima) {
  // Day minimum 19, night 17, free and ventilated temperatures 10: Te ends below the day minimum
  // even after its correction, so both parts take the night minimum 17 and the day is then
  // raised to its own minimum 19.
  SetMinimum(19.0f, 17.0f);
  DayCycleValues v = Values(20.0, 10.0, 10.0, 10.0, 10.0, 19.0, 17.0);
  v.M[1] = 19.0;
  v.M[2] = 17.0;
  DayCycleEnds ends;
  CalcClassDayCycle(kC, v, ends);
  EXPECT_EQ(Slot(-2), 3.0f);
  EXPECT_EQ(Slot(1), 19.0f);
  EXPECT_EQ(Slot(2), 17.0f);
  EXPECT_EQ(Slot(0), 19.0f);   // Te = 17 raised to the first minimum
  EXPECT_EQ(Slot(-1), 17.0f);
  EXPECT_EQ(ends.diagStep, 2);
  EXPECT_EQ(runTables().CalcTrace.at(kC, 204), 1);
}

TEST_F(StorageDayCycleTest, WarmPeriodicCycleClosesInOnePass) {
  // V1 = 24 > S = 20: warm. B1 = 24, B2 = 22 give the periodic start Ts = 22.342862 >= S.
  // Day WL(+1, 24, Ts, 9999, 10): end Te = 24 − 1.657138·e^(−1) = 23.390373, mean 24 − 1.657138·f1 =
  //   22.952489. Night (D2 = 0, F2 = 22 above the minimum) WL(−1, Te, 22, 18, 14): end
  //   22 + 1.390373·e^(−1.4) = 22.342862 = Ts, mean (22·14 + 1.390373·f2/0.1) / 14 = 22.748222.
  DayCycleEnds ends;
  CalcClassDayCycle(kC, Values(20.0, 24.0, 22.0, 24.0, 22.0, 24.0, 22.0), ends);
  EXPECT_EQ(Slot(-2), 11.0f);
  EXPECT_NEAR(Slot(1), 22.952489, 1e-4);
  EXPECT_NEAR(Slot(2), 22.748222, 1e-4);
  EXPECT_NEAR(Slot(0), 23.390373, 1e-4);
  EXPECT_NEAR(Slot(-1), 22.342862, 1e-4);
  EXPECT_EQ(runTables().CalcTrace.at(kC, 215), 0);  // no second pass
  EXPECT_EQ(Step(1).state, 15);
  EXPECT_EQ(Step(2).state, 0);  // emptied: no second stretch in the day
  EXPECT_EQ(Step(2).start, 0.0f);
  EXPECT_EQ(Step(3).state, 21);

  // Night warmer (24) than day (22), so the night comes first: f1 = 1 − e^(−1.4) over its 14 h,
  // f2 = 1 − e^(−1). Ts = ((1 − f2)·f1·24 + f2·22) / (f1 + f2 − f1·f2) = 22.609627; the night
  // rises to Te = 24 − 1.390373·e^(−1.4) = 23.657138, mean 24 − 1.390373·f1/1.4 = 23.251778; the
  // day falls back to 22 + 1.657138·e^(−1) = Ts, mean (220 + 1.657138·f2/0.1) / 10 = 23.047511.
  SetPartHours(14.0f, 10.0f);
  CalcClassDayCycle(kC, Swapped(Values(20.0, 22.0, 24.0, 22.0, 24.0, 22.0, 24.0)), ends);
  EXPECT_NEAR(Slot(1), 23.047511, 1e-4);
  EXPECT_NEAR(Slot(2), 23.251778, 1e-4);
  EXPECT_NEAR(Slot(0), 23.657138, 1e-4);
  EXPECT_NEAR(Slot(-1), 22.609627, 1e-4);
  EXPECT_EQ(PartHours(1, 1), 10.0f);
  EXPECT_EQ(PartHours(2, 1), 14.0f);
  EXPECT_EQ(Step(1).start, 10.0f);  // the first stretch is the night's
}

TEST_F(StorageDayCycleTest, WarmSecondPeriodFreerGivesTheFirstPeriodItsOwnCourse) {
  // S = 22; the second period is warm (V2 = 23) and freer than the first (F1 = 16 <= F2 = 17).
  // Pass 1 from Ts = 18: the second period's rise EC(+1, 17, 18, 22) starts above its free
  // temperature (t = 0), then WL(+1, 23, 22, 23, 14) ends at Te = 23 − e^(−1.4) = 22.753403.
  // D2 = 0 and F2 = 17 below the minimum: WL(−1, Te, 17, 18, 14) does not reach 18 within 14 h,
  // Tn = 17 + 5.753403·e^(−1.4) = 18.418772, mean (17·14 + 5.753403·f2/0.1) / 14 = 20.096165.
  // Pass 2 from Ts = 18.418772 ends the same: settled. The first period falls from Ts toward 16
  // and stops at its minimum: tX = −ln(2/2.418772)/0.1 = 1.901127, mean 18.038546.
  DayCycleEnds ends;
  CalcClassDayCycle(kC, Values(22.0, 16.0, 17.0, 16.0, 23.0, 18.0, 18.0), ends);
  EXPECT_EQ(Slot(-2), 16.0f);
  EXPECT_NEAR(Slot(1), 18.038546, 1e-4);
  EXPECT_NEAR(Slot(2), 20.096165, 1e-4);
  EXPECT_NEAR(Slot(-1), 18.418772, 1e-4);
  EXPECT_NEAR(Slot(0), 22.753403, 1e-4);
  EXPECT_EQ(PartHours(2, 1), 0.0f);
  EXPECT_EQ(PartHours(2, 2), 14.0f);
  EXPECT_EQ(runTables().CalcTrace.at(kC, 215), 1);
}

// The opening records each position as held at its balance temperature (steps 1 and 3); a cycle
// that records a course of its own over a step replaces it, one that does not leaves it, and so
// does a cycle that fails part-way. Records start filled with another class's leftovers.
struct OpeningCase {
  const char* name;
  DayCycleValues v;
  Single minDay, minNight;
  bool swapped;
  bool firstHeld, secondHeld;  // steps 1 and 3 still the opening's
};

TEST_F(StorageDayCycleTest, TheOpeningsHeldStretchesStandWhereNoCourseReplacesThem) {
  auto minima = [](DayCycleValues v, double day, double night) {
    v.M[1] = day;
    v.M[2] = night;
    return v;
  };
  const OpeningCase cases[] = {
      {"day minimum at the set point", minima(Values(20.0, 30.0, 25.0, 19.0, 19.0, 20.0, 20.0), 20.0, 17.0), 20.0f,
       17.0f, false, true, true},
      {"the same, night first", Swapped(minima(Values(20.0, 30.0, 25.0, 19.0, 19.0, 21.0, 20.5), 20.0, 17.0)),
       20.0f, 17.0f, true, true, true},
      {"held at the set point all day", Values(20.0, 30.0, 30.0, 19.0, 19.0, 20.0, 20.0), 18.0f, 18.0f, false, true,
       true},
      {"below the day minimum", minima(Values(20.0, 10.0, 10.0, 10.0, 10.0, 19.0, 17.0), 19.0, 17.0), 19.0f, 17.0f,
       false, true, true},
      {"from the set point", Values(20.0, 30.0, 10.0, 19.0, 19.0, 20.0, 18.0), 18.0f, 18.0f, false, false, false},
      {"below the set point", Values(22.0, 21.0, 15.0, 21.0, 15.0, 21.0, 18.0), 18.0f, 18.0f, false, false, false},
      {"warm, second period freer", Values(22.0, 16.0, 17.0, 16.0, 23.0, 18.5, 18.25), 18.0f, 18.0f, false, true,
       false},
      {"warm, periodic", Values(20.0, 24.0, 22.0, 24.0, 22.0, 24.0, 22.0), 18.0f, 18.0f, false, false, false},
  };
  for (const OpeningCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetMinimum(k.minDay, k.minNight);
    if (k.swapped) {
      SetPartHours(14.0f, 10.0f);
    } else {
      SetPartHours(10.0f, 14.0f);
    }
    for (int step = 1; step <= 4; ++step) {
      CavStepRecord& r = runTables().Lv_CavStepRecord.at(step, kC);
      r.state = 77;
      r.start = r.duration = 3.0f;
      for (Single& x : r.course) x = 5.0f;
    }
    DayCycleEnds ends;
    CalcClassDayCycle(kC, k.v, ends);
    // Position p held at B(p) over its hours H(p), from hour 0 for the day, 10 for the night.
    auto expectHeld = [&](int step, int p, Integer state) {
      SCOPED_TRACE(step);
      const CavStepRecord& r = Step(step);
      const Single b = static_cast<Single>(k.v.B[p]);
      const Single h = static_cast<Single>(k.v.H[p]);
      EXPECT_EQ(r.state, state);
      EXPECT_EQ(r.start, k.v.dayPart[p] == 1 ? 0.0f : 10.0f);
      EXPECT_EQ(r.duration, h);
      const Single course[11] = {0.0f, 99.0f, b, b, 0.0f, b, h, b, 0.0f, 0.0f, 0.0f};
      for (int i = 0; i < 11; ++i) EXPECT_EQ(r.course[i], course[i]) << i;
    };
    if (k.firstHeld) {
      expectHeld(1, 1, 100);
    } else {
      EXPECT_NE(Step(1).state, 100);
      EXPECT_NE(Step(1).state, 77);
    }
    if (k.secondHeld) {
      expectHeld(3, 2, 101);
    } else {
      EXPECT_NE(Step(3).state, 101);
      EXPECT_NE(Step(3).state, 77);
    }
  }

  // A warm day whose course toward a ventilated temperature beyond a Single cannot be recorded:
  // error 6 at its record, and both opening stretches stand.
  DayCycleValues v = Values(20.0, 24.0, 22.0, 1e39, 22.0, 24.0, 22.0);
  SetMinimum(18.0f, 18.0f);
  SetPartHours(10.0f, 14.0f);
  runTables().Lv_CavStepRecord.at(1, kC).state = 77;
  runTables().Lv_CavStepRecord.at(3, kC).state = 77;
  DayCycleEnds ends;
  try {
    CalcClassDayCycle(kC, v, ends);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_EQ(Step(1).state, 100);
  EXPECT_EQ(Step(1).course[2], 24.0f);
  EXPECT_EQ(Step(3).state, 101);
  EXPECT_EQ(Step(3).course[2], 22.0f);
  // A balance temperature beyond a Single fails at the opening itself: the day's stretch is
  // written, the night's is not.
  v = Values(20.0, 24.0, 22.0, 24.0, 22.0, 24.0, std::numeric_limits<double>::quiet_NaN());
  runTables().Lv_CavStepRecord.at(1, kC).state = 77;
  runTables().Lv_CavStepRecord.at(3, kC).state = 77;
  EXPECT_THROW(CalcClassDayCycle(kC, v, ends), RuntimeError);
  EXPECT_EQ(Step(1).state, 100);
  EXPECT_EQ(Step(3).state, 77);
}

}  // namespace
}  // namespace qn7
