// The day-schedule editor's opening modes, its Cancel and its OK (order check, midnight points,
// hand-back into the opened slot), the point table with its typed cells, and the point commands.
#include "dialogs/loads/schedules/schedule_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "dialogs/loads/schedules/schedule_editor_fixture.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

class ScheduleOpeningTest : public test::ScheduleEditorTest {};

TEST_F(ScheduleOpeningTest, AnEmptySlotGetsTheDefaultFromTheLoadsDialogsBoxes) {
  struct Case {
    const char* id;
    std::array<std::string, 4> boxes;  // of the mode's load kind
    Single levels[4];
  };
  // The first box holds 08:00 to 18:00, the second the rest; equal boxes and the fourth kind
  // give 0, 1.5, 0, 0.
  const Case cases[] = {
      {"0", {"10", "2", "", ""}, {2, 10, 2, 0}},
      {"0", {"4", "4", "", ""}, {0, 1.5f, 0, 0}},
      {"1", {"1", "1", "8", "4"}, {4, 8, 4, 0}},  // winter: boxes 2 and 3
      {"2", {"7,5", "1", "", ""}, {1, 7.5f, 1, 0}},
      {"5", {"0", "0", "9", "3"}, {3, 9, 3, 0}},
      {"6", {"10", "2", "", ""}, {0, 1.5f, 0, 0}},
  };
  AddTemplate("Kontor");
  for (const Case& c : cases) {
    const int kind = c.id[0] == '6' ? 0 : (c.id[0] - '0') / 2;
    opening.ValueBoxes = {};
    opening.ValueBoxes[kind] = c.boxes;
    OpenMode(c.id, 3);
    EXPECT_EQ(editor.NewShema, -1) << c.id;
    const Shema& s = editor.Edit();
    EXPECT_EQ(s.Namn, "3") << c.id;
    EXPECT_EQ(s.MaxEVärdeAuto, 1);
    EXPECT_FALSE(s.Vag);
    ExpectPoints(s, {{0, c.levels[0]}, {480, c.levels[1]}, {1080, c.levels[2]}, {1440, c.levels[3]}});
  }
}

TEST_F(ScheduleOpeningTest, ModesAddressTheirSlotsAndCaptions) {
  struct Case {
    const char* id;
    Integer type, part;
    const char* caption;
  };
  const Case cases[] = {
      {"0", 1, 1, "Belysningsschema"}, {"1", 1, 2, "Belysningsschema"}, {"2", 2, 1, "Personschema"},
      {"3", 2, 2, "Personschema"},     {"4", 3, 1, "Maskinschema"},     {"5", 3, 2, "Maskinschema"},
      {"6", -1, 1, "Schema, del 1"},   {"7", -1, 2, "Schema, del 2"},
  };
  opening.DaySuffix = true;
  opening.Weekdays = false;
  for (const Case& c : cases) {
    const ScheduleEditorView view = OpenMode(c.id, 4);
    EXPECT_EQ(editor.TypNr, c.type) << c.id;
    EXPECT_EQ(editor.DelNr, c.part) << c.id;
    EXPECT_EQ(editor.RumNr, 4);
    EXPECT_EQ(view.Caption, std::string(c.caption) + " Helgdagar");
    EXPECT_EQ(view.Frrum, "4");
    EXPECT_EQ(editor.ReturnTo(), ScheduleEditorReturn::LoadsDialog);
  }
  opening.DaySuffix = false;
  EXPECT_EQ(OpenMode("0").Caption, "Belysningsschema");
  EXPECT_EQ(OpenMode("0").Beskrivning, "Belysning under sommaren eller hela året");
  opening.vbel[1] = true;
  EXPECT_EQ(OpenMode("2").Beskrivning, "Personer under sommaren");
  EXPECT_FALSE(OpenMode("6").Beskrivning.has_value());
}

TEST_F(ScheduleOpeningTest, PersonsAsACountChangeOnlyTheFirstEditorsLevelCaption) {
  opening.PersonsAsCount = true;
  EXPECT_EQ(OpenMode("2").caple0, "Personer");
  EXPECT_EQ(OpenMode("3").caple0, "Effekt [W/m²]");
  PowerScheEditor second(ScheduleEditorRole::PowerSche_2);
  opening.ID = "2";
  opening.ProjectShemas = &group;
  EXPECT_EQ(second.Open(opening).caple0, "Effekt [W/m²]");
}

TEST_F(ScheduleOpeningTest, AStoredScheduleIsEditedAsACopyAndCancelKeepsIt) {
  auto stored = std::make_shared<Shema>();
  SetPoints(*stored, {{0, 1}, {420, 6}, {1440, 1}});
  stored->Namn = "Skola";
  group.SetLShema(1, 3, 1, 2, stored);
  opening.ScheNr = 7;
  const ScheduleEditorView view = OpenMode("4", 2);
  EXPECT_EQ(editor.NewShema, 0);
  EXPECT_EQ(view.Nrl, "7");
  EXPECT_NE(editor.EditShema, stored);
  editor.Edit().Mat(1, 1) = 9;
  editor.Add_l_Click();
  EXPECT_EQ(editor.Cancel(), ScheduleEditorReturn::LoadsDialog);
  ExpectPoints(*group.LShema(1, 3, 1, 2), {{0, 1}, {420, 6}, {1440, 1}});
  EXPECT_FALSE(appState().Pl_InputChanged);
}

