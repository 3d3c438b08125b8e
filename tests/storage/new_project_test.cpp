// New projects: the start values of each building type, user day 2 as a copy of day 1, and a
// new project that fails leaving the open one as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/new_project.h"
#include "storage/project_defaults.h"
#include "storage/user_day_copy.h"
#include "support/error_number.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// A data folder whose climate folder holds the files of site 37405 only (or none).
class NewProjects : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    fs::create_directories(folder_.path() / "Climate");
    popt().Adress().reset(folder_.path().string());
    popt().Language().DefinedLanguage = "English";
  }
  void ShipSite37405() {
    for (const auto& e : fs::directory_iterator(fs::path(QN7_BUILD_DATA_DIR) / "Climate"))
      if (e.path().filename().string().starts_with("37405"))
        fs::copy(e.path(), folder_.path() / "Climate" / e.path().filename());
  }
  bool New(Integer templateType) {
    FormAccess* window = nullptr;
    return NewProject(window, templateType);
  }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

struct TypeCase {
  Integer templateType;
  Integer systemval;
  Single maxTemp, setTemp, coolingDimTemp, windowSouth;
  Single loadKind1Season2;  // Lv_Load(U, 1, 2, 1, I)
  Integer differentInYear1[2];  // user days 1 and 2
  Single hygDay, hygNight;
  Single hotWaterEne1;
  Single windowTempHigh;
  double hotWaterPower;  // W/m2, sized from the use by hand
};

// Values of the four building types; 4 and -1 are the general project. The office, the
// dwelling and the school are the type buildings: fans of 1.5, 0.6 and 1.8 kW/(m3/s), hot
// water 2, 25 and 3 kWh/m2 a year (5/12 of it by day). The hot-water power is the mean of the
// day's busiest hour: a fifth of the day's use in premises, an eighth in a dwelling, whose
// regulation category the general project has too: 5000 / 365 / 8 = 1.712 W/m2; the office
// 2000 / 365 / 5 = 1.096, the flats 25000 / 365 / 8 = 8.562, the school 3000 / 365 / 5 = 1.644.
const TypeCase kTypes[] = {
    // general: cooling dimensioned at its upper limit 22; fans 2.5 / 2 for system 2
    {0, 2, 22, 20, 22, 40.3f, 3, {0, 0}, 1.25f, 1.25f, 5.0f * 5 / 12, 23, 1.712},
    {4, 2, 22, 20, 22, 40.3f, 3, {0, 0}, 1.25f, 1.25f, 5.0f * 5 / 12, 23, 1.712},
    {-1, 2, 22, 20, 22, 40.3f, 3, {0, 0}, 1.25f, 1.25f, 5.0f * 5 / 12, 23, 1.712},
    // office: fixed 23; lights at 0.5 W/m2 at night and on holidays
    {1, 3, 25, 23, 23, 40.3f, 0.5f, {0, 0}, 0.75f, 0.75f, 2.0f * 5 / 12, 23, 1.096},
    // dwelling: the smaller of 99 and 99; exhaust system 4: no day fan, the whole at night; its
    // set point its lowest allowed 21, not below it
    {2, 4, 99, 21, 99, 20, 0.9f, {0, 0}, 0, 0.6f, 25.0f * 5 / 12, 28, 8.562},
    // school: no upper limit (999), its day-part-1 limit also dimensions the cooling; its
    // working days' lights differ between summer and winter, its holidays' do not
    {3, 1, 999, 21, 999, 40.3f, 0.2f, {-1, 0}, 0.9f, 0.9f, 3.0f * 5 / 12, 23, 1.644},
};

