/*
 * Checks how lighting, persons and machines become the yearly internal loads, how storage moves
 * part of them between day and night, and how the highest level of a schedule is found.
 * CalcInternalLoads reads loads, factors and area shares from the input tables and books them in
 * YearResult; it also writes a schedule's mean back into those input tables, so a second call
 * starts from what the first one left. ShiftLoadsBetweenDayParts reads the booked results and puts
 * the shifted ones in Exch. Day part 1 is 08:00 to 18:00 (600 minutes) and part 2 the other 840.
 */
#include "calc/internal_loads.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using UserDayLoads = test::StateTest;

// `t` is the load type (1 lighting, 2 persons, 3 machines) and `s` the season (1 summer, 2 winter,
// 0 the larger of the two). Ene, Eff and MaxEff of the result take the day part.
FysikalClass& User(int t, int s) { return *YearResult().User(t, s); }

// One load of every day part and season of a room type, with its two factors.
void SetLoad(int u, int t, int I, Single load, Single energyFactor = 1.f, Single meanFactor = 1.f) {
  LvInput& lv = Lv();
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) {
      lv.Lv_Load.at(u, t, a, b, I) = load;
      lv.Lv_SamEne.at(u, t, a, b, I) = energyFactor;
      lv.Lv_SamEff.at(u, t, a, b, I) = meanFactor;
    }
}

// A schedule of switch points (minutes, level) after the start point (0, start); the end row is
// at 1440.
void FillSchedule(Shema& s, Single start, std::initializer_list<std::pair<Single, Single>> points) {
  s.Mat(0, 0) = 0.f;
  s.Mat(0, 1) = start;
  int k = 0;
  for (const auto& [time, level] : points) {
    ++k;
    s.Mat(k, 0) = time;
    s.Mat(k, 1) = level;
  }
  // Ntal counts the switch points alone, without the start row 0 and the end row. An empty list
  // gives Ntal 0 and two rows, at 0 and 1440, both with the start level: one level all day.
  s.Ntal = static_cast<Integer>(k);
  s.Mat(k + 1, 0) = 1440.f;
  s.Mat(k + 1, 1) = s.Mat(k, 1);
}

// The number of persons of a room type, every day part and season.
void SetPersons(int u, int I, Single persons) {
  // The count is kept in type slot 5 of the load table; CalcInternalLoads turns it into heat per
  // square metre in slot 2, the persons' own.
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) Lv().Lv_Load.at(u, 5, a, b, I) = persons;
}

Shema& AssignSchedule(int u, int t, int season, int I) { return *popt().GS().LShema(u, t, season, I); }

TEST_F(UserDayLoads, TypedLoadsAreWeightedByAreaWithTheirEnergyAndMeanFactors) {
  Lv().Ll_Max_rumstyper = 2.f;
  Lv().Lv_diff_area.at(1) = 60.f;
  Lv().Lv_diff_area.at(2) = 40.f;
  SetLoad(1, 1, 1, 10.f, 0.5f, 0.8f);
  SetLoad(1, 1, 2, 5.f);
  Lv().Lv_Load.at(1, 1, 1, 2, 1) = 12.f;  // winter day lighting of room type 1
  SetLoad(1, 3, 1, 2.f);
  SetLoad(1, 3, 2, 7.f);
  CalcInternalLoads();

  EXPECT_FLOAT_EQ(User(1, 1).Ene(1), 5.f);     // (10*60*0.5 + 5*40*1) / 100
  EXPECT_FLOAT_EQ(User(1, 1).Eff(1), 6.8f);    // (10*60*0.8 + 5*40*1) / 100
  EXPECT_FLOAT_EQ(User(1, 1).MaxEff(1), 6.8f);  // no schedule: the peak is the mean
  EXPECT_FLOAT_EQ(User(1, 2).Ene(1), 5.6f);    // (12*60*0.5 + 200) / 100
  EXPECT_FLOAT_EQ(User(1, 2).Eff(1), 7.76f);   // (12*60*0.8 + 200) / 100
  EXPECT_FLOAT_EQ(User(1, 0).Eff(1), 7.76f);   // the larger season
  EXPECT_FLOAT_EQ(User(1, 0).MaxEff(1), 7.76f);
  EXPECT_FLOAT_EQ(User(1, 0).Eff(2), 6.8f);
  EXPECT_FLOAT_EQ(User(3, 1).Eff(2), 4.f);  // (2*60 + 7*40) / 100
  EXPECT_FLOAT_EQ(YearResult().LightPart().Eff(1), 7.76f);
  EXPECT_FLOAT_EQ(YearResult().LightPart().MaxEff(2), 6.8f);
  EXPECT_FLOAT_EQ(YearResult().AuxPart().Eff(1), 4.f);
  EXPECT_FLOAT_EQ(YearResult().PersonPart().Eff(1), 0.f);
}