TEST_F(ScheduleOpeningTest, AnEmptyArchiveNamesTheNewScheduleInTheProgramsLanguage) {
  // The name is the language file's, whatever the menu-language number 0 or 1: a Swedish window
  // never gets the English name.
  struct Case {
    const char* file;
    Integer menuLanguage;
    const char* name;
  };
  ScheduleEditorView view;
  for (const Case& c : {Case{"svenska", 0, "Nytt namn på nytt schema"}, Case{"svenska", 1, "Nytt namn på nytt schema"},
                        Case{"english", 0, "New name for new schedule"}, Case{"english", 1, "New name for new schedule"}}) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.menuLanguage));
    ASSERT_EQ(test::LoadSourceTreeLanguage(c.file), 2);
    popt().MenyLanguageNr = c.menuLanguage;
    view = OpenMode("0");
    EXPECT_EQ(editor.Edit().Namn, c.name);
    EXPECT_FALSE(view.TemplateMenus);
  }
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  popt().MenyLanguageNr = 2;
  OpenMode("0");
  EXPECT_EQ(editor.Edit().Namn, "3");
  AddTemplate("Dag");
  AddTemplate("Natt");
  OpenMode("0");
  view = OpenMode("0");
  EXPECT_EQ(view.Effekttyp, (std::vector<std::string>{"Dag", "Natt"}));
  EXPECT_TRUE(view.TemplateMenus);
  EXPECT_EQ(editor.OrgNamn, "3");
  EXPECT_EQ(editor.GroupListPos, 0);
}

TEST_F(ScheduleOpeningTest, TheFanModeTakesItsLevelsFromTheFlows) {
  struct Case {
    Integer system, listIndex;
    Single halv, hel;
  };
  opening.Fan.MaxFlowExc = 50;
  opening.Fan.invalueMinFlow = 20;
  opening.Fan.MinFlowExc = 10;
  opening.Fan.invalueHygDay_0 = 1.5f;
  opening.Fan.HygDayExc_0 = 0.35f;
  opening.Fan.HygNightExc_0 = 0.25f;
  const Case cases[] = {
      {3, 9, 10, 1.5f},  // 50 x 20 / 100; full speed the hygienic day flow box
      {3, 1, 10, 1.5f},  // the minimum box itself
      {1, 9, 5, 50},     // 10 x 50 / 100
      {2, 1, 10, 50},
  };
  for (const Case& c : cases) {
    opening.VentSystemChoice = c.system;
    opening.Fan.SelSortMinFlow_ListIndex = c.listIndex;
    const ScheduleEditorView view = OpenMode("9");
    const Shema& s = editor.Edit();
    EXPECT_FLOAT_EQ(s.VagHalv, c.halv) << c.system << "/" << c.listIndex;
    EXPECT_FLOAT_EQ(s.VagHel, c.hel) << c.system << "/" << c.listIndex;
    EXPECT_FLOAT_EQ(s.VagHygDag, 0.35f);
    EXPECT_FLOAT_EQ(s.VagHygNatt, 0.25f);
    EXPECT_TRUE(s.Vag);
    EXPECT_FLOAT_EQ(s.UppEVärde, 1.0f);
    EXPECT_EQ(s.MaxEVärdeAuto, 0);
    ExpectPoints(s, {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    EXPECT_EQ(view.Caption, "Fläktschema");
    EXPECT_FALSE(view.ScaleMenu);
    EXPECT_TRUE(view.FanColumns);
    EXPECT_EQ(view.caple3, "Hygienflöde");
    EXPECT_EQ(editor.ReturnTo(), ScheduleEditorReturn::VentilationDialog);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(ScheduleOpeningTest, NoFullSpeedFlowWarnsAndOpensAnyway) {
  const ScheduleEditorView view = OpenMode("9");
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"#erreo"}));
  EXPECT_EQ(view.Label12, "0");
  EXPECT_EQ(editor.TypNr, 0);
}

TEST_F(ScheduleOpeningTest, TheSecondEditorOpensOnTheViewersValues) {
  PowerScheEditor second(ScheduleEditorRole::PowerSche_2);
  opening.ID = "9";
  opening.ProjectShemas = &group;
  opening.Show_Ok = false;
  opening.Fan = {1, 50, 20, 10, 1, 1, 1, 0};
  opening.VentSystemChoice = 1;
  const ScheduleEditorView view = second.Open(opening);
  EXPECT_FALSE(view.OkVisible);
  EXPECT_FLOAT_EQ(second.Edit().VagHalv, 10);
  EXPECT_FLOAT_EQ(second.Edit().VagHel, 50);
  EXPECT_EQ(second.Cancel(), ScheduleEditorReturn::None);
  // No mode 10: only the common set-up.
  opening.ID = "10";
  EXPECT_TRUE(second.Open(opening).Caption.empty());
  EXPECT_EQ(second.TypNr, 0);
}

TEST_F(ScheduleOpeningTest, TheOpenersControlsGiveTheOpening) {
  MapFormAccess vCav("V_CAV");
  vCav.Add("SelSortMinFlow", "ComboBox").listIndex = 9;
  vCav.Add("MaxFlowExc", "TextBox").text = "2,5";
  vCav.Add("invalueMinFlow", "TextBox").text = "40";
  vCav.Add("MinFlowExc", "TextBox").text = "";
  vCav.Add("invalueHygDay", "TextBox", 0).text = "0.7";
  vCav.Add("HygDayExc", "TextBox", 0).text = "0,35 l/s";
  vCav.Add("HygNightExc", "TextBox", 0).text = "x";
  vCav.Add("TwoFS", "CheckBox").value = 1;
  const ScheduleFanInputs f = ReadVCavFanInputs(vCav);
  EXPECT_EQ(f.SelSortMinFlow_ListIndex, 9);
  EXPECT_FLOAT_EQ(f.MaxFlowExc, 2.5f);
  EXPECT_FLOAT_EQ(f.invalueMinFlow, 40);
  EXPECT_FLOAT_EQ(f.MinFlowExc, 0);
  EXPECT_FLOAT_EQ(f.invalueHygDay_0, 0.7f);
  EXPECT_FLOAT_EQ(f.HygDayExc_0, 0.35f);
  EXPECT_FLOAT_EQ(f.HygNightExc_0, 0);
  EXPECT_FLOAT_EQ(f.TwoFS, 1);

  MapFormAccess user("User");
  user.Add("TWOZONE", "CheckBox").value = 1;
  user.Add("Rumstypsnr", "TextBox").text = "5";
  const char* arrays[3] = {"bvarde", "pvarde", "mvarde"};
  for (int k = 0; k < 3; ++k) {
    user.Add("vbel", "CheckBox", k).value = k == 2 ? 1 : 0;
    for (int i = 0; i < 4; ++i) user.Add(arrays[k], "TextBox", i).text = std::to_string(10 * k + i);
  }
  ScheduleEditorOpening o;
  ReadUserOpening(user, 2, o);
  EXPECT_TRUE(o.DaySuffix);
  EXPECT_FALSE(o.Weekdays);
  EXPECT_EQ(o.Rumstypsnr, 5);
  EXPECT_EQ(o.vbel, (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(o.ValueBoxes[1][3], "13");
  EXPECT_EQ(o.ValueBoxes[2][0], "20");
}

class ScheduleHeatUnitTest : public test::ScheduleEditorTest {
 protected:
  void SetUp() override {
    ScheduleEditorTest::SetUp();
    unit.Name = "Panna";
    opening.PrimHeatUnit = &unit;
    opening.Supply = &supply;
    AddTemplate("Dag");
  }
  PrimärEnergiUnits unit;
  Primärenergi supply;
};

TEST_F(ScheduleHeatUnitTest, AnExistingPatternIsEditedAsACopy) {
  supply.SetNew_DayTimeControlPattern(2, "Panna");
  SetPoints(supply.DayTimeControlPattern(2), {{0, 1}, {360, 0}, {1440, 1}});
  unit.DayTimeControlPatternNr = 2;
  const ScheduleEditorView view = OpenMode("10");
  EXPECT_EQ(view.Caption, "Schema för värmeenhet Panna");
  EXPECT_EQ(view.Beskrivning, "Tidstyrning för värmesystem");
  EXPECT_EQ(editor.RumNr, 2);
  // Not reset to the standard 08:00 to 18:00.
  ExpectPoints(editor.Edit(), {{0, 1}, {360, 0}, {1440, 1}});
  editor.Sub_l_Click();
  EXPECT_EQ(editor.Cancel(), ScheduleEditorReturn::None);
  ExpectPoints(supply.DayTimeControlPattern(2), {{0, 1}, {360, 0}, {1440, 1}});

  OpenMode("10");
  editor.Edit().Mat(1, 0) = 420;
  EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::Stored);
  ExpectPoints(supply.DayTimeControlPattern(2), {{0, 1}, {420, 0}, {1440, 1}});
  EXPECT_EQ(group.ExistShema(1, 0, 1, 1), 0);
  EXPECT_EQ(editor.ReturnTo(), ScheduleEditorReturn::None);
}

TEST_F(ScheduleHeatUnitTest, AUnitWithoutAPatternGetsAStandardOne) {
  OpenMode("10");
  EXPECT_EQ(unit.DayTimeControlPatternNr, 1);
  EXPECT_EQ(supply.DayTimeControlPattern_NrOf, 1);
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
}

class ScheduleOkTest : public test::ScheduleEditorTest {
 protected:
  void SetUp() override {
    ScheduleEditorTest::SetUp();
    AddTemplate("Dag");
    opening.ValueBoxes[1] = {"10", "2", "", ""};
  }
};

TEST_F(ScheduleOkTest, StoresIntoTheOpenedSlotWithItsAverages) {
  OpenMode("2", 4);
  runTables().USERDAY_I = 2;  // the user day of the opening decides the slot
  EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::Stored);
  ASSERT_NE(group.ExistShema(1, 2, 1, 4), 0);
  EXPECT_EQ(group.ExistShema(2, 2, 1, 4), 0);
  const Shema& s = *group.LShema(1, 2, 1, 4);
  // 2 before 08:00 and after 18:00, 10 in between: the day part averages 10, the night part
  // (480 + 360 minutes at 2) 2.
  EXPECT_FLOAT_EQ(s.Avg(1), 10);
  EXPECT_FLOAT_EQ(s.Avg(2), 2);
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_TRUE(appState().Ps_InputTouched);
}

TEST_F(ScheduleOkTest, AnswerYesPutsTheTimesInOrderKeepingTheirLevels) {
  OpenMode("2", 4);
  SetPoints(editor.Edit(), {{0, 0}, {480, 1}, {300, 2}, {600, 3}, {1440, 0}});
  boxes.QueueAnswer(vbYes);
  EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::Stored);
  EXPECT_EQ(boxes.Records().at(0).title, "Fel ordningsföljd");
  EXPECT_EQ(boxes.Records().at(0).prompt, "Fel i ordningsföljd på tider! Vill du ändra tider automatiskt?");
  // Sorted, not 0, 480, 481, 482.
  ExpectPoints(*group.LShema(1, 2, 1, 4), {{0, 0}, {300, 2}, {480, 1}, {600, 3}, {1440, 0}});
}

