#include "model/hvac/climate_control_transfers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Base for the single rules. The load test reads and edits the schedule group held by popt(), so a
// group has to exist before any test body runs.
class ClimateControlRules : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // An existing group is kept; a new one is made only when the settings hold none.
    if (!popt().HasGS()) popt().SetGS(MakePart<ShemaGrupp>());
  }
};

// The factor is the percentage rise of the leakage per square root of a kelvin, chosen so that the
// leakage at 20 K equals the second figure. It is 0 when the first figure is too small to divide
// by.
TEST_F(ClimateControlRules, LeakageFactorMakesTheLeakageAtTwentyKelvinComeOut) {
  struct Case {
    Single leaking, leaking2, factor;
  };
  const Case cases[] = {
      {0.5f, 1.0f, 22.36068f},   // (1.0 / 0.5 - 1) / sqrt(20) x 100
      {0.3f, 0.9f, 44.72136f},   // (3 - 1) / 4.472136 x 100
      {1.0f, 1.0f, 0.0f},        // no rise with the difference
      {0.005f, 1.0f, 0.0f},      // too small a leakage to divide by
      {0.01f, 2.0f, 0.0f},       // 0.01 still counts as none
      {-0.005f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const Single f = LeakageFactor(c.leaking, c.leaking2);
    EXPECT_NEAR(f, c.factor, 1e-3) << c.leaking << " " << c.leaking2;
    // Puts the factor back into the leakage formula: 0.5 × (1 + 22.36068 × 4.472136 / 100) = 0.5 ×
    // 2 = 1.0. The zero-factor rows are left out, since 0.005 could never be raised to 1.0 by a
    // factor of 0.
    if (c.factor != 0.0f) {
      EXPECT_NEAR(c.leaking * (1.0 + f * std::sqrt(20.0) / 100.0), c.leaking2, 1e-5);
    }
  }
}

TEST_F(ClimateControlRules, DimensioningFlowFollowsTheFlowSelection) {
  struct Case {
    Integer selection;
    Single calc, max, dim;
    std::size_t boxes;
  };
  const Case cases[] = {
      {-1, 2.0f, 1.5f, 2.0f, 0},  // the calculated flow
      {0, 2.0f, 1.5f, 1.5f, 0},   // the calculated flow, at most the maximum
      {0, 1.0f, 1.5f, 1.0f, 0},
      {1, 2.0f, 1.5f, 1.5f, 0},   // the maximum
      {7, 2.0f, 1.5f, 0.8f, 1},   // unknown: a message, the flow stays
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so that a message from one row is not counted in the next.
    ScriptedMessageBoxes boxes;
    Bl().Bl_UserFlowSel[2] = c.selection;
    Bv().Bv_DesignFlow[2] = c.calc;
    Bv().Bv_SupplyAirFlow_Max[2] = c.max;
    // The preset 0.8 differs from both the calculated flow and the maximum, so the last row can
    // show that an unknown selection leaves the flow untouched.
    Bv().Bv_SupplyAirFlow_Dim[2] = 0.8f;
    ApplyDimensioningFlowRule(2);
    EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[2], c.dim) << c.selection;
    // This has to stop the test on a mismatch, because the first record is read just below and
    // would not exist if no message had been shown.
    ASSERT_EQ(boxes.MsgBoxCount(), c.boxes) << c.selection;
    if (c.boxes) {
      EXPECT_EQ(boxes.Records()[0].title, "Modul: Zadivi Dovavude");
    }
  }
}