TEST_F(NewProjects, EachBuildingTypeStartsWithItsValuesOnBothUserDays) {
  ShipSite37405();
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.templateType);
    ASSERT_TRUE(New(c.templateType));
    EXPECT_EQ(runTables().USERDAY_I, 2);
    EXPECT_EQ(MyClimate().SiteNr, 37405);
    EXPECT_FLOAT_EQ(Bv().Bv_Window.at(0, 0), c.windowSouth);
    EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 600);
    EXPECT_FLOAT_EQ(QVV().Ene(1), c.hotWaterEne1);
    for (int p = 0; p <= 2; ++p) EXPECT_NEAR(QVV().Eff(p), c.hotWaterPower, 0.001) << p;
    EXPECT_FLOAT_EQ(Bv().Fönsteröppningar.TempHigh, c.windowTempHigh);
    EXPECT_EQ(appState().Pv_SavedChangeTime, 999999999999.0);
    for (int u = 1; u <= 2; ++u) {
      SCOPED_TRACE(u);
      EXPECT_EQ(Bv().Bv_Systemval.at(u), c.systemval);
      EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(u, 2), c.maxTemp);
      EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(u, 1), c.setTemp);
      EXPECT_FLOAT_EQ(Lv().Lv_CoolSetTemp.at(u, 2), c.setTemp);
      EXPECT_FLOAT_EQ(Bv().Bv_CoolingDimTemp.at(u), c.coolingDimTemp);
      EXPECT_FLOAT_EQ(Lv().Lv_Load.at(u, 1, 2, 1, 1), c.loadKind1Season2);
      EXPECT_EQ(Lv().LI_Different_in_Year.at(u, 1, 1), c.differentInYear1[u - 1]);
      EXPECT_FLOAT_EQ(Bv().Bv_Sfp_HygDay.at(u), c.hygDay);
      EXPECT_FLOAT_EQ(Bv().Bv_SFP_HygNight.at(u), c.hygNight);
      // the program's defaults replace the procedures' 0.5 and -99
      EXPECT_FLOAT_EQ(Bv().Bv_InAirProtected.at(u), -50);
      EXPECT_FLOAT_EQ(Bv().Bv_HeatingPart_In.at(u), 0);
    }
  }
}

TEST_F(NewProjects, ANewProjectIsOfThisProgramsFormatAndUnedited) {
  ShipSite37405();
  // The project read before was an older file.
  storageState().Pv_FileVersion = 200105;
  Pv().Pv_ChangeTime = 260101120000.0;
  ASSERT_TRUE(New(1));
  EXPECT_EQ(storageState().Pv_FileVersion, 201705);
  EXPECT_EQ(Pv().Pv_ChangeTime, 999999999999.0);
}

TEST_F(NewProjects, EconomyInputsStartFromTheirDefaultsAndTheReferenceFromNothing) {
  ShipSite37405();
  popt().Language().SetStrings(723, "Egna kommentarer");
  // What the project before had.
  Bv().KalkylInst.Kalkylränta = 12.0f;
  Bv().RefKalkyl.Underhåll = 500.0f;
  Bv().RefKalkyl.Investering = 9000.0f;
  Bv().RefKalkyl.värmemängd = 33.0f;
  ASSERT_TRUE(New(1));
  const KalkylInstRecord& k = Bv().KalkylInst;
  const RefKalkylRecord& r = Bv().RefKalkyl;
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(k.EnergyCost.at(i), 0.5f);
    EXPECT_EQ(r.pris.at(i), 0.5f);
  }
  EXPECT_EQ(k.Kalkylränta, 5.0f);
  EXPECT_EQ(k.Kalkylperiod, 5.0f);
  EXPECT_EQ(r.Ränta, 5.0f);
  EXPECT_EQ(r.Period, 5.0f);
  EXPECT_EQ(k.Text, "Egna kommentarer");
  EXPECT_EQ(r.Text, "Egna kommentarer");
  EXPECT_EQ(r.värmemängd, 0.0f);
  EXPECT_EQ(r.Underhåll, 0.0f);
  EXPECT_EQ(r.Investering, 0.0f);
}

TEST_F(NewProjects, OfficeAndSchoolKeepTheLastTimeZoneOfTheCoRunTable) {
  ShipSite37405();
  const std::pair<Integer, Single> cases[] = {{0, 0}, {1, 8}, {2, 0}, {3, 8}};
  for (const auto& [templateType, kept] : cases) {
    SCOPED_TRACE(templateType);
    Bv().Bv_BatchFiler.at(7, 0).Time = 8;
    Bv().Bv_BatchFiler.at(6, 0).Time = 8;
    ASSERT_TRUE(New(templateType));
    EXPECT_FLOAT_EQ(Bv().Bv_BatchFiler.at(7, 0).Time, kept);
    EXPECT_FLOAT_EQ(Bv().Bv_BatchFiler.at(6, 0).Time, 0);
    EXPECT_FLOAT_EQ(Bv().Bv_BatchFiler.at(1, 0).Time, 5);
    EXPECT_FLOAT_EQ(Bv().Bv_BatchFiler.at(0, 10).Area, 100);
  }
}

TEST_F(NewProjects, DefaultsGoToUserDayOneAlsoWhenDayTwoWasCurrent) {
  ShipSite37405();
  ASSERT_TRUE(New(0));
  // The old project's day 1 differs; day 2 is current when the office project is asked for.
  Lv().Lv_BörTemp.at(1, 1) = 5;
  Bv().Bv_Systemval.at(1) = 9;
  runTables().USERDAY_I = 2;
  ASSERT_TRUE(New(1));
  for (int u = 1; u <= 2; ++u) {
    EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(u, 1), 23);
    EXPECT_EQ(Bv().Bv_Systemval.at(u), 3);
  }
}