TEST_F(ScheduleOkTest, AnswerNoKeepsTheWindowOpenAndStoresNothing) {
  OpenMode("2", 4);
  SetPoints(editor.Edit(), {{0, 0}, {480, -1}, {300, 2}, {600, 3}, {1440, 0}});
  boxes.QueueAnswer(vbNo);
  EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::StayOpen);
  // The clamp of the first point stays; the times are as typed.
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 0}, {300, 2}, {600, 3}, {1440, 0}});
  EXPECT_EQ(group.ExistShema(1, 2, 1, 4), 0);
  EXPECT_FALSE(appState().Pl_InputChanged);
}

TEST_F(ScheduleOkTest, SwitchPointsAtMidnightAreDropped) {
  OpenMode("0", 4);
  // Both trailing midnight points go, the first staying as the end.
  SetPoints(editor.Edit(), {{0, 0}, {480, 5}, {1440, 7}, {1440, 8}, {1440, 0}});
  EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::Stored);
  const Shema& s = *group.LShema(1, 1, 1, 4);
  ExpectPoints(s, {{0, 0}, {480, 5}, {1440, 7}});
  // Night: 480 minutes at 0 and 360 at 5 over 840 = 2.142857.
  EXPECT_NEAR(s.Avg(2), 1800.0 / 840.0, 1e-5);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// A time typed past the day ("25:00" is 1500 minutes) or before it is refused with the time's range
