#include "dialogs/hvac/climate_dialog_commit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "dialogs/hvac/climate_dialog_days.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

// The office type building with both user days a CAV system as the dialogs derive it at opening.
class ClimateDialogCommit : public test::CoherentOffice {
 protected:
  // What the dialog hands over when nothing was edited in it: its boxes show the stored values.
  static ClimateDialogOkInput InputAsOpened() {
    ClimateDialogOkInput in;
    in.workholi = Bl().HVACDAY;
    const LvInput& lv = Lv();
    for (int d = 1; d <= 2; ++d) {
      in.TVarde.at(d, 0) = CStr(lv.Lv_MinTillatenTemp.at(d, 1));
      in.TVarde.at(d, 10) = CStr(lv.Lv_MinTillatenTemp.at(d, 2));
      in.TVarde.at(d, 1) = CStr(lv.Lv_MaxTillatenTemp.at(d, 1));
      in.TVarde.at(d, 11) = CStr(lv.Lv_MaxTillatenTemp.at(d, 2));
      in.TVarde.at(d, 2) = CStr(lv.Lv_BörTemp.at(d, 1));
      in.TVarde.at(d, 12) = CStr(lv.Lv_BörTemp.at(d, 2));
      in.CoolOn.at(d) = 1;
      in.setPointControl.at(d) = true;
      in.komcoolText.at(d) = CStr(Bv().Bv_KomcoolMax.at(d));
    }
    for (int u = 0; u <= 1; ++u) {
      in.powerLimits.panelOn[u] = StoredPowerLimitFlag(u);
      for (int k = 0; k <= 2; ++k) {
        in.powerLimits.rowOn[u][k] = StoredPowerLimitFlag(2 * k + 2 + u);
        in.powerLimits.rowValue[u][k] = CStr(StoredPowerLimitValue(2 * k + 2 + u));
      }
    }
    return in;
  }

  ClimateControlWorkSet& w() { return ClimateWork(); }
  bool Stamped() const { return Pv().Pv_ChangeTime != 100.0; }
};

// The same cases for both dialogs.
class ClimateDialogCommitBoth : public ClimateDialogCommit,
                                public ::testing::WithParamInterface<ClimateDialogKind> {};

INSTANTIATE_TEST_SUITE_P(Kinds, ClimateDialogCommitBoth,
                         ::testing::Values(ClimateDialogKind::VValI, ClimateDialogKind::VValII),
                         [](const auto& info) { return info.param == ClimateDialogKind::VValI ? "VValI" : "VValII"; });

TEST_F(ClimateDialogCommit, OpeningTakesBothUserDaysWithTheDialogsDerivations) {
  BvInput& bv = Bv();
  // Exponents rounded half to even; air-path element 6: 0 -> 1, 1 -> 0, 2 -> 1, other values
  // keep the stored fan control (not what an earlier dialog left in the copy).
  bv.Bv_SFP_Exponent[1] = 1.5f;
  bv.Bv_SFP_Exponent[2] = 2.5f;
  bv.Bv_SFP_Detail.at(1, 6) = 3.0f;
  bv.Bv_FreqContr[1] = 0;
  bv.Bv_SFP_Detail.at(2, 6) = 0.0f;
  bv.Bv_FreqContr[2] = 0;
  Bl().Bl_ACnight[2] = 0;  // day 2 air-conditioned by day only
  bv.Bv_VerkningsgradVariUse.at(2, 7) = 0.4f;
  bv.Bv_VerkningsgradVariabel(2, 1, 9) = 0.6f;
  w().Bvt_FreqContr[1] = 1;
  w().Bvt_Verkningsgrad[2] = -5.0f;

  LoadClimateDialogWork(ClimateDialogKind::VValI);

  EXPECT_EQ(w().Bvt_SFP_Exponent[1], 2.0f);
  EXPECT_EQ(w().Bvt_SFP_Exponent[2], 2.0f);
  EXPECT_EQ(w().Bvt_FreqContr[1], 0);
  EXPECT_EQ(w().Bvt_FreqContr[2], 1);
  EXPECT_EQ(w().Blt_AC[2], 1);
  // The older dialog shows no night flag: its copy is the stored one.
  EXPECT_EQ(w().Blt_ACnight[2], 0);
  EXPECT_EQ(w().Bvt_VerkningsgradVariUse.at(2, 7), 0.4f);
  EXPECT_EQ(w().Bvt_VerkningsgradVariabel(2, 1, 9), 0.6f);
  EXPECT_EQ(w().Bvt_Verkningsgrad[2], bv.Bv_Verkningsgrad[2]);
  EXPECT_EQ(w().Bvt_Komcool[2], 12.5f);

  bv.Bv_SFP_Detail.at(1, 6) = 1.0f;
  bv.Bv_FreqContr[1] = 1;
  bv.Bv_SFP_Detail.at(2, 6) = 2.0f;
  bv.Bv_SFP_Exponent[1] = 3.5f;
  LoadClimateDialogWork(ClimateDialogKind::VValII);
  EXPECT_EQ(w().Bvt_FreqContr[1], 0);
  EXPECT_EQ(w().Bvt_FreqContr[2], 1);
  EXPECT_EQ(w().Bvt_SFP_Exponent[1], 4.0f);
}