// A new project of every building type keeps its indoor temperatures in the order the climate
// system's dialog stores only: the lowest allowed not above the set point, the set point not above
// the highest allowed (a dwelling: 21, 21, 99; a school's 999 is no highest at all).
TEST_F(NewProjects, EveryBuildingTypeKeepsItsIndoorTemperaturesInOrder) {
  ShipSite37405();
  for (Integer type = 0; type <= 3; ++type) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(New(type));
    const LvInput& lv = Lv();
    for (int p = 1; p <= 2; ++p) {
      EXPECT_LE(lv.Lv_MinTillatenTemp.at(1, p), lv.Lv_BörTemp.at(1, p)) << p;
      EXPECT_LE(lv.Lv_BörTemp.at(1, p), lv.Lv_MaxTillatenTemp.at(1, p)) << p;
      EXPECT_EQ(lv.Lv_CoolSetTemp.at(1, p), lv.Lv_BörTemp.at(1, p)) << p;
    }
  }
}

TEST_F(NewProjects, CalledDirectlyWithDayTwoCurrentTheGeneralProjectMovesToDayOne) {
  ShipSite37405();
  FormAccess* window = nullptr;
  runTables().USERDAY_I = 2;
  ASSERT_TRUE(NewProjectDefaultsFor(BuildingType::Office, window));
  EXPECT_EQ(runTables().USERDAY_I, 2);
  EXPECT_EQ(Bv().Bv_Systemval.at(2), 3);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 0);
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 1), 0);

  ASSERT_TRUE(NewProjectDefaultsFor(BuildingType::General, window));
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(2, 1), 20);  // before the room types: day 2
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 0);
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 100), 3);   // room types: both days
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(2, 1, 1, 1, 100), 3);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 2);                   // after them: day 1
  EXPECT_EQ(Bv().Bv_Systemval.at(2), 3);
}

TEST_F(NewProjects, ProgramWidePartsAreSetAndNamedBarsKeepTheirNames) {
  ShipSite37405();
  ResultBars().SetStaplename(3, "Mine");
  popt().Partdesk(1) = 0;
  storageState().Ps_LastStapleCol = 2;
  ASSERT_TRUE(New(0));
  EXPECT_EQ(storageState().Ps_LastStapleCol, -1);  // the panel asks again for the new project
  EXPECT_EQ(CStr(ResultBars().GetStaplename(3)), "Mine");
  EXPECT_EQ(CStr(ResultBars().GetStaplename(7)), "Simulering 7");
  EXPECT_EQ(popt().Partdesk(0), -1);
  EXPECT_EQ(popt().Partdesk(1), 0);
  EXPECT_FLOAT_EQ(Pv().Pv_MonthCutOffs.at(2, 8), 100);
  EXPECT_FLOAT_EQ(projectInput().Kv_ClimateDataSettings.at(5), 99.6f);
  const std::string notes = Ps().Ps_NotesTempFile;
  EXPECT_NE(notes.find("QN7_Notes_Temp"), std::string::npos);
  EXPECT_EQ(notes.substr(notes.size() - 4), ".rtf");
}

TEST_F(NewProjects, TheClimateFileChosenInPlaceOfAMissingSiteIsTheOneLoaded) {
  const fs::path data = fs::path(QN7_BUILD_DATA_DIR) / "Climate";
  const fs::path chosen = folder_.path() / "Climate" / "37406 Provort.clm";
  fs::copy(data / "37405 Göteborg.clm", chosen);
  fs::copy(data / "37405 Göteborg.sta", folder_.path() / "Climate" / "37406 Provort.sta");
  dialogs_.QueueOpen(chosen);

  ASSERT_TRUE(New(1));

  EXPECT_EQ(MyClimate().SiteNr, 37406);
  EXPECT_EQ(ClimateToBeLoad().FileName, "37406 Provort.clm");
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37406);
  EXPECT_FLOAT_EQ(Bv().Bv_CoolingDimTemp.at(1), 23);
}

TEST_F(NewProjects, AClimateThatCannotBeLoadedLeavesTheOpenProjectWhole) {
  ShipSite37405();
  ASSERT_TRUE(New(0));
  Bv().Bv_Totalyta = 1234;
  Lv().Lv_BörTemp.at(1, 1) = 19;
  ResultBars().SetStaplename(5, "");
  runTables().USERDAY_I = 1;
  for (const auto& e : fs::directory_iterator(folder_.path() / "Climate")) fs::remove(e.path());
  popt().Language().DefinedLanguage = "eesti";  // site 337418, not there either
  EXPECT_EQ(NewProjectSiteNr(), 337418);
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);

  EXPECT_FALSE(New(2));

  ASSERT_FALSE(boxes_.Prompts().empty());
  EXPECT_EQ(boxes_.Prompts().back(), popt().Language().Strings(1472));
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 1234);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(1, 1), 19);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 2);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37405);
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_EQ(CStr(ResultBars().GetStaplename(5)), "");
}