TEST_F(ClimateControlRules, HygienicSfpDefaultsComeFromTheFanFigureBySystem) {
  struct Case {
    Integer system, advanced;
    Single day, night;
  };
  const Case cases[] = {
      {4, 0, 0.0f, 2.0f},  // exhaust air: nothing by day, the fan figure at night
      {5, 0, 0.0f, 2.0f},
      {1, 0, 1.0f, 1.0f},  // CAV: half the fan figure in both
      {0, 0, 1.0f, 1.0f},
      {1, 1, 7.0f, 8.0f},  // advanced fan settings keep their own values
      {6, 0, 7.0f, 8.0f},  // no known system keeps them too
  };
  for (const Case& c : cases) {
    ClimateControlCopies w;
    // 7 and 8 mark values the user entered. They survive only where the rule writes nothing, as in
    // the last two rows.
    w.Bvt_Sfp_HygDay[1] = 7.0f;
    w.Bvt_SFP_HygNight[1] = 8.0f;
    w.Bvt_UseAdvancedSystem[1] = c.advanced;
    // The system and the fan figure are read from the stored inputs, while the advanced flag and
    // the results belong to the working copies passed in. With a figure of 2.0, CAV gets 2.0 / 2 =
    // 1.0 in both day parts.
    Bv().Bv_Systemval[1] = c.system;
    Bv().Bv_Fantal[1] = 2.0f;
    SetHygienicSfpDefaults(w, 1);
    EXPECT_EQ(w.Bvt_Sfp_HygDay[1], c.day) << c.system;
    EXPECT_EQ(w.Bvt_SFP_HygNight[1], c.night) << c.system;
  }
}

TEST_F(ClimateControlRules, RecordsStartFromTheStoredTemperaturesAndTheCurrentChoice) {
  LvInput& lv = Lv();
  lv.Lv_MinTillatenTemp.at(1, 1) = 20.5f;
  lv.Lv_MinTillatenTemp.at(1, 2) = 18.0f;
  lv.Lv_MaxTillatenTemp.at(1, 1) = 26.0f;
  lv.Lv_MaxTillatenTemp.at(1, 2) = 28.0f;
  lv.Lv_BörTemp.at(1, 1) = 24.0f;
  lv.Lv_BörTemp.at(1, 2) = 25.0f;
  // 999 stands for no limit. Day 2 has system 1, which could have controlled cooling, so it is
  // this value that makes its coolon 0 below.
  lv.Lv_MaxTillatenTemp.at(2, 1) = 999.0f;  // no limit: no controlled cooling
  Bv().Bv_Systemval[1] = 2;
  Bv().Bv_Systemval[2] = 1;
  Bl().HVACDAY = 1;
  // Leftovers that differ from the stored values. The fill must replace them with 2 and 25, which
  // shows that it refreshes the working set as well as the records.
  ClimateWork().Bvt_Systemval[1] = 5;
  ClimateWork().Lvt_BörTemp.at(1, 2) = -1.0f;

  ClimateSystemRecords records;
  // Starts on day 2, so the check for 1 shows that the fill returns the display to the first day.
  records.DISP_WD = 2;
  FillSystemRecords(records);

  EXPECT_EQ(records.DISP_WD, 1);
  EXPECT_EQ(ClimateWork().Bvt_Systemval[1], 2);
  EXPECT_EQ(ClimateWork().Lvt_BörTemp.at(1, 2), 25.0f);
  for (int choice = 1; choice <= 5; ++choice) {
    const OneSystem& r = records.Record(1, choice);
    EXPECT_EQ(r.SYSTEMVAL, 2) << choice;  // every record carries the current choice
    EXPECT_EQ(r.MIN_TEMP_0, 20.5f);
    EXPECT_EQ(r.MIN_TEMP_1, 18.0f);
    EXPECT_EQ(r.Max_TEMP_1, 28.0f);
    EXPECT_EQ(r.SET_TEMP_0, 24.0f);
    EXPECT_EQ(r.coolon, 1) << choice;
    EXPECT_EQ(r.workholi, 1);
    EXPECT_EQ(records.Record(2, choice).coolon, 0) << choice;
  }
  EXPECT_EQ(records.Record(1, 0).coolon, 0);  // no system, no controlled cooling

  // An exhaust-air or natural-draught choice never has controlled cooling.
  Bv().Bv_Systemval[1] = 4;
  // The limits of 26 and 28 are still stored, so the changed system alone turns coolon off in this
  // second fill.
  FillSystemRecords(records);
  EXPECT_EQ(records.Record(1, 1).coolon, 0);
  // Choices run from 0 to 5; an index past the end throws instead of reaching a neighbouring
  // record.
  EXPECT_THROW(records.Record(1, 6), std::exception);
}

