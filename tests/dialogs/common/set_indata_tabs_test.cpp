// The typical-values helper's figures worked by hand: persons from the flats, the person heat of
// the house and per m², what "Lägg in i byggnaden" writes into every room type, and the standard
// user data for the indoor temperature and the hot water.
#include "dialogs/common/set_indata_tabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/app_state.h"
#include "dialogs/building/roof_door_store.h"
#include "dialogs/building/window_figures.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema_grupp.h"
#include "platform/form_access.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The figures as a point-decimal text, whatever sign the system writes.
std::string Pointed(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

class SetIndataTabs : public test::StateTest {};

TEST_F(SetIndataTabs, FlatsGiveTheSourcesPersonsAndASourceWithoutAFigureCountsNone) {
  // 10 flats of "2 rum och kök" by the 3H project: 10 × 1.63.
  EXPECT_EQ(Pointed(FlatPersonsText(4, 2, 10)), "16.30");
  EXPECT_EQ(Pointed(FlatPersonsText(3, 4, 3)), "7.50");  // 3 × 2.5 by FEBY
  for (int size : {0, 1, 5, 6}) EXPECT_EQ(FlatPersonsText(1, size, 12), "*") << size;
  EXPECT_EQ(FlatPersonsText(0, 7, 1), "Unknew index 7");
  EXPECT_EQ(FlatPersonsText(5, 0, 1), "Unknew source 5");
}

TEST_F(SetIndataTabs, PersonHeatOfTheHouseAndPerSquareMetreOfEachDayPart) {
  struct Case {
    std::array<std::string, kFlatSizes> persons;
    double day, night, area;
    const char *total, *house, *perDay, *perNight;
    bool ask;
  };
  const Case cases[] = {
      // 16.3 × 80 × 14 = 18256 Wh a day: 760.67 W; 18256 / 12 × 0.30 / 1000 = 0.456, × 0.70 = 1.065.
      {{"0.00", "0.00", "16.30", "0.00", "0.00", "0.00", "0.00"}, 30, 70, 1000, "16.30", "761", "0.46", "1.06", false},
      // A "*" counts nothing; 2 + 1.5 persons: 3920 Wh, 163 W; 3920 / 12 × 0.5 / 200 = 0.817.
      {{"*", "2.00", "1.50", "*", "0.00", "0.00", "*"}, 50, 50, 200, "3.50", "163", "0.82", "0.82", false},
      // Without a floor area nothing is shared per m².
      {{"0.00", "0.00", "16.30", "0.00", "0.00", "0.00", "0.00"}, 30, 70, 0, "16.30", "761", "0.00", "0.00", false},
      {{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, 30, 70, 1000, "0.00", "0", "0.00", "0.00", true},
  };
  for (const Case& c : cases) {
    const FlatPersonHeat heat = FlatPersonHeatOf(c.persons, c.day, c.night, c.area);
    SCOPED_TRACE(c.total);
    EXPECT_EQ(Pointed(heat.total), c.total);
    EXPECT_EQ(heat.houseHeat, c.house);
    EXPECT_EQ(Pointed(heat.dayPerM2), c.perDay);
    EXPECT_EQ(Pointed(heat.nightPerM2), c.perNight);
    EXPECT_EQ(heat.askForFlats, c.ask);
  }
}

TEST_F(SetIndataTabs, TheHouseValuesReachEveryRoomTypeAndBothUserDays) {
  auto& lv = Lv();
  lv.Ll_Max_rumstyper = 2;
  lv.Lv_Load.at(1, 5, 1, 1, 3) = 9;  // a room type beyond the project's stays as it was
  FlatPersonLoad load;
  load.personsPerZone = true;
  load.totalPersons = 10;
  load.daySharePct = 30;
  load.nightSharePct = 70;
  // 10 persons × 14 h / 2400 = 0.058333 per percent: 1.75 by day, 4.0833 by night.
  EXPECT_NEAR(FlatPersonsPerSharePercent(load), 0.058333, 1e-6);
  ApplyFlatPersonLoad(load);
  for (int room = 1; room <= 2; ++room)
    for (int u = 1; u <= 2; ++u)
      for (int b = 1; b <= 2; ++b) {
        EXPECT_NEAR(lv.Lv_Load.at(u, 5, 1, b, room), 1.75, 1e-5);
        EXPECT_NEAR(lv.Lv_Load.at(u, 5, 2, b, room), 4.083333, 1e-5);
        for (int a = 1; a <= 2; ++a) EXPECT_EQ(lv.Lv_SamEne.at(u, 2, a, b, room), 1.0f);
      }
  EXPECT_EQ(lv.Lv_PersonAntal, 1);
  EXPECT_FLOAT_EQ(lv.Lv_PersonVärmeValue, 80.0f);
  EXPECT_FLOAT_EQ(lv.Lv_Load.at(1, 5, 1, 1, 3), 9.0f);
  load.personsPerZone = false;
  load.dayPerM2 = 0.46;
  load.nightPerM2 = 1.06;
  ApplyFlatPersonLoad(load);
  EXPECT_EQ(lv.Lv_PersonAntal, 0);
  EXPECT_FLOAT_EQ(lv.Lv_Load.at(2, 2, 1, 2, 2), 0.46f);
  EXPECT_FLOAT_EQ(lv.Lv_Load.at(1, 2, 2, 1, 1), 1.06f);
}

TEST_F(SetIndataTabs, TheStandardUserDataSetTheIndoorTemperatureAndTheHotWater) {
  ApplyNormIndoorTemperature(false);
  EXPECT_NE(Lv().Lv_MinTillatenTemp(2, 2), 21.0f);
  ApplyNormIndoorTemperature(true);
  for (int u = 1; u <= 2; ++u)
    for (int k = 1; k <= 2; ++k) EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(u, k), 21.0f);
  // 25 kWh/m² less the metering's 20 %: 20.
  ApplyNormHotWater(true, true);
  EXPECT_FLOAT_EQ(QVV().Ene(0), 20.0f);
  // The saving alone works on what the project has, each press again: 25 × 0.8 × 0.8 = 16.
  QVV().SetEne(0, 25.0f);
  ApplyNormHotWater(false, true);
  ApplyNormHotWater(false, true);
  EXPECT_FLOAT_EQ(QVV().Ene(0), 16.0f);
  ApplyNormHotWater(false, false);
  EXPECT_FLOAT_EQ(QVV().Ene(0), 16.0f);
}

TEST_F(SetIndataTabs, AnActivitysHeatOverTheAreaPerPersonOrAsPersonsPerZone) {
  // 100-140 W is 120 W a person; over 10 m² a person: 12.00 W/m².
  ActivityHeat heat = ActivityHeatOf("100-140", 10, false, 1000, 40, 80);
  EXPECT_DOUBLE_EQ(heat.value, 12.0);
  EXPECT_EQ(Pointed(ActivityHeatText(heat)), "Personvärme i rummet blir 12.00 [W/m²]");
  // A leading minus belongs to the number: -5 W over 10 m² is -0.5.
  EXPECT_NEAR(ActivityHeatOf("-5", 10, false, 1000, 40, 80).value, -0.5, 1e-6);
  // 1000 m² × 40 % × 12 W/m² / 80 W a person: 60 persons in the zone.
  heat = ActivityHeatOf("120", 10, true, 1000, 40, 80);
  EXPECT_NEAR(heat.value, 60.0, 1e-6);
  EXPECT_EQ(Pointed(ActivityHeatText(heat)), "Personvärme i rummet blir 60.00 [antal personer per zon]");
  // No area per person, or no heat per person to count persons with: 0.
  EXPECT_EQ(ActivityHeatOf("120", 0, false, 1000, 40, 80).value, 0.0);
  EXPECT_EQ(ActivityHeatOf("120", 10, true, 1000, 40, 0).value, 0.0);
}

TEST_F(SetIndataTabs, TheButtonsFollowTheSchedulesTheSeasonsAndTheHolidays) {
  ShemaGrupp schedules;
  ActivityButtonState state;
  state.schedules = &schedules;
  state.split = {true, false};
  // One user day, split over the year: the workday's four buttons, no holiday row.
  ActivityButtons b = ActivityButtonsFor(2, state);
  EXPECT_EQ(b.shown, (std::array<bool, 8>{true, true, true, true, false, false, false, false}));
  EXPECT_FALSE(b.rowLabels);
  EXPECT_EQ(b.captions[0], "Dag");
  // The workday's summer person load on a schedule: entered by hand, its buttons go.
  schedules.ExistShema(1, 2, 1, 2) = 1;
  state.twoUserDays = true;
  state.captionSplit = {true, false};
  b = ActivityButtonsFor(2, state);
  EXPECT_EQ(b.shown, (std::array<bool, 8>{false, false, true, true, true, true, false, false}));
  EXPECT_TRUE(b.rowLabels);
  EXPECT_EQ(b.captions[0], "Dag Sommar");
  EXPECT_EQ(b.captions[5], "Natt");
  EXPECT_EQ(b.captions[7], "Natt Vinter");
  // Another room type is not scheduled.
  EXPECT_TRUE(ActivityButtonsFor(3, state).shown[0]);
  // "Natt Vinter" of the holidays writes user day 2, night, winter.
  StoreActivityHeat(7, 2, 3.5f);
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(2, 2, 2, 2, 2), 3.5f);
  StoreActivityHeat(0, 2, 1.5f);
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 2, 1, 1, 2), 1.5f);
}

