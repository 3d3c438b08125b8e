/*
 * Checks that user day 2 takes over the settings of user day 1: ventilation settings by two copy
 * functions with opposite argument orders, and loads wherever user day 1 has no schedule of its
 * own. The tests give the two user days different values in the shared state, copy, and compare
 * afterwards. The load tests also need the schedule entries and the number of room types in place
 * before the copy, since these decide what is copied.
 */
#include "calc/second_user_day.h"

#include <gtest/gtest.h>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema_grupp.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using SecondUserDay = test::StateTest;

// One setting of each group and of each index shape; user day 2 starts with
// other values.
void SetDay(Integer u, Single base) {
  // Each numeric setting is the base plus its own offset, so a missed one shows up by itself. The
  // offsets are exact in binary, which lets ExpectDay compare without a tolerance.
  BvInput& bv = Bv();
  bv.Bv_Systemval.at(u) = static_cast<Integer>(base);
  Bl().Bl_ACnight.at(u) = static_cast<Integer>(base) + 1;
  Pv().Pv_BrytPunkt.at(u) = static_cast<Integer>(base) + 2;
  bv.Bv_MinFlow.at(u, 0) = base + 0.5f;
  bv.Bv_HygienFlow.at(u, 2) = base + 0.25f;
  bv.Bv_DesignFlow.at(u) = base + 3.0f;
  bv.Bv_FlowExcData.at(u, 12) = u == 1 ? "0,35" : "9";
  // Here the user day is the second index, unlike in the settings around it.
  bv.Bv_DiffrentInAirTemp.at(1, u) = u == 1;
  bv.Bv_SpecialInairV.at(u, 12) = base + 4.0f;
  bv.Bv_Details(u, 6, 6) = base + 5.0f;
  bv.Bv_VerkningsgradVariUse.at(u, 10) = base + 6.0f;
  bv.Bv_VerkningsgradVariabel(u, 1, 10) = base + 7.0f;
  bv.Bv_ForcedNightCool_ON.at(u) = base + 8.0f;
  Lv().Lv_BörTemp.at(u, 2) = base + 9.0f;
  fanDetalj_Class& fan = Bl().Bl_DetaljFan.at(u);
  fan.IsSet = static_cast<Integer>(base);
  fan.nr = static_cast<Integer>(base) + 1;
  fan.text = u == 1 ? "Fläkt A" : "B";
  // ExpectDay leaves this value out, because the copy must not carry it over.
  fan.DayValue = base;
}

void ExpectDay(Integer u, Single base) {
  const BvInput& bv = Bv();
  EXPECT_EQ(bv.Bv_Systemval.at(u), static_cast<Integer>(base)) << u;
  EXPECT_EQ(Bl().Bl_ACnight.at(u), static_cast<Integer>(base) + 1) << u;
  EXPECT_EQ(Pv().Pv_BrytPunkt.at(u), static_cast<Integer>(base) + 2) << u;
  EXPECT_EQ(bv.Bv_MinFlow.at(u, 0), base + 0.5f) << u;
  EXPECT_EQ(bv.Bv_HygienFlow.at(u, 2), base + 0.25f) << u;
  EXPECT_EQ(bv.Bv_DesignFlow.at(u), base + 3.0f) << u;
  // The texts are those of user day 1 whatever the base, so this check fits only a day that holds
  // user day 1's settings.
  EXPECT_EQ(bv.Bv_FlowExcData.at(u, 12), "0,35") << u;
  EXPECT_TRUE(bv.Bv_DiffrentInAirTemp.at(1, u)) << u;
  EXPECT_EQ(bv.Bv_SpecialInairV.at(u, 12), base + 4.0f) << u;
  EXPECT_EQ(bv.Bv_Details(u, 6, 6), base + 5.0f) << u;
  EXPECT_EQ(bv.Bv_VerkningsgradVariUse.at(u, 10), base + 6.0f) << u;
  EXPECT_EQ(bv.Bv_VerkningsgradVariabel(u, 1, 10), base + 7.0f) << u;
  EXPECT_EQ(bv.Bv_ForcedNightCool_ON.at(u), base + 8.0f) << u;
  EXPECT_EQ(Lv().Lv_BörTemp.at(u, 2), base + 9.0f) << u;
  const fanDetalj_Class& fan = Bl().Bl_DetaljFan.at(u);
  EXPECT_EQ(fan.IsSet, static_cast<Integer>(base)) << u;
  EXPECT_EQ(fan.nr, static_cast<Integer>(base) + 1) << u;
  EXPECT_EQ(fan.text, "Fläkt A") << u;
}

// The driver calls the first with (2, 1) and then the second with (1, 2): both
// copy day 1 to 2.
TEST_F(SecondUserDay, BothVentilationCopiesTakeUserDayOneIntoUserDayTwo) {
  struct Case {
    const char* call;
    void (*copy)();
  };
  // CopyVentilationSettingsInto takes the target first and CopyVentilationSettings the source
  // first, so (2, 1) and (1, 2) mean the same copy. Run one after the other, the second call finds
  // the days already equal and changes nothing.
  const Case cases[] = {
      {"Into(2, 1)", [] { CopyVentilationSettingsInto(2, 1); }},
      {"(1, 2)", [] { CopyVentilationSettings(1, 2); }},
      {"driver order",
       [] {
         CopyVentilationSettingsInto(2, 1);
         CopyVentilationSettings(1, 2);
       }},
  };
  for (const Case& x : cases) {
    SCOPED_TRACE(x.call);
    // Both days are set anew for each case, since the case before leaves user day 2 equal to user
    // day 1 and would hide a copy that does nothing.
    SetDay(1, 1.0f);
    SetDay(2, 3.0f);
    x.copy();
    // The source must keep base 1; a copy in the wrong direction would bring it to 3.
    ExpectDay(1, 1.0f);
    ExpectDay(2, 1.0f);
    // The fan record's working value stays with its user day.
    EXPECT_EQ(Bl().Bl_DetaljFan.at(2).DayValue, 3.0f);
  }
}