// With cooling on, a stored 999 is shown as a usable default, 26 for the maximum and 23 for the
// set temperature, while real values stay. With cooling off, all four fields show 999, even where
// the record holds 27 or 24.
TEST_F(ClimateControlRules, ShownRecordGetsCoolingDefaultsAndReadsBackFromText) {
  OneSystem r;
  r.MIN_TEMP_0 = 21.5f;
  r.MIN_TEMP_1 = 18.0f;
  r.Max_TEMP_0 = 999.0f;
  r.Max_TEMP_1 = 27.0f;
  r.SET_TEMP_0 = 24.0f;
  r.SET_TEMP_1 = 999.0f;
  r.coolon = 1;
  ShownTemperatures s = ShowRecord(r);
  EXPECT_EQ(s.max[0], "26");
  EXPECT_EQ(s.max[1], "27");
  EXPECT_EQ(s.set[0], "24");
  EXPECT_EQ(s.set[1], "23");
  r.coolon = 0;
  s = ShowRecord(r);
  for (int k = 0; k <= 1; ++k) {
    EXPECT_EQ(s.max[k], "999");
    EXPECT_EQ(s.set[k], "999");
  }

  // Comma and point are both accepted as decimal sign, so "21,5" and "26.5" give 21.5 and 26.5. An
  // empty or unreadable text becomes 0 and raises no error.
  s.min = {"21,5", ""};
  s.max = {"26.5", "abc"};
  OneSystem back;
  FetchRecord(back, 3, s, 1, 0);
  EXPECT_EQ(back.SYSTEMVAL, 3);
  EXPECT_EQ(back.MIN_TEMP_0, 21.5f);
  EXPECT_EQ(back.MIN_TEMP_1, 0.0f);
  EXPECT_EQ(back.Max_TEMP_0, 26.5f);
  EXPECT_EQ(back.Max_TEMP_1, 0.0f);
  EXPECT_EQ(back.workholi, 1);
  EXPECT_EQ(back.coolon, 0);

  // Choices 4 and 5 cannot have controlled cooling, 2 and 3 can, and choice 0 leaves the switch as
  // it is.
  EXPECT_EQ(CoolOnForChoice(4).value, 0);
  EXPECT_FALSE(CoolOnForChoice(5).enabled);
  EXPECT_EQ(CoolOnForChoice(2).value, 1);
  EXPECT_TRUE(CoolOnForChoice(3).enabled);
  EXPECT_FALSE(CoolOnForChoice(0).change);
}