// and "nothing changed": clamped to midnight and dropped, the office's lighting from 08 to 18 went
// without a word.
TEST_F(ScheduleOkTest, ATimeOutsideTheDayIsRefusedAndNothingIsStored) {
  popt().Language().SetStrings(2226, "<2226>");
  popt().Language().SetStrings(9377, "<9377>");
  popt().Language().SetStrings(8703, "<8703 %1>");
  popt().Language().SetStrings(8704, "<8704>");
  const struct {
    const char* typed;
    Single time;
  } cases[] = {{"25:00", 1500.0f}, {"24:01", 1441.0f}, {"-1", -60.0f},
               // No clock shows 60 minutes or more, nor fewer than none: 8 h + 60 min is 09:00.
               {"8:60", 540.0f}, {"7:75", 495.0f}, {"8:-5", 475.0f},
               // No time at all read as midnight, and the lighting ran from 00:00.
               {"abc", 0.0f}, {"", 0.0f}, {"  ", 0.0f}, {"\xE2\x88\x92" "600", 0.0f}, {"8:x", 480.0f},
               // -600 hours are -36000 minutes, beyond 16 bits: read as 0 after a beep.
               {"-600", 0.0f}, {"1:2:3", 62.0f}};
  for (const auto& c : cases) {
    const Single time = c.time;
    SCOPED_TRACE(c.typed);
    OpenMode("0", 4);
    SetPoints(editor.Edit(), {{0, 0}, {480, 5}, {1080, 0}, {1440, 0}});
    editor.ActiveField = schedule_field::kTimeCell;
    editor.VScrol_l = 0;
    ASSERT_TRUE(editor.time_l_Change(2, c.typed));
    ASSERT_FLOAT_EQ(editor.Edit().Mat(2, 0), time);
    const std::size_t before = boxes.MsgBoxCount();
    EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::StayOpen);
    ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
    const std::string prompt = boxes.Prompts().back();
    EXPECT_NE(prompt.find("<2226>"), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("<9377>"), std::string::npos) << prompt;
    // The third row of the table, midnight's the first; titled by the window, not "QN7".
    EXPECT_EQ(prompt.rfind("<8703 3>:\n", 0), 0u) << prompt;
    EXPECT_EQ(boxes.Records().back().title, "<8704>");
    if (time == 1500.0f) {
      EXPECT_NE(prompt.find("(25:00)"), std::string::npos) << "the time as typed: " << prompt;
    }
    EXPECT_EQ(group.ExistShema(1, 1, 1, 4), 0);
    ExpectPoints(editor.Edit(), {{0, 0}, {480, 5}, {time, 0}, {1440, 0}});
    EXPECT_FALSE(appState().Pl_InputChanged);
  }
  // Typed again inside the day, the point is taken: 8:59 the last minute before 09:00.
  ASSERT_TRUE(editor.time_l_Change(2, "8:59"));
  EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::Stored);
  ExpectPoints(*group.LShema(1, 1, 1, 4), {{0, 0}, {480, 5}, {539, 0}, {1440, 0}});
  OpenMode("0", 4);
  editor.ActiveField = schedule_field::kTimeCell;
  ASSERT_TRUE(editor.time_l_Change(2, "24:00"));
  EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::Stored);
}

// The refusal of "8:60" as a user reads it in either language: the row, why, the time typed and
// that nothing changed, under the window's name.
TEST_F(ScheduleOkTest, ATimeRefusalNamesItsRowAndTheWindowInBothLanguages) {
  const struct {
    const char* language;
    const char* prompt;
    const char* title;
  } languages[] = {
      {"svenska", "Rad 3:\nTiden måste vara mellan 0 och 24 (8:60).\nInget har ändrats i projektet.", "Schema"},
      {"english", "Row 3:\nThe time must lie between 0 and 24 (8:60).\nNothing has been changed in the project.",
       "Schedule"},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    ASSERT_EQ(test::LoadSourceTreeLanguage(l.language), 2);
    OpenMode("0", 4);
    SetPoints(editor.Edit(), {{0, 0}, {480, 5}, {1080, 0}, {1440, 0}});
    editor.ActiveField = schedule_field::kTimeCell;
    editor.VScrol_l = 0;
    ASSERT_TRUE(editor.time_l_Change(2, "8:60"));
    boxes.Clear();
    EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::StayOpen);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].prompt, l.prompt);
    EXPECT_EQ(boxes.Records()[0].title, l.title);
    EXPECT_EQ(group.ExistShema(1, 1, 1, 4), 0);
  }
}

TEST_F(ScheduleOkTest, TheFanScheduleGoesToRoomOneWithFanAverages) {
  opening.Fan.MaxFlowExc = 3;
  opening.Fan.HygDayExc_0 = 0.4f;
  opening.Fan.HygNightExc_0 = 0.2f;
  OpenMode("9");
  EXPECT_EQ(editor.ok_Click(), ScheduleOkResult::Stored);
  const Shema& s = *group.LShema(1, 0, 1, 1);
  // Full speed (3) from 08:00 to 18:00, the hygienic night flow 0.2 around it.
  EXPECT_FLOAT_EQ(s.Avg(1), 3);
  EXPECT_FLOAT_EQ(s.Avg(2), 0.2f);
  EXPECT_EQ(editor.ReturnTo(), ScheduleEditorReturn::VentilationDialog);
}