TEST_P(ClimateDialogCommitBoth, AnOkWithoutEditsStoresOnlyThePlainStoresAndRunsTwice) {
  LoadClimateDialogWork(GetParam());
  const ShemaGrupp* group = &popt().GS();
  w().Lvt_BörTemp.at(2, 1) = 77.0f;

  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));

  EXPECT_EQ(w().Lvt_BörTemp.at(2, 1), 0.0f);  // plain: control to the set point
  EXPECT_EQ(Bl().Bl_ACnight[1], 1);
  EXPECT_FALSE(Stamped());
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(&popt().GS(), group);  // the working group is not taken over
  EXPECT_EQ(runs_, 2);
  ASSERT_EQ(operations_.size(), 2u);
  EXPECT_EQ(operations_[1], "Klimathållningssystem");
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Without air conditioning the night flag's copy is 0 like the stored one: no edit. A night
// flag that differs from the day's is stored from the copy the opening derived, as an edit, by
// the dialog that shows it in a box of its own (V_VAL_II); V_VAL_I shows none and keeps it. A
// changed night-only low flow is an edit for both.
TEST_P(ClimateDialogCommitBoth, TheNightFlagsTakeTheirCopiesAsEdits) {
  Bl().Bl_AC[2] = 0;
  Bl().Bl_ACnight[2] = 0;
  LoadClimateDialogWork(GetParam());
  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));
  EXPECT_EQ(Bl().Bl_ACnight[2], 0);
  EXPECT_FALSE(Stamped());

  Bl().Bl_ACnight[1] = 0;
  LoadClimateDialogWork(GetParam());
  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));
  const bool shown = GetParam() == ClimateDialogKind::VValII;
  EXPECT_EQ(Bl().Bl_ACnight[1], shown ? 1 : 0);
  EXPECT_EQ(Stamped(), shown);

  Pv().Pv_ChangeTime = 100.0;
  LoadClimateDialogWork(GetParam());
  w().Bvt_NightOnlyLowFlow[2] = 1 - Bv().Bv_NightOnlyLowFlow[2];
  const Integer nightOnly = w().Bvt_NightOnlyLowFlow[2];
  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));
  EXPECT_EQ(Bv().Bv_NightOnlyLowFlow[2], nightOnly);
  EXPECT_TRUE(Stamped());
}

// A maximum flow of 0 is raised to 0.01 only for the user day whose values changed; the change
// stamps the project.
TEST_P(ClimateDialogCommitBoth, OnlyAChangedUserDayIsStampedAndDerived) {
  for (int d = 1; d <= 2; ++d) Bv().Bv_SupplyAirFlow_Max[d] = 0.0f;
  LoadClimateDialogWork(GetParam());
  w().Bvt_Verkningsgrad[2] = Bv().Bv_Verkningsgrad[2] + 5.0f;
  const Single efficiency = w().Bvt_Verkningsgrad[2];

  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));

  EXPECT_EQ(Bv().Bv_Verkningsgrad[2], efficiency);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Max[1], 0.0f);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Max[2], 0.01f);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[2], 0.01f);  // selection 1: the maximum
  EXPECT_TRUE(Stamped());
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 2);
}