TEST_F(UserDayLoads, WithoutRoomTypesEverythingBookedIsZero) {
  Lv().Lv_diff_area.at(1) = 100.f;
  SetLoad(1, 2, 1, 9.f);
  // The 3s are planted so that a zero afterwards shows the results were written; a run that merely
  // skipped its room types would leave them standing.
  for (int t = 1; t <= 3; ++t)
    for (int s = 0; s <= 2; ++s) {
      User(t, s).SetEne(1, 3.f);
      User(t, s).SetEff(2, 3.f);
      User(t, s).SetMaxEff(1, 3.f);
    }
  YearResult().PersonPart().SetEff(1, 3.f);
  CalcInternalLoads();
  for (int t = 1; t <= 3; ++t)
    for (int s = 0; s <= 2; ++s) {
      if (s > 0) {
        EXPECT_EQ(User(t, s).Ene(1), 0.f) << t << s;
      }
      EXPECT_EQ(User(t, s).Eff(2), 0.f) << t << s;
      EXPECT_EQ(User(t, s).MaxEff(1), 0.f) << t << s;
    }
  EXPECT_EQ(YearResult().PersonPart().Eff(1), 0.f);
}

TEST_F(UserDayLoads, AScheduleReplacesTheTypedLoadFromTheNextEnergyOn) {
  Lv().Ll_Max_rumstyper = 1.f;
  Lv().Lv_diff_area.at(1) = 100.f;
  SetLoad(1, 1, 1, 7.f, 1.f, 0.5f);
  Lv().Lv_Load.at(1, 1, 1, 2, 1) = 9.f;
  // 0.2 until 07:00, 2 until 10:00, 1 until 20:00, then 0.5.
  FillSchedule(AssignSchedule(1, 1, 1, 1), 0.2f, {{420.f, 2.f}, {600.f, 1.f}, {1200.f, 0.5f}});
  CalcInternalLoads();

  EXPECT_FLOAT_EQ(User(1, 1).Ene(1), 7.f);  // the typed loads, before the schedule replaced them
  EXPECT_FLOAT_EQ(User(1, 2).Ene(1), 9.f);
  // Day mean (2*120 + 1*480) / 600 = 1.2; night (0.2*420 + 2*60 + 1*120 + 0.5*240) / 840.
  for (int b = 1; b <= 2; ++b) {  // without a year split both seasons use the summer schedule
    EXPECT_FLOAT_EQ(User(1, b).Eff(1), 1.2f) << b;
    EXPECT_FLOAT_EQ(User(1, b).MaxEff(1), 2.f) << b;  // 2 is in force at 08:00
    EXPECT_NEAR(User(1, b).Eff(2), 444.f / 840.f, 1e-6f) << b;
    EXPECT_FLOAT_EQ(User(1, b).MaxEff(2), 2.f) << b;  // 07:00-08:00 is night
    EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 1, 1, b, 1), 1.2f) << b;
    EXPECT_FLOAT_EQ(Lv().Lv_SamEff.at(1, 1, 1, b, 1), 1.f) << b;
  }
  {
    test::AllocationCount allocations;
    CalcInternalLoads();
    EXPECT_EQ(allocations.Count(), 0u);
  }
  // Ene now comes from the 1.2 that the first call stored in Lv_Load, no longer from the typed 7.
  EXPECT_FLOAT_EQ(User(1, 1).Ene(1), 1.2f);
  EXPECT_NEAR(User(1, 2).Ene(2), 444.f / 840.f, 1e-6f);
}