class SchedulePointTableTest : public test::ScheduleEditorTest {
 protected:
  void SetUp() override {
    ScheduleEditorTest::SetUp();
    AddTemplate("Dag");
    OpenMode("0");
  }
  // n switch points, point i at i hours with level i + 0.5.
  void Points(int n) {
    Shema& s = editor.Edit();
    s.Ntal = static_cast<Integer>(n);
    s.Mat(0, 0) = 0;
    s.Mat(0, 1) = 0.5f;
    for (int i = 1; i <= n; ++i) {
      s.Mat(i, 0) = static_cast<Single>(i * 60);
      s.Mat(i, 1) = static_cast<Single>(i + 0.5);
    }
    s.Mat(n + 1, 0) = 1440;
    s.Mat(n + 1, 1) = 0.5f;
  }
};

TEST_F(SchedulePointTableTest, WithoutScrollingRowsShowEveryPoint) {
  SetPoints(editor.Edit(), {{0, 0}, {480, 5.5f}, {600, 1}, {1080, 0.5f}, {1440, 0}});
  editor.VScrol_l = 2;
  const SchedulePointTable t = editor.Table();
  EXPECT_EQ(editor.VScrol_l, 0);
  EXPECT_FALSE(t.Scroll);
  EXPECT_TRUE(t.Rows[0].Fixed);
  EXPECT_EQ(t.Rows[1].Time, "08:00");
  EXPECT_EQ(t.Rows[1].Level, "5.50");
  EXPECT_FALSE(t.Rows[1].Fixed);
  EXPECT_TRUE(t.Rows[2].Helfart);
  EXPECT_TRUE(t.Rows[3].Halvfart);
  EXPECT_FALSE(t.Rows[1].Hygien || t.Rows[1].Halvfart || t.Rows[1].Helfart);
  EXPECT_EQ(t.Rows[4].Time, "24:00");
  EXPECT_TRUE(t.Rows[4].Fixed);
  EXPECT_FALSE(t.Rows[4].LevelVisible);
  for (int r = 5; r < 8; ++r) EXPECT_FALSE(t.Rows[r].Visible) << r;
  EXPECT_TRUE(t.Sub_l && t.Rem_po && t.Sorteraf);
  EXPECT_FALSE(t.Unsorted);
  struct Order {
    Single second, third;
    bool unsorted;
  };
  // Equal times are in order; a time beyond the day is not, even as the last switch point.
  for (const Order o : {Order{600, 600, false}, Order{300, 600, true}, Order{600, 1441, true},
                        Order{600, -1, true}, Order{700, 1440, false}}) {
    SetPoints(editor.Edit(), {{0, 0}, {600, 1}, {o.second, 2}, {o.third, 3}, {1440, 0}});
    EXPECT_EQ(editor.Table().Unsorted, o.unsorted) << o.second << "/" << o.third;
  }
  SetPoints(editor.Edit(), {{0, 0}, {1440, 0}});
  const SchedulePointTable empty = editor.Table();
  EXPECT_TRUE(empty.Rows[0].Fixed && empty.Rows[1].Fixed);
  EXPECT_FALSE(empty.Sub_l || empty.Rem_po || empty.Sorteraf);
}

TEST_F(SchedulePointTableTest, SevenPointsScrollByOne) {
  Points(7);
  SchedulePointTable t = editor.Table();
  EXPECT_TRUE(t.Scroll);
  EXPECT_EQ(t.ScrollMax, 1);
  EXPECT_TRUE(t.Rows[0].Fixed);
  EXPECT_FALSE(t.Rows[7].Fixed);
  EXPECT_EQ(t.Rows[5].Level, "05.50");  // two integer digits while scrolling
  EXPECT_EQ(t.Rows[7].Time, "07:00");
  editor.VScrol_l = 1;
  t = editor.Table();
  EXPECT_FALSE(t.Rows[0].Fixed);
  EXPECT_TRUE(t.Rows[7].Fixed);
  EXPECT_EQ(t.Rows[0].Time, "01:00");
  EXPECT_EQ(t.Rows[7].Time, "24:00");
}

TEST_F(SchedulePointTableTest, TypedLevelsAndTimesReachTheirPoints) {
  Points(3);
  EXPECT_FALSE(editor.eff_l_Change(1, "9"));  // no focus code: a refresh writing the cell
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), 1.5f);
  editor.ActiveField = schedule_field::kLevelCell;
  EXPECT_TRUE(editor.eff_l_Change(1, "9"));
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), 9);
  EXPECT_FLOAT_EQ(editor.Edit().Mat(4, 1), 0.5f);
  EXPECT_TRUE(editor.eff_l_Change(3, "4,25"));  // the last switch point carries the end with it
  EXPECT_FLOAT_EQ(editor.Edit().Mat(3, 1), 4.25f);
  EXPECT_FLOAT_EQ(editor.Edit().Mat(4, 1), 4.25f);
  EXPECT_FALSE(editor.eff_l_Change(2, "1e39"));  // beyond a Single: unchanged
  EXPECT_FLOAT_EQ(editor.Edit().Mat(2, 1), 2.5f);

  Points(10);
  editor.ActiveField = schedule_field::kTimeCell;
  editor.VScrol_l = 2;
  EXPECT_TRUE(editor.time_l_Change(5, "7:30"));
  EXPECT_FLOAT_EQ(editor.Edit().Mat(7, 0), 450);
  EXPECT_FALSE(editor.VScrol_l_Change(3));
  editor.ActiveField = schedule_field::kScrollBar;
  EXPECT_TRUE(editor.VScrol_l_Change(3));
  EXPECT_EQ(editor.VScrol_l, 3);

  Points(0);
  editor.VScrol_l = 0;
  editor.ActiveField = schedule_field::kLevelCell;
  EXPECT_TRUE(editor.eff_l_Change(0, "3"));
  ExpectPoints(editor.Edit(), {{0, 3}, {1440, 3}});
}

class SchedulePointCommandTest : public SchedulePointTableTest {};