TEST_P(ClimateDialogCommitBoth, ASwitchToWaterBorneCoolingCommitsTheCoolingOn) {
  Bl().Bl_AC[1] = 0;
  Bl().Bl_UserFlowSel[1] = -1;
  LoadClimateDialogWork(GetParam());
  w().Bvt_Systemval[1] = system_choice::kWaterCooled;
  w().Bvt_MaxCoolingPower[1] = 42.0f;
  w().Bvt_MaximeraCoolingPower[1] = 1;

  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));

  EXPECT_EQ(Bv().Bv_Systemval[1], 3);
  EXPECT_EQ(w().Blt_AC[1], 1);
  EXPECT_EQ(Bl().Bl_AC[1], 1);  // 0 first, then the copy's
  EXPECT_EQ(Bv().Bv_MaxCoolingPower[1], 42.0f);
  EXPECT_EQ(Bv().Bv_MaximeraCoolingPower[1], 1);
  // Types 3-5 take the user's flow and the larger hygienic flow: max(1.5, 2.5).
  EXPECT_EQ(Bl().Bl_UserFlowSel[1], 1);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], 2.5f);
  EXPECT_TRUE(Stamped());
}

TEST_P(ClimateDialogCommitBoth, WithoutACoolingRequirementTheLimitsBecome999) {
  LoadClimateDialogWork(GetParam());
  w().Bvt_CoolRegen[1] = 1;
  ClimateDialogOkInput in = InputAsOpened();
  in.CoolOn.at(1) = 0;
  in.TVarde.at(1, 0) = "19";

  ASSERT_TRUE(CommitClimateDialog(GetParam(), in));

  const LvInput& lv = Lv();
  EXPECT_EQ(lv.Lv_MinTillatenTemp.at(1, 1), 19.0f);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(lv.Lv_MaxTillatenTemp.at(1, p), 999.0f);
    EXPECT_EQ(lv.Lv_BörTemp.at(1, p), 999.0f);
    EXPECT_EQ(w().Lvt_BörTemp.at(1, p), 0.0f);
  }
  // Switched off first, then the system's own values from the copies again.
  EXPECT_EQ(Bl().Bl_AC[1], 1);
  EXPECT_EQ(Bv().Bv_CoolRegen[1], 1);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Max[1], 2.0f);
  // Either window ends day 1 without a highest temperature with the low supply-air temperature
  // as the high one (14), as the project's reader gives it back from the file the OK leaves;
  // V_VAL_II once kept the copy's 18, which the next open turned into 14.
  EXPECT_EQ(Bv().Bv_SupplyAirTemp_high[1], 14.0f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(2, 1), 26.0f);
  EXPECT_TRUE(Stamped());
}

// A day that stores no requirement on the highest temperature and whose boxes the user left
// shows no highest temperature and no set point: an OK that changes only the other day keeps
// what the day stores, its cooling, flows, fan split and the leakage factor included, as the file
// had them. Its highest supply-air temperature is the one a file gives day 1 without a highest
// temperature, its lowest (16): the 18 set here no file holds, since the project's reader lowers
// it, and an OK that kept it would give a figure the saved file does not.
TEST_F(ClimateDialogCommit, AnUntouchedDayWithoutCoolingKeepsWhatItStores) {
  BvInput& bv = Bv();
  LvInput& lv = Lv();
  for (int p = 1; p <= 2; ++p) {
    lv.Lv_MaxTillatenTemp.at(1, p) = 999.0f;
    lv.Lv_BörTemp.at(1, p) = 21.0f;
  }
  bv.Bv_SupplyAirTemp_low[1] = 16.0f;
  bv.Bv_SupplyAirTemp_high[1] = 18.0f;
  bv.Bv_SupplyAirFlow_Max[1] = 2.0f;
  bv.Bv_CoolRegen[1] = 1;
  // A split of its own (not half of the fan figure each) and a factor a rounding away from
  // (q2 / q1 - 1) / sqrt(20) * 100.
  bv.Bv_Sfp_HygDay[1] = 0.4f;
  bv.Bv_SFP_HygNight[1] = 2.6f;
  bv.Bv_Leaking = 2.0f;
  bv.Bv_Leaking2 = 3.0f;
  bv.Bv_Leakfakt = 11.18f;
  Bl().Bl_ACnight[1] = 1;
  Bl().Bl_AC[1] = 0;
  const BvInput storedBv = bv;
  const LvInput storedLv = lv;
  LoadClimateDialogWork(ClimateDialogKind::VValI);
  ClimateDialogOkInput in = InputAsOpened();
  in.CoolOn.at(1) = 0;
  in.TVarde.at(1, 1) = in.TVarde.at(1, 11) = "999";
  // The other day's lowest temperature typed: the OK has an edit to store.
  in.TVarde.at(2, 0) = "17";

  ASSERT_TRUE(CommitClimateDialog(ClimateDialogKind::VValI, in));

  EXPECT_EQ(lv.Lv_MinTillatenTemp.at(2, 1), 17.0f);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(lv.Lv_MaxTillatenTemp.at(1, p), 999.0f);
    EXPECT_EQ(lv.Lv_BörTemp.at(1, p), storedLv.Lv_BörTemp.at(1, p));
  }
  EXPECT_EQ(bv.Bv_SupplyAirTemp_high[1], 16.0f);
  EXPECT_EQ(bv.Bv_SupplyAirFlow_Max[1], 2.0f);
  EXPECT_EQ(bv.Bv_CoolRegen[1], 1);
  EXPECT_EQ(bv.Bv_DesignFlow[1], storedBv.Bv_DesignFlow[1]);
  EXPECT_EQ(bv.Bv_SupplyAirFlow_Dim[1], storedBv.Bv_SupplyAirFlow_Dim[1]);
  EXPECT_EQ(bv.Bv_Sfp_HygDay[1], 0.4f);
  EXPECT_EQ(bv.Bv_SFP_HygNight[1], 2.6f);
  EXPECT_EQ(bv.Bv_Leakfakt, 11.18f);
  EXPECT_EQ(Bl().Bl_ACnight[1], 1);
  EXPECT_TRUE(Stamped());
}