TEST_F(UserDayLoads, TheSecondUserDayTakesTheFirstDaysSchedulesUnlessTheDaysAreTwoZones) {
  for (Integer twoZones : {0, 1}) {
    ResetAllState();
    Bl().Bl_TwoZone = twoZones;
    Lv().Ll_Max_rumstyper = 1.f;
    Lv().Lv_diff_area.at(1) = 100.f;
    // The typed 4 is on user day 2 and the schedule's 6 on user day 1, so the result tells which
    // was used: 6 when the schedule is shared, 4 when the days are two zones.
    SetLoad(2, 3, 1, 4.f);
    FillSchedule(AssignSchedule(1, 3, 1, 1), 6.f, {});
    runTables().USERDAY_I = 2;  // after the settings are made, which start at user day 1
    CalcInternalLoads();
    EXPECT_FLOAT_EQ(User(3, 1).Eff(1), twoZones ? 4.f : 6.f) << twoZones;
    EXPECT_FLOAT_EQ(Lv().Lv_Load.at(2, 3, 1, 1, 1), twoZones ? 4.f : 6.f) << twoZones;
    EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 3, 1, 1, 1), 0.f) << twoZones;  // user day 1's loads untouched
  }
}

TEST_F(UserDayLoads, PersonsGivenAsACountBecomeTheirHeatOverTheRoomTypesArea) {
  Lv().Lv_PersonAntal = 1;
  Lv().Lv_PersonVärmeValue = 80.f;
  Bv().Bv_Totalyta = 200.f;
  Lv().Ll_Max_rumstyper = 2.f;
  Lv().Lv_diff_area.at(1) = 50.f;  // 100 m2 each
  Lv().Lv_diff_area.at(2) = 50.f;
  SetLoad(1, 2, 1, 0.f);
  SetLoad(1, 2, 2, 0.f);
  SetPersons(1, 1, 10.f);
  SetPersons(1, 2, 5.f);
  CalcInternalLoads();
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 2, 1, 1, 1), 8.f);  // 80 W * 10 / 100 m2
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 2, 2, 2, 2), 4.f);
  EXPECT_FLOAT_EQ(User(2, 1).Ene(1), 6.f);  // (8*50 + 4*50) / 100
  EXPECT_FLOAT_EQ(User(2, 2).Eff(2), 6.f);

  // A persons' schedule counts persons too: 20 persons are 16 W/m2 of room type 1.
  FillSchedule(AssignSchedule(1, 2, 1, 1), 20.f, {});
  // Ene and Eff part ways here: for room type 1, Ene is booked from the 10 persons of the count (8
  // W/m2) and Eff from the 20 of the schedule (16 W/m2).
  CalcInternalLoads();
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 2, 1, 1, 1), 16.f);
  EXPECT_FLOAT_EQ(User(2, 1).Eff(1), 10.f);     // (16*50 + 4*50) / 100
  EXPECT_FLOAT_EQ(User(2, 1).MaxEff(1), 10.f);
  EXPECT_FLOAT_EQ(User(2, 1).Ene(1), 6.f);  // the count of slot 5 again, before the schedule
}

TEST_F(UserDayLoads, PersonsCountedInARoomTypeWithoutFloorAreaStopTheCalculation) {
  Lv().Lv_PersonAntal = 1;
  Lv().Lv_PersonVärmeValue = 80.f;
  Bv().Bv_Totalyta = 200.f;
  Lv().Ll_Max_rumstyper = 1.f;
  SetPersons(1, 1, 3.f);
  // The room type's area share is left unset, so the heat is divided by zero. Three persons give
  // 240 / 0, error 11, division by zero; no persons give 0 / 0, which Visual Basic numbers as
  // error 6, overflow.
  EXPECT_EQ(test::ErrorNumberOf([] { CalcInternalLoads(); }), 11);
  SetPersons(1, 1, 0.f);
  EXPECT_EQ(test::ErrorNumberOf([] { CalcInternalLoads(); }), 6);
}