TEST_F(SchedulePointCommandTest, PlusAddsHalfAnHourAfterTheLastPoint) {
  SetPoints(editor.Edit(), {{0, 2}, {1440, 2}});
  EXPECT_TRUE(editor.Add_l_Click());
  ExpectPoints(editor.Edit(), {{0, 2}, {30, 3}, {1440, 2}});

  SetPoints(editor.Edit(), {{0, 0}, {1425, 4}, {1440, 0}});
  editor.Add_l_Click();
  EXPECT_FLOAT_EQ(editor.Edit().Mat(2, 0), 1455);  // no clamp until OK
  editor.ok_Click();
  ExpectPoints(*group.LShema(1, 1, 1, 3), {{0, 0}, {1425, 4}, {1440, 5}});

  struct Case {
    Single last, added;
  };
  for (const Case c : {Case{1, 0}, Case{0.5f, 1}, Case{0, 1}}) {
    SetPoints(editor.Edit(), {{0, 0}, {480, c.last}, {1440, 0}});
    editor.Edit().Vag = true;
    editor.Add_l_Click();
    EXPECT_FLOAT_EQ(editor.Edit().Mat(2, 1), c.added) << c.last;
  }
}

TEST_F(SchedulePointCommandTest, MinusRemovesTheLastPoint) {
  SetPoints(editor.Edit(), {{0, 2}, {480, 5}, {1440, 2}});
  editor.Edit().Mat(0, 1) = 3;
  EXPECT_TRUE(editor.Sub_l_Click());
  ExpectPoints(editor.Edit(), {{0, 3}, {1440, 3}});
  EXPECT_FALSE(editor.Sub_l_Click());
  ExpectPoints(editor.Edit(), {{0, 3}, {1440, 3}});
}

TEST_F(SchedulePointCommandTest, TheAddPanelInsertsOrReplacesAtTheChosenTime) {
  struct Case {
    const char* time;
    int view;
    std::initializer_list<std::pair<Single, Single>> points;
  };
  const Case cases[] = {
      {"08:00", kNoErrorView, {{0, 1}, {360, 3}, {480, 5}, {600, 4}, {1440, 1}}},
      {"06:00", kNoErrorView, {{0, 1}, {360, 5}, {600, 4}, {1440, 1}}},
      {"0", kNoErrorView, {{0, 5}, {360, 3}, {600, 4}, {1440, 1}}},
      {"24:00", kNoErrorView, {{0, 1}, {360, 3}, {600, 4}, {1440, 5}}},
      {"25:00", schedule_error_view::kTimeOutsideDay, {{0, 1}, {360, 3}, {600, 4}, {1440, 1}}},
      {"abc", schedule_error_view::kTimeOutsideDay, {{0, 1}, {360, 3}, {600, 4}, {1440, 1}}},
      {"", schedule_error_view::kTimeOutsideDay, {{0, 1}, {360, 3}, {600, 4}, {1440, 1}}},
      {"-600", schedule_error_view::kTimeOutsideDay, {{0, 1}, {360, 3}, {600, 4}, {1440, 1}}},
  };
  for (const Case& c : cases) {
    SetPoints(editor.Edit(), {{0, 1}, {360, 3}, {600, 4}, {1440, 1}});
    editor.Add_po_Click();
    EXPECT_EQ(editor.AddPanel.AdFoEff_0, "1");
    editor.AddPanel.AdFoTime = c.time;
    editor.AddPanel.AdFoEff = "5";
    EXPECT_EQ(editor.AdFoOk_Click(), c.view) << c.time;
    EXPECT_EQ(editor.AddPanel.Visible, c.view != kNoErrorView) << c.time;
    ExpectPoints(editor.Edit(), c.points);
  }
  SetPoints(editor.Edit(), {{0, 1}, {360, 3}, {1440, 1}});
  editor.AddPanel.AdFoTime = "08:00";
  editor.AddPanel.AdFoEff = "-1";
  EXPECT_EQ(editor.AdFoOk_Click(), schedule_error_view::kNegativeLevel);
  editor.AddPanel.AdFoEff = "1";
  editor.AddPanel.AdFoEff_0 = "-1";
  EXPECT_EQ(editor.AdFoOk_Click(), schedule_error_view::kNegativeMidnight);
  ExpectPoints(editor.Edit(), {{0, 1}, {360, 3}, {1440, 1}});
}

TEST_F(SchedulePointCommandTest, AfterTheLastPointTheAfterMidnightLevelStartsTheDay) {
  SetPoints(editor.Edit(), {{0, 1}, {360, 3}, {1440, 1}});
  editor.Add_po_Click();
  editor.AddPanel.AdFo_samma = true;
  editor.AddPanel.AdFoTime = "22:00";
  editor.AddPanel.AdFoEff = "6";
  editor.AdFoEff_Change();
  EXPECT_EQ(editor.AddPanel.AdFoEff_0, "6");
  EXPECT_EQ(editor.AdFoOk_Click(), kNoErrorView);
  ExpectPoints(editor.Edit(), {{0, 6}, {360, 3}, {1320, 6}, {1440, 6}});
  // Before the last point the box follows nothing and point 0 stays.
  editor.AddPanel.AdFoTime = "03:00";
  editor.AddPanel.AdFoEff = "2";
  editor.AddPanel.AdFoEff_0 = "9";
  editor.AdFoOk_Click();
  ExpectPoints(editor.Edit(), {{0, 6}, {180, 2}, {360, 3}, {1320, 6}, {1440, 6}});
}

TEST_F(SchedulePointCommandTest, TheFanAddPanelTakesTheChosenState) {
  OpenMode("9");
  editor.Add_po_Click();
  EXPECT_TRUE(editor.AddPanel.FanFrame);
  editor.AddPanel.AdFoTime = "12:00";
  editor.AddPanel.AdFo_fan = 1;  // "Halvfart"
  EXPECT_EQ(editor.AdFoOk_Click(), kNoErrorView);
  EXPECT_FLOAT_EQ(editor.Edit().Mat(2, 0), 720);
  EXPECT_FLOAT_EQ(editor.Edit().Mat(2, 1), 0.5f);
}