TEST_P(ClimateDialogCommitBoth, NaturalDraughtStoresTheLeakageFactor) {
  struct Case {
    Single leaking, leaking2, factor;
  };
  // (3 / 2 - 1) / sqrt(20) x 100 = 0.5 / 4.47214 x 100 = 11.1803; |0.01| and below give 0.
  const Case cases[] = {{2.0f, 3.0f, 11.1803f}, {0.01f, 3.0f, 0.0f}, {-0.01f, 3.0f, 0.0f}, {0.005f, 1.0f, 0.0f}};
  LoadClimateDialogWork(GetParam());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaking);
    w().Bvt_Systemval[2] = system_choice::kNaturalDraught;
    w().Bvt_Leaking = c.leaking;
    w().Bvt_Leaking2 = c.leaking2;
    ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));
    EXPECT_EQ(Bv().Bv_Leaking, c.leaking);
    EXPECT_EQ(Bv().Bv_Leaking2, c.leaking2);
    EXPECT_NEAR(Bv().Bv_Leakfakt, c.factor, 0.0001);
  }
}

TEST_P(ClimateDialogCommitBoth, TypesThreeToFiveTakeTheLargerHygienicFlow) {
  for (Integer type : {system_choice::kWaterCooled, system_choice::kExhaustAir, system_choice::kNaturalDraught}) {
    SCOPED_TRACE(type);
    Bl().Bl_UserFlowSel[2] = 0;
    Bv().Bv_HygienFlow.at(2, 1) = 3.25f;
    LoadClimateDialogWork(GetParam());
    w().Bvt_Systemval[2] = type;
    ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));
    EXPECT_EQ(Bl().Bl_UserFlowSel[2], 1);
    EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[2], 3.25f);  // max(3.25, 2.5)
    Bv().Bv_Systemval[2] = system_choice::kCav;
  }
}

// The dimensioning flow by V_VAL_II's flow selection: -1 the design flow, 0 the design flow at
// most the maximum, 1 the maximum. (V_VAL_I's design point, the coldest class, gives the office
// no cooling flow.)
TEST_F(ClimateDialogCommit, TheFlowSelectionGivesTheDimensioningFlow) {
  struct Case {
    Integer selection;
    bool designFlow;  // else the maximum
  };
  const Case cases[] = {{-1, true}, {0, false}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    Bv().Bv_SupplyAirFlow_Max[1] = 0.02f;
    LoadClimateDialogWork(ClimateDialogKind::VValII);
    w().Blt_UserFlowSel[1] = c.selection;
    w().Bvt_Verkningsgrad[1] += 1.0f;
    ASSERT_TRUE(CommitClimateDialog(ClimateDialogKind::VValII, InputAsOpened()));
    const Single design = Bv().Bv_DesignFlow[1];
    ASSERT_GT(design, 0.02f);  // the office's design flow is above the small maximum
    EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], c.designFlow ? design : 0.02f);
  }
}