TEST_F(ClimateControlRules, OpeningTheSystemDialogPreparesTheWorkingSetByTheWorkingChoice) {
  struct Case {
    Integer choice;
    bool coolon;
    bool open;
    Integer caption;
    int explain2;
  };
  const Case cases[] = {
      {1, true, true, 3385, -1}, {2, true, true, 3386, 1}, {3, false, true, 2460, 0},
      {4, true, true, 2436, 0},  {5, false, true, 3991, 0}, {0, true, false, 0, -1},
  };
  for (const Case& c : cases) {
    ClimateSystemRecords records;
    records.DISP_WD = 2;
    OneSystem& r = records.Record(2, c.choice);
    r.MIN_TEMP_0 = 19.5f;
    r.MIN_TEMP_1 = 17.0f;
    r.Max_TEMP_0 = 25.0f;
    r.SET_TEMP_1 = 22.0f;
    ClimateControlWorkSet& w = ClimateWork();
    w.Bvt_Systemval[2] = c.choice;
    w.Blt_AC[2] = 1;
    w.Blt_TwoFlow[2] = 0;
    w.Blt_ForcedNightCool[2] = 1.0f;
    // Set to the other day, so the 2 expected below can only come from the displayed day, DISP_WD.
    runTables().USERDAY_I = 1;

    const SystemSettingsOpening o = PrepareSystemSettings(records, c.coolon);

    EXPECT_EQ(o.open, c.open) << c.choice;
    EXPECT_EQ(o.captionText, c.caption) << c.choice;
    EXPECT_EQ(o.explain2, c.explain2) << c.choice;
    EXPECT_EQ(runTables().USERDAY_I, 2);
    // The temperatures are written for every choice, choice 0 too.
    EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 1), 19.5f) << c.choice;
    EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 2), 17.0f);
    // Without controlled cooling the record's 25 and 22 are not used and both fields get 999. The
    // minimum temperatures above are copied either way.
    EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 1), c.coolon ? 25.0f : 999.0f);
    EXPECT_EQ(w.Lvt_BörTemp.at(2, 2), c.coolon ? 22.0f : 999.0f);
    EXPECT_EQ(o.hideExplain0, !c.coolon);
    // Water-borne cooling turns the machine cooling on even without controlled cooling.
    EXPECT_EQ(w.Blt_AC[2], c.choice == 3 || c.coolon ? 1 : 0) << c.choice;
    // The flag is written both ways: it starts at 0 and rises to 1 for choice 2 alone.
    EXPECT_EQ(w.Blt_TwoFlow[2], c.choice == 2 ? 1 : 0);
    // Choices 4 and 5 clear forced night cooling; the others keep the 1 set above.
    EXPECT_EQ(w.Blt_ForcedNightCool[2], c.choice >= 4 ? 0.0f : 1.0f);
    EXPECT_EQ(o.showHideSchema, c.choice == 3);
    EXPECT_EQ(o.messageText.empty(), c.choice != 0);
  }
}

// The load takes every copy of both user days from the stored values, not only those of the
// day shown: values an earlier dialog left in the working set go.
TEST_F(ClimateControlRules, LoadTakesTheWholeWorkingSetOfBothUserDays) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  for (int u = 1; u <= 2; ++u) {
    // Most values depend on the day, here 61 and 62, so a copy taken from the wrong day would fail
    // the comparison.
    bv.Bv_Verkningsgrad[u] = 60.0f + u;
    bv.Bv_SupplyAirTemp_low[u] = 14.0f + u;
    bv.Bv_SFP_SVType.at(u, 2) = u;
    bv.Bv_SFP_SV.at(u, 1) = 0.5f * u;
    bv.Bv_VerkningsgradVariabel(u, 1, 7) = 3.0f * u;
    bv.Bv_FlowExcData.at(u, 12) = "1,5";
    bv.Bv_InAirTempRef[u] = 1;
    bl.Bl_AC[u] = 1;
    bl.Bl_DetaljFan[u].text = "fläkt";
    Lv().Lv_extrem(u, 1, 5) = 4.0f * u;
    Pv().Pv_BrytPunkt[u] = 10 * u;
    HvacView().HvacSettings.at(u).MaxFlow2 = 1.25f * u;
  }
  bv.Bv_NoFlowDaytime.at(0) = 1;
  bv.Bv_Leaking = 0.4f;
  bv.Bv_Leaking2 = 0.8f;

  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_Verkningsgrad[2] = -1.0f;
  w.Bvt_SFP_SV.at(2, 1) = -1.0f;
  w.Blt_AC[2] = 5;
  w.Lvt_extrem(2, 1, 5) = -1.0f;
  w.Bvt_Komcool[1] = 33.0f;  // the dialog's own field has no stored value
  // A schedule needs both its existence flag and its object; the copied flag is checked after the
  // load.
  popt().GS().ExistShema(1, 0, 1, 1) = 1;
  popt().GS().SetLShema(1, 0, 1, 1, std::make_shared<Shema>());

  LoadClimateWork();

  for (int u = 1; u <= 2; ++u) {
    EXPECT_EQ(w.Bvt_Verkningsgrad[u], 60.0f + u);
    EXPECT_EQ(w.Bvt_SupplyAirTemp_low[u], 14.0f + u);
    EXPECT_EQ(w.Bvt_SFP_SVType.at(u, 2), u);
    EXPECT_EQ(w.Bvt_SFP_SV.at(u, 1), 0.5f * u);
    EXPECT_EQ(w.Bvt_VerkningsgradVariabel(u, 1, 7), 3.0f * u);
    EXPECT_EQ(w.Bvt_FlowExcData.at(u, 12), "1,5");
    EXPECT_EQ(w.Bvt_InAirTempRef[u], 1);
    EXPECT_EQ(w.Blt_AC[u], 1);
    EXPECT_EQ(w.Blt_DetaljFan[u].text, "fläkt");
    EXPECT_EQ(w.Lvt_extrem(u, 1, 5), 4.0f * u);
    EXPECT_EQ(w.Pvt_BrytPunkt[u], 10 * u);
    EXPECT_EQ(HvacView().HvacSettingsEdit.at(u).MaxFlow2, 1.25f * u);
  }
  EXPECT_EQ(w.Bvt_NoFlowDaytime.at(0), 1);
  EXPECT_EQ(w.Bvt_Leaking, 0.4f);
  EXPECT_EQ(w.Bvt_Leaking2, 0.8f);
  EXPECT_EQ(w.Bvt_Komcool[1], 33.0f);
  // The working group is a copy of its own.
  ASSERT_EQ(w.GSt->ExistShema(1, 0, 1, 1), 1);
  // Removing the schedule from the working copy must leave the stored group's flag at 1. A shared
  // group would lose it in both places.
  w.GSt->RemoveShema(1, 0, 1, 1);
  EXPECT_EQ(popt().GS().ExistShema(1, 0, 1, 1), 1);
}