TEST_F(SchedulePointCommandTest, TheRemovalListNamesEveryPoint) {
  SetPoints(editor.Edit(), {{0, 1.25f}, {510, 5}, {525, 12.5f}, {1440, 1.25f}});
  const std::vector<std::string> lines = editor.Rem_po_Click();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Efter midnatt: 1.25");
  EXPECT_EQ(lines[1], "Kl 08:30  värde 05.00");
  EXPECT_EQ(lines[2], "Kl 08:45  värde 12.50");  // 525 minutes: hours 08, not 09
}

TEST_F(SchedulePointCommandTest, RemovingAPointMovesTheLaterOnesDown) {
  SetPoints(editor.Edit(), {{0, 0}, {480, 1}, {600, 2}, {1080, 3}, {1440, 0}});
  EXPECT_FALSE(editor.RPo_Ok_Click(0));
  EXPECT_TRUE(editor.RPo_Ok_Click(2));
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 1}, {1080, 3}, {1440, 0}});
  EXPECT_FALSE(editor.RPo_Ok_Click(3));
}

TEST_F(SchedulePointCommandTest, SortingKeepsEqualTimesInTheirOrder) {
  SetPoints(editor.Edit(), {{0, 0}, {600, 1}, {300, 2}, {300, 3}, {100, -4}, {1440, 0}});
  editor.Sort_Click();
  ExpectPoints(editor.Edit(), {{0, 0}, {100, 0}, {300, 2}, {300, 3}, {600, 1}, {1440, 0}});
  // A point at 1500 is clamped to 1440 and, as the last, becomes the end point.
  SetPoints(editor.Edit(), {{0, 0}, {1500, 7}, {480, 1}, {1440, 0}});
  editor.Sort_Click();
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 1}, {1440, 7}});
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(SchedulePointCommandTest, AFullTableRefusesMorePointsWithAMessage) {
  Points(23);
  Shema& s = editor.Edit();
  // 99 switch points one minute apart from 00:01.
  s.Ntal = 99;
  for (int i = 1; i <= 99; ++i) s.Mat(i, 0) = static_cast<Single>(i);
  s.Mat(100, 0) = 1440;
  EXPECT_FALSE(editor.Add_l_Click());
  editor.AddPanel.AdFoTime = "12:00";
  editor.AddPanel.AdFoEff = "1";
  EXPECT_EQ(editor.AdFoOk_Click(), kNoErrorView);
  EXPECT_EQ(s.Ntal, 99);
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Prompts().at(0), "Schemat har redan 99 förändringar; fler får inte plats.");
  // Removing works on a full table: the end point moves down.
  EXPECT_TRUE(editor.RPo_Ok_Click(99));
  EXPECT_EQ(s.Ntal, 98);
  EXPECT_FLOAT_EQ(s.Mat(99, 0), 1440);
  EXPECT_TRUE(editor.Add_l_Click());
  EXPECT_EQ(s.Ntal, 99);
}

TEST_F(SchedulePointCommandTest, TheDisplayModeCaptionsFollowTheMenuLanguage) {
  popt().MenyLanguageNr = 1;
  EXPECT_EQ(editor.Mode_Caption(0, "x"), "Normal visning");
  EXPECT_EQ(editor.Mode_Caption(1, "x"), "Klicka där förändringen skall läggas till");
  EXPECT_EQ(editor.Mode_Caption(2, "x"), "Klicka på den förändring som skall tas bort");
  popt().MenyLanguageNr = 2;
  EXPECT_EQ(editor.Mode_Caption(0, "x"), "x");
  EXPECT_EQ(editor.Mode_Caption(1, "x"), "Klicka där förändringen skall läggas till");
}

// Each box of the raw store refused on its own: the message names the box by its caption, its
// range and that nothing changed; the schedule and the name box keep what they held.
TEST_F(SchedulePointCommandTest, TheRawStoreRefusesEachBoxOutsideItsRange) {
  SetPoints(editor.Edit(), {{0, 2}, {480, 10}, {1080, 2}, {1440, 2}});
  struct Case {
    std::array<std::string, kRawStoreBoxes> wer5;
    int box;
    const char* named;
    const char* range;
  };
  const Case cases[] = {
      {{"120", "1", "60", "2", "Nytt"}, 0, "Antal förändringar", "från 0 till 99"},
      {{"x", "1", "60", "2", "Nytt"}, 0, "Antal förändringar", "\"x\" är inget tal"},
      {{"-1", "1", "60", "2", "Nytt"}, 0, "Antal förändringar", "från 0 till 99"},
      // With one switch point the end of the day is point 2.
      {{"1", "5", "60", "2", "Nytt"}, 1, "Förändring nr", "från 0 till 2"},
      {{"1", "", "60", "2", "Nytt"}, 1, "Förändring nr", "Rutan är tom"},
      {{"1", "1", "1500", "2", "Nytt"}, 2, "Tid [min]", "från 0 till 1 440 min"},
      {{"1", "1", "8:00", "2", "Nytt"}, 2, "Tid [min]", "\"8:00\" är inget tal"},
      {{"1", "1", "60", "-2", "Nytt"}, 3, "Värde", "från 0 till 10 000"},
      {{"1", "1", "60", "1e30", "Nytt"}, 3, "Värde", "från 0 till 10 000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wer5[0] + " " + c.wer5[1] + " " + c.wer5[2] + " " + c.wer5[3]);
    std::string name = "Gammalt";
    const ScheduleRawStoreResult r = editor.store_Click(c.wer5, name);
    EXPECT_FALSE(r.Stored());
    EXPECT_EQ(r.RefusedBox, c.box);
    EXPECT_EQ(r.Message.rfind(std::string(c.named) + ":\n", 0), 0u) << r.Message;
    EXPECT_NE(r.Message.find(c.range), std::string::npos) << r.Message;
    EXPECT_NE(r.Message.find("Inget har ändrats"), std::string::npos) << r.Message;
    EXPECT_EQ(name, "Gammalt");
    ExpectPoints(editor.Edit(), {{0, 2}, {480, 10}, {1080, 2}, {1440, 2}});
  }
  std::string name = "Gammalt";
  EXPECT_TRUE(editor.store_Click({"1", "1", "60", "2", "Nytt"}, name).Stored());
  EXPECT_EQ(editor.Edit().Ntal, 1);
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 0), 60);
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), 2);
  EXPECT_EQ(name, "Nytt");
  // The end point itself, with the decimal comma; point 2's old time stays until it is written.
  EXPECT_TRUE(editor.store_Click({"1", "2", "1440", "2,5", "Nytt"}, name).Stored());
  EXPECT_FLOAT_EQ(editor.Edit().Mat(2, 0), 1440);
  EXPECT_FLOAT_EQ(editor.Edit().Mat(2, 1), 2.5f);
}