TEST_F(UserDayLoads, AnAssignedScheduleThatIsMissingIsReportedTwicePerRunAndTheTypedLoadCounts) {
  struct Case {
    int rooms;
    int type;
    int season;
    int room;
    Integer yearSplit;
    const char* prompt;
    Integer count;  // missing schedules met: each day part and season that reaches it
  };
  // In these cases the prompt names the season when the year is split and the room when there are
  // two. Without a split both seasons use the summer schedule, so two day parts times two seasons
  // meet it 4 times; with a split only the two day parts of its own season do.
  const Case cases[] = {
      {2, 1, 1, 2, 1, "Kan ej hitta schema för Belysning,Sommar ,Rum 2 , var god att åtgärda detta!", 2},
      {1, 2, 2, 1, 1, "Kan ej hitta schema för Personer,Vinter , var god att åtgärda detta!", 2},
      {1, 3, 1, 1, 0, "Kan ej hitta schema för Maskiner, var god att åtgärda detta!", 4},
  };
  for (const Case& c : cases) {
    ResetAllState();
    ScriptedMessageBoxes boxes;
    Lv().Ll_Max_rumstyper = static_cast<Single>(c.rooms);
    for (int I = 1; I <= c.rooms; ++I) {
      Lv().Lv_diff_area.at(I) = 100.f / c.rooms;
      SetLoad(1, c.type, I, 3.f, 1.f, 0.5f);
      Lv().LI_Different_in_Year.at(1, c.type, I) = c.yearSplit;
    }
    popt().GS().ExistShema(1, c.type, c.season, c.room) = 7;  // a number without a schedule
    CalcInternalLoads();
    // Two boxes are the limit, also in the case that counts 4. The test must stop here on a
    // mismatch, as the records are read by index next.
    ASSERT_EQ(boxes.MsgBoxCount(), 2u) << c.prompt;
    EXPECT_EQ(boxes.Records()[0].prompt, c.prompt);
    EXPECT_EQ(boxes.Records()[1].prompt, c.prompt);
    EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
    EXPECT_EQ(runTables().Ps_FanScheduleMsgCount, c.count) << c.prompt;
    EXPECT_FLOAT_EQ(User(c.type, c.season).MaxEff(1), 1.5f) << c.prompt;  // 3 * 100% * 0.5
  }

  // A run that already showed two shows no more.
  ScriptedMessageBoxes boxes;
  // The state of the last case is still in place, so the missing schedule is met 4 times more. The
  // calculation adds to the counter without resetting it: 2 + 4 = 6.
  runTables().Ps_FanScheduleMsgCount = 2;
  CalcInternalLoads();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(runTables().Ps_FanScheduleMsgCount, 6);
}

using LoadShift = test::StateTest;

TEST_F(LoadShift, StorageMovesPartOfTheDifferenceAndKeepsTheDailySum) {
  struct Case {
    Single f;
    Single D, N;
    Single day, night;
  };
  // The part with the load larger in size keeps the share f of the difference, and the rest, g = 1
  // - f, goes to the other part. The night is 1.4 times as long as the day (14 h to 10 h), so what
  // moves into it is divided by 1.4 and what moves out is multiplied. For 10 and 0 the day keeps 7
  // and the night gets 3 / 1.4, and 70 + 30 is the 100 of before.
  const Case cases[] = {
      {0.7f, 5.f, 5.f, 5.f, 5.f},                  // equal parts stay
      {0.7f, 10.f, 0.f, 7.f, 3.f / 1.4f},          // N + f(D - N), N + g(D - N) / 1.4
      {0.7f, 0.f, 10.f, 4.2f, 7.f},                // D + 1.4 g(N - D), D + f(N - D)
      {0.7f, 10.f, -5.f, 4.9f, 3.f / 1.4f - 3.5f},  // opposite signs: fD + 1.4gN, gD / 1.4 + fN
      {0.7f, -10.f, -2.f, -7.6f, -2.f - 2.4f / 1.4f},
      {0.7f, -2.f, -2.f, -2.f, -2.f},
      {0.72f, 10.f, 0.f, 7.2f, 2.f},
  };
  for (const Case& c : cases) {
    runTables().Lv_StorageFactor = c.f;
    runTables().Lv_StorageFactorRest = 1.f - c.f;
    for (int t = 1; t <= 3; ++t)
      for (int s = 1; s <= 2; ++s) {
        User(t, s).SetEff(1, c.D);
        User(t, s).SetEff(2, c.N);
        User(t, s).SetEne(1, 2.f * c.D);
        User(t, s).SetEne(2, 2.f * c.N);
      }
    ShiftLoadsBetweenDayParts();
    for (int t = 1; t <= 3; ++t)
      for (int s = 1; s <= 2; ++s) {
        const FysikalClass& x = *YearResult().Exch(t, s);
        EXPECT_NEAR(x.Eff(1), c.day, 1e-5f) << c.D << " " << c.N << " " << t << s;
        EXPECT_NEAR(x.Eff(2), c.night, 1e-5f) << c.D << " " << c.N;
        EXPECT_NEAR(x.Ene(1), 2.f * c.day, 1e-5f) << c.D << " " << c.N;
        EXPECT_NEAR(x.Ene(2), 2.f * c.night, 1e-5f) << c.D << " " << c.N;
        EXPECT_NEAR(10.f * x.Eff(1) + 14.f * x.Eff(2), 10.f * c.D + 14.f * c.N, 1e-4f) << c.D << " " << c.N;
      }
  }
}