using UserDayCopy = test::StateTest;

TEST_F(UserDayCopy, CopiesDayOneIncludingLoadKindsBelowOneAndSetsTheDayParts) {
  LvInput& lv = Lv();
  lv.Ll_Max_rumstyper = 2.4f;  // rounds to 2 room types
  lv.Lv_Load.at(1, -1, 2, 2, 2) = 7;
  lv.Lv_Load.at(1, 3, 1, 1, 3) = 9;  // room type 3 is beyond the count
  lv.Lv_MinTillatenTemp.at(1, 2) = 18;
  Bv().Bv_Details(1, 6, 6) = 4;
  Bv().Bv_FlowExcData.at(1, 12) = "0,5";
  Bv().Bv_DiffrentInAirTemp.at(1, 1) = true;  // user day second: not copied here
  CopyUserDay1To2();
  EXPECT_EQ(runTables().USERDAY_I, 2);
  EXPECT_FLOAT_EQ(lv.Lv_Load.at(2, -1, 2, 2, 2), 7);
  EXPECT_FLOAT_EQ(lv.Lv_Load.at(2, 3, 1, 1, 3), 0);
  EXPECT_FLOAT_EQ(lv.Lv_MinTillatenTemp.at(2, 2), 18);
  EXPECT_FLOAT_EQ(Bv().Bv_Details(2, 6, 6), 4);
  EXPECT_EQ(Bv().Bv_FlowExcData.at(2, 12), "0,5");
  EXPECT_FALSE(Bv().Bv_DiffrentInAirTemp.at(1, 2));
  EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek.at(0), 0);
  EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek.at(1), 5);
  EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek.at(2), 2);
  EXPECT_FLOAT_EQ(Bv().Bv_FreeSolarHeat, 99);

  lv.Ll_Max_rumstyper = 101;
  EXPECT_EQ(test::ErrorNumberOf([] { CopyUserDay1To2(); }), 9);
}

TEST_F(UserDayCopy, TheReadersCopyTakesItsOwnSetAndSeparateSchedules) {
  LvInput& lv = Lv();
  lv.Ll_Max_rumstyper = 1;
  lv.Lv_MinTillatenTemp.at(1, 1) = 18;  // the new-project copy's only
  lv.Lv_Load.at(1, -1, 1, 1, 1) = 7;    // kinds below 1 too
  lv.Lv_Load.at(1, 2, 2, 1, 1) = 6;
  Pv().Pv_BrytPunkt.at(1) = 3;          // the reader's copy's only
  Bv().Bv_DiffrentInAirTemp.at(1, 1) = true;
  Bv().Bv_VerkningsgradVariabel(1, 1, 4) = 0.7f;
  Bl().Bl_DetaljFan.at(1).text = "Fläkt";
  ShemaGrupp& gs = popt().GS();
  gs.LShema(1, 2, 1, 1)->Namn = "Kontor";
  Single counter = 0;

  CopyUserDay1ToDay(2, counter);

  EXPECT_FLOAT_EQ(counter, 13);
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_FLOAT_EQ(lv.Lv_MinTillatenTemp.at(2, 1), 0);
  EXPECT_FLOAT_EQ(lv.Lv_Load.at(2, -1, 1, 1, 1), 0);
  EXPECT_FLOAT_EQ(lv.Lv_Load.at(2, 2, 2, 1, 1), 6);
  EXPECT_EQ(Pv().Pv_BrytPunkt.at(2), 3);
  EXPECT_TRUE(Bv().Bv_DiffrentInAirTemp.at(1, 2));
  EXPECT_FLOAT_EQ(Bv().Bv_VerkningsgradVariabel(2, 1, 4), 0.7f);
  EXPECT_EQ(Bl().Bl_DetaljFan.at(2).text, "Fläkt");
  ASSERT_GT(gs.ExistShema(2, 2, 1, 1), 0);
  Shema* own = gs.LShema(2, 2, 1, 1);
  EXPECT_EQ(own->Namn, "Kontor");
  own->Namn = "Helg";
  EXPECT_EQ(gs.LShema(1, 2, 1, 1)->Namn, "Kontor");
}

}  // namespace
}  // namespace qn7