// The apply without the floors above it: a recorded design flow and a counted stamp.
class ClimateControlApplyRules : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    if (!popt().HasGS()) popt().SetGS(MakePart<ShemaGrupp>());
    // Records the supply temperature of each request, so the tests can count how often a design
    // flow was asked for, and answers with 2.5, a value no input holds.
    services_.DesignFlow = [this](Single& supplyTemp, Single, Integer) {
      temps_.push_back(supplyTemp);
      return 2.5f;
    };
    // Clears the change flag along with the count, so a stamp for one day does not leave the flag
    // set for the next.
    services_.MarkChanged = [this] {
      ++marks_;
      appState().Pl_InputChanged = false;
    };
    for (int u = 1; u <= 2; ++u) {
      Bv().Bv_Systemval[u] = 1;
      Lv().Lv_MinTillatenTemp.at(u, 1) = 20.0f;
      Lv().Lv_MinTillatenTemp.at(u, 2) = 20.0f;
      Lv().Lv_MaxTillatenTemp.at(u, 1) = 26.0f;
      Lv().Lv_MaxTillatenTemp.at(u, 2) = 26.0f;
      Lv().Lv_BörTemp.at(u, 1) = 24.0f;
      Lv().Lv_BörTemp.at(u, 2) = 24.0f;
      Bl().Bl_ACnight[u] = 1;
      Bl().Bl_UserFlowSel[u] = -1;
      Bv().Bv_NightFanValue[u] = 1.0f;
    }
    // The order matters: the working set and the records are first made equal to the stored
    // inputs, then the flag is cleared. A test that changes nothing afterwards therefore starts
    // with no pending change.
    LoadClimateWork();
    FillSystemRecords(records_);
    appState().Pl_InputChanged = false;
  }
  ClimateApplyServices services_;
  ClimateSystemRecords records_;
  std::vector<Single> temps_;
  int marks_ = 0;
};

TEST_F(ClimateControlApplyRules, UnchangedWorkingSetStoresNothingAndStampsNothing) {
  ApplyClimateWork(records_, 0, services_);
  EXPECT_EQ(marks_, 0);
  EXPECT_TRUE(temps_.empty());
  EXPECT_EQ(Bl().HVACDAY, 0);
}