TEST_P(ClimateDialogCommitBoth, AnUnknownFlowSelectionKeepsTheFlowWithAMessage) {
  LoadClimateDialogWork(GetParam());
  w().Blt_UserFlowSel[1] = 7;
  w().Bvt_Verkningsgrad[1] += 1.0f;
  const Single before = Bv().Bv_SupplyAirFlow_Dim[1];

  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));

  EXPECT_EQ(Bl().Bl_UserFlowSel[1], 7);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], before);
  ASSERT_EQ(BoxesTitled("Modul: Zadivi Dovavude").size(), 1u);
  EXPECT_EQ(BoxesTitled("Modul: Zadivi Dovavude")[0].prompt, popt().Language().Strings(1194));
  EXPECT_EQ(runs_, 2);
}

TEST_P(ClimateDialogCommitBoth, TheFanSplitFollowsTheSystemWithoutAdvancedSettings) {
  struct Case {
    Integer type;
    Single day, night;
  };
  // Fan figure 3: exhaust air and natural draught all at night, the others half each.
  const Case cases[] = {{0, 1.5f, 1.5f}, {2, 1.5f, 1.5f}, {4, 0.0f, 3.0f}, {5, 0.0f, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    LoadClimateDialogWork(GetParam());
    w().Bvt_Systemval[1] = c.type;
    ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));
    EXPECT_EQ(Bv().Bv_Sfp_HygDay[1], c.day);
    EXPECT_EQ(Bv().Bv_SFP_HygNight[1], c.night);
  }
  // Advanced settings keep the user's split of the weekdays. The holiday's hygiene fan powers are
  // its fan figure, 3, day and night, as the project file gives them back whatever it holds (its
  // writer sets them so after writing too): a split of 0.7 kept by the OK would last until the
  // next save, and the figures before it would not be those of the saved file.
  Bv().Bv_UseAdvancedSystem[1] = Bv().Bv_UseAdvancedSystem[2] = 1;
  LoadClimateDialogWork(GetParam());
  w().Bvt_Sfp_HygDay[1] = 0.6f;
  w().Bvt_Sfp_HygDay[2] = 0.7f;
  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));
  EXPECT_EQ(Bv().Bv_Sfp_HygDay[1], 0.6f);
  EXPECT_EQ(Bv().Bv_Sfp_HygDay[2], 3.0f);
  EXPECT_EQ(Bv().Bv_SFP_HygNight[2], 3.0f);
}

// The curve settings and the night operation of both user days reach the project, whichever day
// the dialog showed; so do the fan details V_CAV edits.
TEST_P(ClimateDialogCommitBoth, BothUserDaysCurveSettingsAndFanDetailsAreStored) {
  LoadClimateDialogWork(GetParam());
  w().Bvt_SFP_SVType.at(2, 1) = 3;
  w().Bvt_SFP_SV.at(2, 2) = 0.75f;
  w().Bvt_SFP_SV.at(1, 0) = 0.25f;
  w().Bvt_NoFlowDaytime[2] = 1 - Bv().Bv_NoFlowDaytime[2];
  const Integer night = w().Bvt_NoFlowDaytime[2];
  w().Blt_DetaljFan[2].IsSet = 1;
  w().Blt_DetaljFan[2].nr = 4;
  w().Blt_DetaljFan[2].text = "Fläkt Å";
  ClimateDialogOkInput in = InputAsOpened();
  in.shownUserDay = 1;

  ASSERT_TRUE(CommitClimateDialog(GetParam(), in));

  EXPECT_EQ(Bv().Bv_SFP_SVType.at(2, 1), 3);
  EXPECT_EQ(Bv().Bv_SFP_SV.at(2, 2), 0.75f);
  EXPECT_EQ(Bv().Bv_SFP_SV.at(1, 0), 0.25f);
  EXPECT_EQ(Bv().Bv_NoFlowDaytime[2], night);
  EXPECT_EQ(Bl().Bl_DetaljFan[2].IsSet, 1);
  EXPECT_EQ(Bl().Bl_DetaljFan[2].nr, 4);
  EXPECT_EQ(Bl().Bl_DetaljFan[2].text, "Fläkt Å");
  EXPECT_TRUE(Stamped());
}