TEST_F(SecondUserDay, AUserDayBeyondTwoIsRefusedBeforeAnythingIsCopied) {
  SetDay(1, 1.0f);
  SetDay(2, 3.0f);
  // The first call has a target out of range and the second a source out of range, 0 counting as
  // such too.
  EXPECT_EQ(test::ErrorNumberOf([] { CopyVentilationSettingsInto(3, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([] { CopyVentilationSettings(0, 2); }), 9);
  EXPECT_EQ(Bv().Bv_Systemval.at(2), 3);
}

class UnscheduledLoads : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    LvInput& lv = Lv();
    // Loads are filled for three room types but only two are in use, so the third shows whether
    // the copy stops in time.
    lv.Ll_Max_rumstyper = 2.0f;
    // User day 1 holds 10 + room + type/10 + day part/100 + season/1000, user
    // day 2 holds -1.
    for (int I = 1; I <= 3; ++I)
      for (int t = 1; t <= 3; ++t) {
        for (int d = 1; d <= 2; ++d)
          for (int s = 1; s <= 2; ++s) {
            // The digits tell where a value came from: room type 1, load type 2, day part 1,
            // season 2 gives 11.212. A copy from a wrong index within a table is thus noticed, and
            // no source value can equal the -1 of user day 2.
            const Single v = 10.0f + I + t / 10.0f + d / 100.0f + s / 1000.0f;
            lv.Lv_Load.at(1, t, d, s, I) = v;
            lv.Lv_SamEne.at(1, t, d, s, I) = v + 1.0f;
            lv.Lv_SamEff.at(1, t, d, s, I) = v + 2.0f;
            lv.Lv_Load.at(2, t, d, s, I) = -1.0f;
            lv.Lv_SamEne.at(2, t, d, s, I) = -1.0f;
            lv.Lv_SamEff.at(2, t, d, s, I) = -1.0f;
          }
        lv.LI_Different_in_Year.at(1, t, I) = 1;
        lv.LI_Different_in_Year.at(2, t, I) = 0;
      }
  }
  // Looks at both day parts of all three tables for one load type, season and room type. They must
  // be copied together or not at all; a mixture fails the expectation inside, so a false result
  // otherwise means that everything is still -1.
  static bool Copied(int t, int s, int I) {
    const LvInput& lv = Lv();
    bool all = true;
    bool none = true;
    for (int d = 1; d <= 2; ++d) {
      const bool same = lv.Lv_Load.at(2, t, d, s, I) == lv.Lv_Load.at(1, t, d, s, I) &&
                        lv.Lv_SamEne.at(2, t, d, s, I) == lv.Lv_SamEne.at(1, t, d, s, I) &&
                        lv.Lv_SamEff.at(2, t, d, s, I) == lv.Lv_SamEff.at(1, t, d, s, I);
      all = all && same;
      none = none && lv.Lv_Load.at(2, t, d, s, I) == -1.0f && lv.Lv_SamEne.at(2, t, d, s, I) == -1.0f &&
             lv.Lv_SamEff.at(2, t, d, s, I) == -1.0f;
    }
    EXPECT_TRUE(all || none) << t << "/" << s << "/" << I;
    return all;
  }
};

TEST_F(UnscheduledLoads, WithoutSchedulesEveryLoadOfTheRoomTypesInUseIsCopied) {
  CopyUnscheduledLoads();
  for (int I = 1; I <= 2; ++I)
    for (int t = 1; t <= 3; ++t) {
      for (int s = 1; s <= 2; ++s) EXPECT_TRUE(Copied(t, s, I));
      EXPECT_EQ(Lv().LI_Different_in_Year.at(2, t, I), 1);
    }
  // Room type 3 is beyond Ll_Max_rumstyper.
  EXPECT_FALSE(Copied(1, 1, 3));
  EXPECT_EQ(Lv().LI_Different_in_Year.at(2, 1, 3), 0);
}

TEST_F(UnscheduledLoads, AWinterScheduleKeepsDayTwosWinterLoadsAndCopiesTheSummer) {
  // The indices are user day, load type, season and room type. There is no day part, so a schedule
  // holds back both parts of its season.
  popt().GS().ExistShema(1, 2, 2, 1) = 4;  // persons, winter, room type 1
  popt().GS().ExistShema(2, 3, 1, 2) = 5;  // a schedule of user day 2 does not count
  CopyUnscheduledLoads();
  EXPECT_TRUE(Copied(2, 1, 1));
  EXPECT_FALSE(Copied(2, 2, 1));
  // The same load and season in room type 2 is copied: the schedule counts for its own room type
  // only.
  EXPECT_TRUE(Copied(2, 2, 2));
  EXPECT_TRUE(Copied(3, 1, 2));
  // The summer season had no schedule, so the year split is taken over.
  EXPECT_EQ(Lv().LI_Different_in_Year.at(2, 2, 1), 1);
}

TEST_F(UnscheduledLoads, WithoutAScheduleGroupEveryLoadIsCopied) {
  // This schedule would hold back load type 1, season 1 in room type 1. It has to be entered
  // before the group is removed, and the copy then takes place as if it did not exist.
  popt().GS().ExistShema(1, 1, 1, 1) = 4;
  popt().SetGS(nullptr);
  CopyUnscheduledLoads();
  EXPECT_TRUE(Copied(1, 1, 1));
  EXPECT_TRUE(Copied(3, 2, 2));
}

}  // namespace
}  // namespace qn7