// A fan schedule's level is a fan state: 0 to full speed 1, so a load's 2 is refused there.
TEST_F(SchedulePointCommandTest, TheRawStoreOfAFanScheduleTakesFanStates) {
  editor.TypNr = 0;
  std::string name;
  const ScheduleRawStoreResult r = editor.store_Click({"1", "1", "60", "2", ""}, name);
  EXPECT_EQ(r.RefusedBox, 3);
  EXPECT_NE(r.Message.find("från 0 till 1"), std::string::npos) << r.Message;
  EXPECT_TRUE(editor.store_Click({"1", "1", "60", "0.5", ""}, name).Stored());
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), 0.5f);
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class ScheduleFormTest : public test::ScheduleEditorTest {
 protected:
  void SetUp() override {
    ScheduleEditorTest::SetUp();
    form.Add("Beskrivning", "Label");
    for (int i = 0; i < 4; ++i) form.Add("caple", "Label", i);
    for (int i = 0; i < 2; ++i) form.Add("input_o", "PictureBox", i);
    for (const char* name : {"Label12", "Label13", "Nrl", "Graph_mode"}) form.Add(name, "Label");
    for (const char* name : {"Frrum", "Namn", "EffekttypText"}) form.Add(name, "TextBox");
    form.Add("Effekttyp", "ListBox");
    for (const char* name : {"MNU_tools_scal", "MNU_Arch_Del", "MNU_Arch_Loa_Mall", "MNU_Arch_Sto_Mall"})
      form.Add(name, "Menu");
    for (const char* name : {"ok", "Rem_po", "Sub_l"}) form.Add(name, "CommandButton");
    form.Add("sorteraf", "PictureBox");
    form.Add("VScrol_l", "VScrollBar");
    for (int r = 0; r < 8; ++r) form.Add("time_l", "TextBox", r);
    for (int r = 0; r < 7; ++r) {
      form.Add("eff_l", "TextBox", r);
      for (const char* box : {"hygien", "halvfart", "helfart"}) form.Add(box, "CheckBox", r);
    }
  }
  MapFormAccess form{"PowerSche"};
};

TEST_F(ScheduleFormTest, TheFanOpeningShowsItsColumnsAndTexts) {
  AddTemplate("Dag");
  opening.Fan.MaxFlowExc = 2;
  opening.ScheNr = 4;
  ShowScheduleEditorView(form, OpenMode("9"));
  EXPECT_EQ(form.Caption(ControlId("")), "Fläktschema");
  EXPECT_EQ(form.Caption("Beskrivning"), "Fläktens driftläge över dygnet");
  EXPECT_EQ(form.Caption(ControlId("caple", 3)), "Hygienflöde");
  EXPECT_FALSE(form.Visible(ControlId("input_o", 0)));
  EXPECT_TRUE(form.Visible(ControlId("input_o", 1)));
  EXPECT_FALSE(form.Visible(ControlId("halvfart", 3)));
  EXPECT_FALSE(form.Visible("MNU_tools_scal"));
  EXPECT_EQ(form.Caption("Label12"), "2");
  EXPECT_EQ(form.Caption("Nrl"), "4");
  EXPECT_EQ(form.ListCount("Effekttyp"), 1);
  EXPECT_TRUE(form.Enabled("MNU_Arch_Del"));
  EXPECT_FALSE(form.Visible("Graph_mode"));
}

TEST_F(ScheduleFormTest, TheTableRefreshLeavesACellBeingTypedIn) {
  AddTemplate("Dag");
  OpenMode("0");
  SetPoints(editor.Edit(), {{0, 0}, {480, 5.5f}, {300, 1}, {1440, 0}});
  ShowSchedulePointTable(form, editor);
  EXPECT_EQ(form.Text(ControlId("time_l", 1)), "08:00");
  EXPECT_EQ(form.Text(ControlId("eff_l", 1)), "5.50");
  EXPECT_FALSE(form.Enabled(ControlId("time_l", 0)));
  EXPECT_EQ(form.BackColor(ControlId("time_l", 3)), 0x00FFFF);
  EXPECT_FALSE(form.Visible(ControlId("eff_l", 3)));
  EXPECT_FALSE(form.Visible(ControlId("time_l", 4)));
  EXPECT_FALSE(form.Visible("VScrol_l"));
  EXPECT_EQ(form.BackColor("sorteraf"), 0x0000FF);  // 08:00 before 05:00

  editor.ActiveField = schedule_field::kTimeCell;
  form.SetText(ControlId("time_l", 2), "4:");
  editor.time_l_Change(2, "4:");
  editor.Edit().Namn = "Nytt";
  ShowSchedulePointTable(form, editor);
  EXPECT_EQ(form.Text(ControlId("time_l", 2)), "4:");
  EXPECT_NE(form.Text("Namn"), "Nytt");
  EXPECT_EQ(form.BackColor("sorteraf"), 0x0000FF);  // 08:00 before 04:00
  editor.ActiveField = schedule_field::kNone;
  ShowSchedulePointTable(form, editor);
  EXPECT_EQ(form.Text(ControlId("time_l", 2)), "04:00");
  EXPECT_EQ(form.Text("Namn"), "Nytt");
}

}  // namespace
}  // namespace qn7