TEST_P(ClimateDialogCommitBoth, ASplitChangedAloneIsAnEdit) {
  LoadClimateDialogWork(GetParam());
  Bl().Bl_HotWaterWeekSplit = 0;
  Bl().Bl_TwoZone = 0;
  ClimateDialogOkInput in = InputAsOpened();
  in.workholi = 1 - Bl().HVACDAY;

  ASSERT_TRUE(CommitClimateDialog(GetParam(), in));

  EXPECT_EQ(Bl().HVACDAY, in.workholi);
  EXPECT_EQ(runTables().Bl_TwoUserDays, in.workholi == 1);
  EXPECT_TRUE(Stamped());
}

// An error while storing (a cooling power or power limit beyond the Single range, read when
// both user days' values are already in the project) puts everything back.
TEST_P(ClimateDialogCommitBoth, AFailingOkStoresNothing) {
  LoadClimateDialogWork(GetParam());
  const ProjectInput before = projectInput();
  w().Bvt_Verkningsgrad[1] = Bv().Bv_Verkningsgrad[1] + 7.0f;
  w().Bvt_SFP_SV.at(2, 2) = 0.75f;
  w().Bvt_Systemval[1] = system_choice::kExhaustAir;
  ClimateDialogOkInput in = InputAsOpened();
  in.workholi = 1 - Bl().HVACDAY;
  in.TVarde.at(1, 0) = "21";
  if (GetParam() == ClimateDialogKind::VValI) in.komcoolText.at(2) = "1e40";
  else in.powerLimits.rowValue[1][2] = "1e40";

  EXPECT_FALSE(CommitClimateDialog(GetParam(), in));

  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(Bv().Bv_Verkningsgrad[1], before.bv.Bv_Verkningsgrad[1]);
  EXPECT_EQ(Bv().Bv_SFP_SV.at(2, 2), before.bv.Bv_SFP_SV.at(2, 2));
  EXPECT_EQ(Bv().Bv_Systemval[1], system_choice::kCav);
  EXPECT_EQ(Bl().Bl_UserFlowSel[1], before.bl.Bl_UserFlowSel[1]);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], before.bv.Bv_SupplyAirFlow_Dim[1]);
  EXPECT_EQ(Bv().Bv_DesignFlow[1], before.bv.Bv_DesignFlow[1]);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 20.0f);
  EXPECT_EQ(Bv().Bv_KomcoolMax[2], 12.5f);
  EXPECT_EQ(Bl().HVACDAY, before.bl.HVACDAY);
  EXPECT_FALSE(Stamped());
  EXPECT_FALSE(appState().Pl_InputChanged);
  // The edits stay in the working set for a corrected OK.
  EXPECT_EQ(w().Bvt_Systemval[1], system_choice::kExhaustAir);
}

TEST_F(ClimateDialogCommit, VValIKeepsSetPointOrLimitControlAndTheCoolingPower) {
  LoadClimateDialogWork(ClimateDialogKind::VValI);
  ClimateDialogOkInput in = InputAsOpened();
  in.setPointControl.at(1) = false;
  in.TVarde.at(1, 1) = "25,5";
  in.TVarde.at(2, 2) = "23";
  in.komcoolText.at(2) = "8.25";

  ASSERT_TRUE(CommitClimateDialog(ClimateDialogKind::VValI, in));

  const LvInput& lv = Lv();
  // By the limits: the set points take the highest temperatures (25.5 typed, 28 kept).
  EXPECT_EQ(lv.Lv_MaxTillatenTemp.at(1, 1), 25.5f);
  EXPECT_EQ(lv.Lv_BörTemp.at(1, 1), 25.5f);
  EXPECT_EQ(lv.Lv_BörTemp.at(1, 2), 28.0f);
  EXPECT_EQ(w().Lvt_BörTemp.at(1, 1), -999.0f);
  EXPECT_EQ(lv.Lv_BörTemp.at(2, 1), 23.0f);
  EXPECT_EQ(w().Lvt_BörTemp.at(2, 1), 0.0f);
  EXPECT_EQ(Bv().Bv_KomcoolMax[2], 8.25f);
  EXPECT_TRUE(Stamped());
}