TEST_F(SetIndataTabs, AWindowValueGoesToTheOpenDialogElseTheProjectAndThePendingSet) {
  // The library's texts: a range gives its mean, a comma reads as a point.
  EXPECT_FLOAT_EQ(WindowListValue("2,8-3,0"), 2.9f);
  // 0.62 with "smutsigt bostadsfönster" (12 % lost): 0.62 × 88 / 100 = 0.5456.
  EXPECT_EQ(DirtClasses()[2].lossPercent, 12);
  EXPECT_NEAR(DirtySolarFactor(0.62f, DirtClasses()[2].lossPercent), 0.5456, 1e-6);
  auto& bv = Bv();
  // No envelope dialog open: the project.
  appState().Ps_EditDialogs = 0;
  StoreSetIndataWindowValue(3, true, 2.9f);
  StoreSetIndataWindowValue(3, false, 0.5456f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(3, 2), 2.9f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(3, 1), 0.5456f);
  // Only the construction summary open: the east U-value into the project and its pending set,
  // the east solar factor left alone.
  appState().Ps_EditDialogs = 2;
  bv.Bv_Window(1, 1) = 0.7f;
  Work().Bvtt_Window(1, 1) = 0.7f;
  StoreSetIndataWindowValue(1, true, 1.3f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(1, 2), 1.3f);
  EXPECT_FLOAT_EQ(Work().Bvtt_Window(1, 2), 1.3f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(1, 1), 0.7f);
  EXPECT_FLOAT_EQ(Work().Bvtt_Window(1, 1), 0.7f);
  // The window dialog open: only its boxes of that facade change, and the common box for south.
  MapForms forms;
  ScopedForms scoped(forms);
  MapFormAccess& window = forms.Open("Kon_win");
  for (const char* box : {"v0", "vs0", "vo0", "vv0", "vn0"})
    for (int i = 0; i <= 3; ++i) window.Add(box, "TextBox", i);
  appState().Ps_EditDialogs = 3;
  bv.Bv_Window(0, 2) = 1.0f;
  StoreSetIndataWindowValue(3, true, 1.3f);
  StoreSetIndataWindowValue(0, false, 0.5f);
  EXPECT_EQ(window.At(ControlId("vn0", 2)).text, "1.3");
  EXPECT_EQ(window.At(ControlId("vn0", 1)).text, "");
  EXPECT_EQ(window.At(ControlId("vs0", 2)).text, "");
  EXPECT_EQ(window.At(ControlId("vs0", 1)).text, "0.5");
  EXPECT_EQ(window.At(ControlId("v0", 1)).text, "0.5");
  EXPECT_FLOAT_EQ(bv.Bv_Window(3, 2), 2.9f);
  // The roof windows: the roof dialog's boxes while it is open, else the project and the copy.
  appState().Ps_EditDialogs = 0;
  StoreSetIndataWindowValue(4, true, 1.1f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof[6], 1.1f);
  EXPECT_FLOAT_EQ(Work().Bvtt_Roof[6], 1.1f);
  MapFormAccess& roof = forms.Open("Kon_roof");
  for (int i = 0; i <= 6; ++i) roof.Add("rvarde", "TextBox", i);
  Bl_RoofDialogOpen() = true;
  StoreSetIndataWindowValue(4, false, 0.4f);
  Bl_RoofDialogOpen() = false;
  EXPECT_EQ(roof.At(ControlId("rvarde", 5)).text, "0.4");
  EXPECT_NE(bv.Bv_Roof[5], 0.4f);
}

}  // namespace
}  // namespace qn7