// Each input stands alone in its type, season and day part, so a load that strays shows up where 0
// is expected. The factors are those the state starts with: 0.7 of 10 stays as 7, and the night's
// rest reaches the day as 1.4 * 0.3 * 10 = 4.2.
TEST_F(LoadShift, EachLoadTypeAndSeasonIsShiftedOnItsOwn) {
  User(1, 1).SetEff(1, 10.f);
  User(3, 2).SetEff(2, 10.f);
  User(2, 1).SetEne(1, 10.f);
  ShiftLoadsBetweenDayParts();
  EXPECT_FLOAT_EQ(YearResult().Exch(1, 1)->Eff(1), 7.f);
  EXPECT_FLOAT_EQ(YearResult().Exch(3, 2)->Eff(1), 4.2f);
  EXPECT_FLOAT_EQ(YearResult().Exch(3, 2)->Eff(2), 7.f);
  EXPECT_FLOAT_EQ(YearResult().Exch(2, 1)->Ene(1), 7.f);
  EXPECT_FLOAT_EQ(YearResult().Exch(2, 1)->Eff(1), 0.f);
  EXPECT_FLOAT_EQ(YearResult().Exch(1, 2)->Eff(1), 0.f);
  EXPECT_FLOAT_EQ(YearResult().Exch(3, 1)->Eff(2), 0.f);
}

TEST(SchedulePeak, StartsFromTheLevelInForceAndTakesOnlyHigherLevels) {
  struct Case {
    const char* what;
    Single start;
    std::initializer_list<std::pair<Single, Single>> points;
    Single day;
    Single night;
  };
  // The night part holds both ends of the day, 00:00 to 08:00 and 18:00 to 24:00. A level set at
  // 07:00 therefore counts in both parts: in the night from 07:00, and in the day because it is
  // still in force at 08:00.
  const Case cases[] = {
      // Points exactly at 08:00 and 18:00 start the part with their own level.
      {"points at 08:00 and 18:00", 1.f, {{480.f, 3.f}, {1080.f, 2.f}}, 3.f, 2.f},
      // Otherwise the level of the point before: 6 holds from 10:00 to 20:00.
      {"points inside the parts", 1.f, {{600.f, 6.f}, {1200.f, 2.f}}, 6.f, 6.f},
      {"a level set before 08:00", 0.f, {{420.f, 4.f}, {540.f, 2.f}}, 4.f, 4.f},
      {"the evening's peak", 1.f, {{500.f, 2.f}, {1300.f, 9.f}}, 2.f, 9.f},
      {"one level all day", 2.5f, {}, 2.5f, 2.5f},
      {"equal levels", 3.f, {{480.f, 3.f}, {1080.f, 3.f}}, 3.f, 3.f},
  };
  for (const Case& c : cases) {
    Shema s;
    FillSchedule(s, c.start, c.points);
    EXPECT_EQ(SchedulePeakInDayPart(s, 1), c.day) << c.what;
    EXPECT_EQ(SchedulePeakInDayPart(s, 2), c.night) << c.what;
  }
}

// The latest time is 500, so a search for the point that reaches 18:00 has to end at Ntal with the
// last level. The day rises from the 2 in force at 08:00 to 3, and the evening holds that 3, above
// the early morning's 1 and 2.
TEST(SchedulePeak, ASchedulesTimesThatNeverReachTheEveningEndAtItsLastPoint) {
  Shema s;
  s.Mat(0, 0) = 0.f;
  s.Mat(0, 1) = 1.f;
  s.Mat(1, 0) = 300.f;
  s.Mat(1, 1) = 2.f;
  s.Mat(2, 0) = 500.f;
  s.Mat(2, 1) = 3.f;
  s.Ntal = 2;  // the end row 3 was never given its time
  s.Mat(3, 0) = 0.f;
  EXPECT_EQ(SchedulePeakInDayPart(s, 1), 3.f);
  EXPECT_EQ(SchedulePeakInDayPart(s, 2), 3.f);
}

}  // namespace
}  // namespace qn7