// Only user day 1's change hands the working schedule group to V_VAL_I's project; V_VAL_II
// takes it with any changed user day. The flow texts follow the changed day.
TEST_P(ClimateDialogCommitBoth, TheWorkingScheduleGroupAndFlowTexts) {
  LoadClimateDialogWork(GetParam());
  const ShemaGrupp* group = &popt().GS();
  w().Bvt_Verkningsgrad[2] += 1.0f;
  w().Bvt_FlowExcData.at(2, 3) = "4,5";
  w().Bvt_FlowExcData.at(2, 0) = "x";
  w().Bvt_FlowExcSort.at(2, 7) = 2;
  w().Bvt_FlowExcSort.at(2, 3) = 3;
  const bool older = GetParam() == ClimateDialogKind::VValI;

  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));

  EXPECT_EQ(&popt().GS() == group, older);
  EXPECT_EQ(Bv().Bv_FlowExcData.at(2, 3), "4,5");
  EXPECT_EQ(Bv().Bv_FlowExcData.at(2, 0) == "x", !older);
  EXPECT_EQ(Bv().Bv_FlowExcSort.at(2, 7), 2);
  EXPECT_EQ(popt().SortIndexExcValue(7), 2);
  EXPECT_EQ(Bv().Bv_FlowExcSort.at(2, 3) == 3, !older);
}

TEST_F(ClimateDialogCommit, VValIIWithItsChangeBoxClearStoresNothing) {
  LoadClimateDialogWork(ClimateDialogKind::VValII);
  w().Bvt_Verkningsgrad[1] += 3.0f;
  w().Bvt_NightOnlyLowFlow[1] = 1 - Bv().Bv_NightOnlyLowFlow[1];
  const Single efficiency = Bv().Bv_Verkningsgrad[1];
  const Integer nightOnly = Bv().Bv_NightOnlyLowFlow[1];
  ClimateDialogOkInput in = InputAsOpened();
  in.changedValues = false;
  in.workholi = 1 - Bl().HVACDAY;
  in.powerLimits.panelOn[0] = 1 - in.powerLimits.panelOn[0];

  EXPECT_TRUE(CommitClimateDialog(ClimateDialogKind::VValII, in));

  EXPECT_EQ(Bv().Bv_Verkningsgrad[1], efficiency);
  EXPECT_EQ(Bv().Bv_NightOnlyLowFlow[1], nightOnly);
  EXPECT_NE(Bl().HVACDAY, in.workholi);
  EXPECT_NE(StoredPowerLimitFlag(0), in.powerLimits.panelOn[0]);
  EXPECT_FALSE(Stamped());
  EXPECT_EQ(runs_, 0);
}

// The power limits are stored after both user days; a change of them alone stamps the project.
TEST_F(ClimateDialogCommit, VValIIStoresThePowerLimits) {
  Bv().Bv_PowerLimitOn.Fill(0);
  Bv().Bv_PowerLimitValue.Fill(0.0f);
  LoadClimateDialogWork(ClimateDialogKind::VValII);
  ClimateDialogOkInput in = InputAsOpened();
  in.powerLimits.panelOn[1] = 1;
  in.powerLimits.rowOn[1][2] = 1;
  in.powerLimits.rowValue[1][2] = "12,5";
  in.powerLimits.rowValue[0][0] = "40";

  ASSERT_TRUE(CommitClimateDialog(ClimateDialogKind::VValII, in));

  const BvInput& bv = Bv();
  EXPECT_EQ(bv.Bv_PowerLimitOn.at(2, 0), 1);
  EXPECT_EQ(bv.Bv_PowerLimitOn.at(2, 3), 1);  // user day 2's cooling baffles
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(2, 3), 12.5f);
  EXPECT_EQ(bv.Bv_PowerLimitOn.at(1, 1), 0);
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(1, 1), 40.0f);  // the heating coil of user day 1
  EXPECT_TRUE(Stamped());
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 2);
}

TEST_F(ClimateDialogCommit, VValIITakesTheTypedSetPoints) {
  LoadClimateDialogWork(ClimateDialogKind::VValII);
  ClimateDialogOkInput in = InputAsOpened();
  in.TVarde.at(2, 12) = "22.5";
  in.TVarde.at(2, 11) = "27";

  ASSERT_TRUE(CommitClimateDialog(ClimateDialogKind::VValII, in));

  EXPECT_EQ(Lv().Lv_BörTemp.at(2, 2), 22.5f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(2, 2), 27.0f);
  EXPECT_EQ(Lv().Lv_BörTemp.at(2, 1), 24.0f);
  EXPECT_EQ(w().Lvt_BörTemp.at(2, 2), 0.0f);
}