TEST_F(ClimateControlApplyRules, NightCoolingOffInTheWorkingSetAlwaysCountsAsAChange) {
  ClimateWork().Blt_ACnight[2] = 0;
  ApplyClimateWork(records_, 1, services_);
  EXPECT_EQ(Bl().Bl_ACnight[2], 0);
  // Only the second pass changed: one stamp and its design flow at the highest class.
  EXPECT_EQ(marks_, 1);
  // One request means that day 1, which is unchanged, asked for no design flow.
  EXPECT_EQ(temps_.size(), 1u);
  EXPECT_EQ(Bv().Bv_DesignFlow[2], 2.5f);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[2], 2.5f);  // selection -1: the calculated flow
  EXPECT_EQ(Bl().HVACDAY, 1);
  // A second apply sees the same night value stored once more: a change again.
  ApplyClimateWork(records_, 1, services_);
  EXPECT_EQ(marks_, 2);
}

TEST_F(ClimateControlApplyRules, RecordWithoutControlledCoolingStoresNoLimitsAndNoCooling) {
  ClimateWork().Bvt_Systemval[1] = 4;
  FillSystemRecords(records_);
  // Set a second time because the fill above puts the stored choice, 1, back into the working set.
  // Without this line the apply would use record 1 instead of record 4.
  ClimateWork().Bvt_Systemval[1] = 4;
  records_.Record(1, 4).coolon = 0;
  records_.Record(1, 4).MIN_TEMP_0 = 19.0f;
  Bl().Bl_AC[1] = 1;
  ClimateWork().Blt_AC[1] = 1;
  Bv().Bv_SupplyAirTemp_high[1] = 18.0f;
  ClimateWork().Bvt_SupplyAirTemp_high[1] = -999.0f;
  Bv().Bv_Fantal[1] = 2.0f;
  ClimateWork().Bvt_Fantal[1] = 2.0f;
  Bv().Bv_HygienFlow.at(1, 1) = 0.35f;
  Bv().Bv_HygienFlow.at(1, 2) = 0.5f;
  // The working flows are made equal to the stored 0.35 and 0.5, so the dimensioning flow of 0.5
  // below is the larger of the two day parts.
  ClimateWork().Bvt_HygienFlow = Bv().Bv_HygienFlow;

  ApplyClimateWork(records_, 0, services_);

  EXPECT_EQ(Bv().Bv_Systemval[1], 4);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 19.0f);
  for (int dp = 1; dp <= 2; ++dp) {
    EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(1, dp), 999.0f);
    EXPECT_EQ(Lv().Lv_BörTemp.at(1, dp), 999.0f);
    // The stored set temperature becomes 999, but the working copy ends at 0, so the two differ
    // after this apply.
    EXPECT_EQ(ClimateWork().Lvt_BörTemp.at(1, dp), 0.0f);
  }
  // The working machine cooling (1) is stored again after the record's 0.
  EXPECT_EQ(Bl().Bl_AC[1], 1);
  EXPECT_EQ(Bv().Bv_SupplyAirTemp_high[1], -999.0f);
  // Exhaust air: the larger hygienic flow and the user's own selection; SFP 0 by day, 2 at night.
  EXPECT_EQ(Bl().Bl_UserFlowSel[1], 1);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], 0.5f);
  EXPECT_EQ(Bv().Bv_Sfp_HygDay[1], 0.0f);
  EXPECT_EQ(Bv().Bv_SFP_HygNight[1], 2.0f);
  EXPECT_EQ(marks_, 1);
}

// Day 2 asks for record 7, beyond the last choice of 5, and the error reaches the caller.
TEST_F(ClimateControlApplyRules, AChoiceOutsideTheRecordsIsAnError) {
  ClimateWork().Bvt_Systemval[2] = 7;
  EXPECT_THROW(ApplyClimateWork(records_, 0, services_), std::exception);
}

}  // namespace
}  // namespace qn7