// An input already marked as changed before the OK (an earlier edit) makes user day 1 derive
// even without edits of its own; the stamp clears the mark, so user day 2 does not.
TEST_P(ClimateDialogCommitBoth, AnEarlierChangeMarkDerivesTheFirstUserDayOnly) {
  for (int d = 1; d <= 2; ++d) Bv().Bv_SupplyAirFlow_Max[d] = 0.0f;
  LoadClimateDialogWork(GetParam());
  appState().Pl_InputChanged = true;

  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));

  EXPECT_TRUE(Stamped());
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Max[1], 0.01f);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Max[2], 0.0f);
}

// The dialogs hold the SFP exponent as a whole number: a half goes to the even one; the curve
// kind is stored as it is.
TEST_P(ClimateDialogCommitBoth, TheExponentIsStoredAsAWholeNumber) {
  LoadClimateDialogWork(GetParam());
  w().Bvt_SFP_Exponent[1] = 2.5f;
  w().Bvt_SFP_Exponent[2] = 3.5f;
  w().Bvt_SFP_ExponentType[2] = 2;

  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));

  EXPECT_EQ(Bv().Bv_SFP_Exponent[1], 2.0f);
  EXPECT_EQ(Bv().Bv_SFP_Exponent[2], 4.0f);
  EXPECT_EQ(Bv().Bv_SFP_ExponentType[2], 2);
}

// V_VAL_I takes the working schedule group when its weekday changed, and refreshes the
// averages of the fan schedules of the project's group after both user days: a constant level
// of 0.7 averages 0.7 by day and night.
TEST_F(ClimateDialogCommit, VValIRefreshesTheFanScheduleAverages) {
  LoadClimateDialogWork(ClimateDialogKind::VValI);
  Shema* fan = popt().GS().LShema(2, 0, 1, 1);
  ASSERT_NE(fan, nullptr);
  fan->Ntal = 0;
  fan->Mat(0, 1) = 0.7f;
  fan->Avg(1) = 0.0f;
  fan->Avg(2) = 0.0f;

  ASSERT_TRUE(CommitClimateDialog(ClimateDialogKind::VValI, InputAsOpened()));

  EXPECT_EQ(fan->Avg(1), 0.7f);
  EXPECT_EQ(fan->Avg(2), 0.7f);

  LoadClimateDialogWork(ClimateDialogKind::VValI);
  const ShemaGrupp* group = &popt().GS();
  w().Bvt_Verkningsgrad[1] += 1.0f;
  ASSERT_TRUE(CommitClimateDialog(ClimateDialogKind::VValI, InputAsOpened()));
  EXPECT_NE(&popt().GS(), group);
}

// What V_CAV edits in the working set reaches the project whichever dialog opened it: the
// settings objects of both user days, the intake-air reference, the full heat recovery and the
// user's fan split.
TEST_P(ClimateDialogCommitBoth, TheSystemDialogsEditsAreStored) {
  LoadClimateDialogWork(GetParam());
  HvacView().HvacSettingsEdit.at(2).MaxFlow1 = 3.75f;
  w().Bvt_InAirTempRef[2] = 1 - Bv().Bv_InAirTempRef[2];
  w().Bvt_VerkningsgradFull[1] = 1 - Bv().Bv_VerkningsgradFull[1];
  w().Bvt_UseAdvancedSystem[2] = 1;
  const Integer ref = w().Bvt_InAirTempRef[2];
  const Integer full = w().Bvt_VerkningsgradFull[1];

  ASSERT_TRUE(CommitClimateDialog(GetParam(), InputAsOpened()));

  EXPECT_EQ(HvacView().HvacSettings.at(2).MaxFlow1, 3.75f);
  EXPECT_EQ(Bv().Bv_InAirTempRef[2], ref);
  EXPECT_EQ(Bv().Bv_VerkningsgradFull[1], full);
  EXPECT_EQ(Bv().Bv_UseAdvancedSystem[2], 1);
  EXPECT_TRUE(Stamped());
}

}  // namespace
}  // namespace qn7
