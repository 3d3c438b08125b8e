// The curves export over a small hand-made run of three classes: the labels are "#n" and every
// expected cell is worked out by hand from the hours and powers stored here. The clipboard,
// the text file and the workbook are read back as they leave.
#include "export/curves_export.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "platform/xlsx_workbook.h"
#include "results/figures/detailed_day.h"
#include "runtime/codepage.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/sheet_cells.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class CurvesExport : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (Integer n : {1003, 1004, 1005, 1006, 1022, 1023, 1024, 1025, 1026, 1039, 1040, 1042, 1045, 7495, 7496, 9829})
      popt().Language().SetStrings(n, "#" + std::to_string(n));
    // Classes -1..1 (-0.5, 0 and 0.5 degC). Day hours 100 + 300 + 600 = 1000 and night hours
    // 700 + 700 + 0 = 1400: both norm factors are 3650 / 1000 = 5110 / 1400 = 3.65.
    BalanceTables& bt = balanceTables();
    bt.Kv_LowestUsedClass[0] = -1;
    bt.Kv_HighestUsedClass[0] = 1;
    RunTables& rt = runTables();
    const Single day[3] = {100, 300, 600}, night[3] = {700, 700, 0};
    for (int t = -1; t <= 1; ++t) {
      rt.Kv_EffectiveHours.at(1, t) = day[t + 1];
      rt.Kv_EffectiveHours.at(2, t) = night[t + 1];
      rt.Kv_DayPartTemp.at(1, t) = 0.5f * static_cast<Single>(t) + 1.0f;
      rt.Kv_DayPartTemp.at(2, t) = 0.5f * static_cast<Single>(t) - 1.0f;
    }
    // Heat recovery of class 0 by day: 20 W/m² on weekdays, 6 W/m² on holidays.
    bt.HeatPowerByClass.at(1, 0, 1, 0) = 20.0f;
    bt.HeatPowerByClass.at(2, 0, 1, 0) = 6.0f;
    previousBox_ = setMessageBoxProvider(&box_);
    previousClipboard_ = setClipboard(&clip_);
  }
  void TearDown() override {
    setClipboard(previousClipboard_);
    setMessageBoxProvider(previousBox_);
    StateTest::TearDown();
  }
  static CurvesExportChoices YearWith(std::initializer_list<Integer> positions, Integer week) {
    CurvesExportChoices c;
    int k = 0;
    for (Integer p : positions) c.values.positions[static_cast<std::size_t>(k++)] = p;
    c.values.weekChoice.fill(week);
    c.values.dayParts = {false, false, false, true};
    c.ranges[0] = true;
    c.rangeCaptions[0] = "Årsdata";
    c.values.firstHotWaterItem = 21;
    return c;
  }

  ScriptedMessageBoxProvider box_;
  MessageBoxProvider* previousBox_ = nullptr;
  MemoryClipboard clip_;
  Clipboard* previousClipboard_ = nullptr;
};

TEST_F(CurvesExport, WeekdayHolidayCombinationByMode) {
  struct Case {
    Integer mode;
    Single expected;
  };
  // Weekday 7, holiday 14: the mean (5 x 7 + 2 x 14) / 7 = 9.
  for (const Case& c : {Case{0, 9.0f}, Case{1, -9999.0f}, Case{-1, 7.0f}, Case{2, 7.0f}, Case{3, 14.0f},
                        Case{4, 21.0f}, Case{7, -1007.0f}, Case{-2, -998.0f}})
    EXPECT_FLOAT_EQ(SD(7.0f, 14.0f, c.mode), c.expected) << c.mode;
}

TEST_F(CurvesExport, YearBlockOnTheClipboardEndsAtTheYearsHours) {
  CurvesExportChoices c = YearWith({14, 13}, kCurvesNoWeekSplit);
  DeliverCurvesToClipboard(c);
  // Hours 3.65 x the class's hours; cumulative 3.65 x the hours up to the class: the last row
  // reaches 3650 by day and 5110 by night.
  EXPECT_EQ(clip_.GetText(),
            "Årsdata\t\n"
            "#1022\t#1022\t#1022\t#1023\t#1023\t#1023\t\n"
            "#1024\t#1040\t#1039\t#1024\t#1040\t#1039\t\n"
            "-00.5\t365.00\t365.00\t-00.5\t2555.00\t2555.00\t\n"
            "00.0\t1095.00\t1460.00\t00.0\t2555.00\t5110.00\t\n"
            "00.5\t2190.00\t3650.00\t00.5\t00.00\t5110.00\t\n");
}

// The whole-day group beside the day and night groups, and a second cumulative column: a row's
// hours count once, so the sums still end at 3650 and 5110 (8760 over the whole day).
TEST_F(CurvesExport, CumulativeHoursCountEachRowOnceWhateverShowsThem) {
  CurvesExportChoices c = YearWith({13, 13}, kCurvesNoWeekSplit);
  c.values.dayParts = {true, true, false, true};
  DeliverCurvesToClipboard(c);
  const std::string text = clip_.GetText();
  // Class 1 (the last row): whole day 3650 + 5110, day 3650, night 5110, each twice.
  const std::string last = "00.5\t8760.00\t8760.00\t00.5\t3650.00\t3650.00\t00.5\t5110.00\t5110.00\t\n";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  // Class -1: 3.65 x 100 by day and 3.65 x 700 by night.
  EXPECT_NE(text.find("-00.5\t2920.00\t2920.00\t-00.5\t365.00\t365.00\t-00.5\t2555.00\t2555.00\t\n"), std::string::npos) << text;
}

// A month's whole-day hours are its day and its night hours in the month, as the year's are.
TEST_F(CurvesExport, AMonthsWholeDayHoursAreItsDayAndNightHours) {
  CurvesExportChoices c = YearWith({14}, kCurvesNoWeekSplit);
  c.values.dayParts = {true, false, false, false};
  c.ranges = {};
  c.ranges[4] = true;  // March
  c.rangeCaptions[4] = "Mars";
  climateTables().Kv_MonthShare.at(0, 3, 0) = 0.25f;
  DeliverCurvesToClipboard(c);
  // Class 0: 0.25 x 3.65 x (300 + 700) = 912.5.
  EXPECT_NE(clip_.GetText().find("\n00.0\t912.50\t\n"), std::string::npos) << clip_.GetText();
}

TEST_F(CurvesExport, WholeDayWeekChoicesAndMarkers) {
  // Heat recovery (16) under each week choice, class 0, whole day (day + night: night is 0).
  struct Case {
    Integer week;
    const char* cell;
  };
  for (const Case& w : {Case{0, "16.00"}, Case{1, "-9999.00"}, Case{2, "20.00"}, Case{3, "06.00"}}) {
    CurvesExportChoices c = YearWith({16}, w.week);
    c.values.dayParts = {true, false, false, false};
    c.values.dayPartNorm = CurvesDayPartNorm();
    CurvesTextOutput out(";", "|");
    SetDataFPeriod(c.values, out, 0, 0.0f, 0);
    // With a second night value of -9999 the both-choice sums the markers: -19998.
    if (w.week == 1) {
      EXPECT_EQ(out.Text(), "00.0;-19998.00;");
    } else {
      EXPECT_EQ(out.Text(), std::string("00.0;") + w.cell + ";") << w.week;
    }
  }
  // A reference choice outside the two items, a position above 50 and the first dialog's -1000.
  CurvesExportChoices c = YearWith({60}, 0);
  CurvesTextOutput out(",", "|");
  SetDataFPeriod(c.values, out, 1, 0.0f, 2);
  EXPECT_EQ(out.Text(), "?.?,?.?,");
  c.values.dialog = CurvesDialog::First;
  EXPECT_FLOAT_EQ(GetValue(c.values, 1, 0.0f, 0), -1000.0f);
  c.values.positions[0] = -1;
  EXPECT_FLOAT_EQ(GetValue(c.values, 1, 0.0f, 0), -1000.0f);
  EXPECT_EQ(GetHeader(c.values, -1), "#1045-1");
  EXPECT_EQ(GetHeader(c.values, 57), "#1045 57");
  c.values.dialog = CurvesDialog::Ranges;
  c.values.positions[0] = 0;
  EXPECT_FLOAT_EQ(GetValue(c.values, 1, 0.0f, 0), -9999.0f);
}

TEST_F(CurvesExport, EnergyIsTheClassHoursTimesThePower) {
  CurvesExportChoices c = YearWith({16}, 2);
  c.values.energy = true;
  c.values.dayPartNorm = CurvesDayPartNorm();
  CurvesTextOutput out("\t", "\n");
  SetDataFPeriod(c.values, out, 1, 0.0f, 0);
  // 300 h x 3.65 = 1095 h a year at 20 W/m² on weekdays: 21.9 kWh/m².
  EXPECT_EQ(out.Text(), "00.0\t21.900\t");
  EXPECT_EQ(GetHeader(c.values, 16), "#1042");
  // A month: the month's share of the class's hours, in Wh/m². Class 0 has 40 % of its hours
  // in March: 0.4 x 1095 h x 20 W/m² = 8760 Wh/m².
  climateTables().Kv_MonthShare.at(0, 3, 0) = 0.4f;
  c.values.blockRange = 4;
  c.values.blockMonth = 3;
  CurvesTextOutput month("\t", "\n");
  SetDataFPeriod(c.values, month, 1, 0.0f, 0);
  EXPECT_EQ(month.Text(), "00.0\t8760.000\t");
  // Without energy a class that is not in the month writes the text 00.00.
  c.values.energy = false;
  CurvesTextOutput absent("\t", "\n");
  SetDataFPeriod(c.values, absent, 1, 1.0f, 0);
  EXPECT_EQ(absent.Text(), "00.5\t00.00\t");
}

// The balance-temperature column reads the run's balance temperatures of the class: day and
// night as they stand, the whole day weighted by the day's 10 and the night's 14 hours.
TEST_F(CurvesExport, TheBalanceColumnExportsTheRunsBalanceTemperatures) {
  BalanceTables& bt = balanceTables();
  // Class 0: weekday 12 by day and 6 by night; holiday 15 by day and 9 by night.
  bt.Lv_BalansTemp.at(1, 1, 0) = 12.0f;
  bt.Lv_BalansTemp.at(1, 2, 0) = 6.0f;
  bt.Lv_BalansTemp.at(2, 1, 0) = 15.0f;
  bt.Lv_BalansTemp.at(2, 2, 0) = 9.0f;
  const struct {
    Integer dayPart;
    Integer week;
    const char* cells;
  } cases[] = {
      {1, kCurvesNoWeekSplit, "00.0;12.00;"},
      {2, 3, "00.0;09.00;"},
      // Weekdays: (14 x 6 + 10 x 12) / 24 = (84 + 120) / 24 = 8.5.
      {0, 2, "00.0;08.50;"},
      // The week's mean by day: (5 x 12 + 2 x 15) / 7 = 90 / 7 = 12.857 -> 12.86.
      {1, 0, "00.0;12.86;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells);
    CurvesExportChoices choices = YearWith({8}, c.week);
    // Energy changes nothing for a temperature.
    choices.values.energy = true;
    choices.values.dayPartNorm = CurvesDayPartNorm();
    CurvesTextOutput out(";", "|");
    SetDataFPeriod(choices.values, out, c.dayPart, 0.0f, 0);
    EXPECT_EQ(out.Text(), c.cells);
  }
}

TEST_F(CurvesExport, FileIsUtf8WithCrLfAndTheWorkbookHoldsNumbers) {
  test::ScratchFolder folder;
  CurvesExportChoices c = YearWith({14}, kCurvesNoWeekSplit);
  c.delimiter = ",";
  const std::filesystem::path file = folder.path() / "kurvor.txt";
  DeliverCurvesToFile(c, file);
  const std::string bytes = test::ReadFile(file);
  // "Å" is UTF-8's two bytes C3 85.
  EXPECT_EQ(bytes.substr(0, 11), std::string("\xC3\x85rsdata,\r\n", 11));
  const std::string last = "\r\n00.5,2190.00,00.5,00.00,\r\n";
  ASSERT_GE(bytes.size(), last.size());
  EXPECT_EQ(bytes.substr(bytes.size() - last.size()), last);

  RecordingShell shell;
  ScopedShellService scoped(shell);
  settingsStartupState().Ps_TempFolder = folder.path().string();
  for (const int n : {2893, 2913, 2914}) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
  appState().Ps_AktuelProjectFile.clear();
  appState().Ps_ProjectFileName = "Kontor";
  Pv().Pv_ChangeTime = 270102134500.0;  // yymmddhhmmss
  c.delimiter = "\t";
  const std::filesystem::path book = DeliverCurvesToWorkbook(c);
  ASSERT_EQ(shell.Calls().size(), 1u);
  // Read by the independent reader: the project heads the sheet, the curves stand one row lower;
  // title and header rows are text, data cells are numbers.
  const test::SheetCells sheet = test::ReadSheetCells(book);
  ASSERT_TRUE(sheet.read);
  EXPECT_EQ(sheet.texts.at("A1"), "<2913>Kontor <2893>");
  EXPECT_EQ(sheet.texts.at("B1"), "<2914>2027/01/02 13:45:00");
  EXPECT_EQ(sheet.texts.at("A2"), "Årsdata");
  EXPECT_EQ(sheet.texts.at("B4"), "#1040");
  EXPECT_DOUBLE_EQ(sheet.numbers.at("A5"), -0.5);
  EXPECT_NEAR(sheet.numbers.at("B6"), 1095.0, 1e-9);  // 3.65 x 300 day hours
  EXPECT_NEAR(sheet.numbers.at("D7"), 0.0, 1e-9);
}

// The workbook in each language: its file, its sheet and the week parts of its headings.
TEST_F(CurvesExport, TheWorkbookIsNamedAndHeadedInTheLanguageOfTheProgram) {
  struct Case {
    const char* language;
    const char* name;
    const char* mean;
    const char* holiday;
  };
  const Case cases[] = {{"svenska", "Kurvor", " medelvärde", " helg"}, {"english", "Curves", " mean", " holiday"}};
  test::ScratchFolder folder, exports;
  settingsStartupState().Ps_TempFolder = folder.path().string();
  popt().Adress().Project().Dir = exports.path().string();
  for (const Case& l : cases) {
    SCOPED_TRACE(l.language);
    popt().Language().LanguageName = l.language;
    CurvesExportChoices c = YearWith({14}, 1);
    RecordingShell shell;
    ScopedShellService scoped(shell);
    const std::filesystem::path book = DeliverCurvesToWorkbook(c);
    EXPECT_EQ(book, exports / (std::string(l.name) + ".xlsx"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    const Workbook read = ReadWorkbookFromXlsx(book);
    EXPECT_EQ(read.Sheet(1).Name(), l.name);
    // The first dialog's headings: both day parts' labels, for the one curve split into mean,
    // workday and holiday.
    const std::string text = FirstCurvesText(c.values, 0, "\t");
    const std::string head = text.substr(0, text.find('\n'));
    int means = 0, holidays = 0;
    for (std::size_t at = head.find(std::string(l.mean) + "\t"); at != std::string::npos;
         at = head.find(std::string(l.mean) + "\t", at + 1))
      ++means;
    for (std::size_t at = head.find(std::string(l.holiday) + "\t"); at != std::string::npos;
         at = head.find(std::string(l.holiday) + "\t", at + 1))
      ++holidays;
    EXPECT_EQ(means, 2) << head;
    EXPECT_EQ(holidays, 2) << head;
  }
}

TEST_F(CurvesExport, PreviewPutsDayAndNightSideBySideIntoTheDetailedDayTable) {
  CurvesExportChoices c = YearWith({14}, kCurvesNoWeekSplit);
  c.values.dayParts = {true, false, false, false};  // the preview shows day and night whatever is checked
  CurvesPreviewOutput out;
  ASSERT_TRUE(WriteCurvesPreview(c, 0, "Ref", out));
  EXPECT_EQ(out.maxColumn, 4);
  EXPECT_EQ(out.head.at(1), "Ref");
  EXPECT_EQ(out.head.at(4), "#1040");
  DetailedDayTable table;
  FillCurvesPreviewTable(out, 0, table);
  EXPECT_EQ(table.XStop, 3);
  EXPECT_EQ(table.YStop, 3);
  EXPECT_EQ(table.Headermatrix(0, 2), "#1040");
  // Class 0 (row 2): 3.65 x 300 day hours, 3.65 x 700 night hours.
  EXPECT_NEAR(table.DataMatrix(0, 2, 2), 1095.0f, 0.01f);
  EXPECT_NEAR(table.DataMatrix(0, 2, 4), 2555.0f, 0.01f);
  EXPECT_FLOAT_EQ(table.DataMatrix(0, 1, 1), -0.5f);
}

TEST_F(CurvesExport, DecimalCommaStandsUnescapedAmongCommasAndTheSheetStillReadsNumbers) {
  ScopedLocaleSigns comma(swedishLocaleSigns());
  CurvesExportChoices c = YearWith({14}, kCurvesNoWeekSplit);
  c.values.dayPartNorm = CurvesDayPartNorm();
  CurvesTextOutput out(",", "\n");
  SetDataFPeriod(c.values, out, 1, -1.0f, 0);
  EXPECT_EQ(out.Text(), "-00,5,365,00,");
  Workbook book;
  CurvesSheetOutput sheet(book.AddSheet("Kurvor"));
  sheet.StartBlock(0);
  for (int row = 0; row < 3; ++row) {
    sheet.SetData("365,00");
    sheet.SetRowEnd();
  }
  sheet.SetData("365,00");
  sheet.SetData("?.?");
  EXPECT_EQ(book.Sheet(1).Value(3, 1).ToString(), "365,00");  // a header row stays text
  EXPECT_DOUBLE_EQ(book.Sheet(1).Value(4, 1).ToDouble(), 365.0);
  EXPECT_DOUBLE_EQ(book.Sheet(1).Value(4, 2).ToDouble(), 0.0);
}

TEST_F(CurvesExport, DayDatesAndAClimateWithoutNightHoursIsRefused) {
  EXPECT_EQ(CurvesDayDate(0), "01-01");
  EXPECT_EQ(CurvesDayDate(59), "03-01");
  EXPECT_EQ(CurvesDayDate(364), "12-31");
  EXPECT_EQ(CurvesDayDate(365), "01-01");
  for (int t = -1; t <= 1; ++t) runTables().Kv_EffectiveHours.at(2, t) = 0.0f;
  CurvesExportChoices c = YearWith({14}, 0);
  try {
    DeliverCurvesToClipboard(c);
    ADD_FAILURE() << "exported without night hours";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Description(), "#9829");
  }
  EXPECT_FALSE(clip_.HasText());
}

TEST_F(CurvesExport, FirstDialogTextSwapsItems17And18AndTestValuesClamp) {
  CurvesValueState s;
  s.columns = 6;
  s.positions = {17, 0, 18};
  s.weekChoice.fill(2);
  // Heating of the building 9 W/m² and SecHeat 4 W/m² by day in class 0 on weekdays.
  balanceTables().HeatPowerByClass.at(1, 3, 1, 0) = 9.0f;
  balanceTables().HeatPowerByClass.at(1, 2, 1, 0) = 4.0f;
  const std::string text = FirstCurvesText(s, 0, "\t");
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "#1022\t#1022 vardag\t#1022 vardag\t#1023\t#1023 vardag\t#1023 vardag\t\n"
            "#1024\t" + popt().Language().Strings(1043) + "\t" + popt().Language().Strings(1044) + "\t#1024\t" +
                popt().Language().Strings(1043) + "\t" + popt().Language().Strings(1044) + "\t\n");
  EXPECT_NE(text.find("\n00.0\t09.00\t04.00\t00.0\t00.00\t00.00\t\n"), std::string::npos) << text;
  // 70 degC is taken as 50 (class 100, no values); at 0 degC day 9, night 0: (10 x 9) / 24.
  const std::array<Single, 3> v = FirstCurvesTestValues(s, 0, 2, 0.0f);
  EXPECT_FLOAT_EQ(v[0], 9.0f);
  EXPECT_FLOAT_EQ(v[2], 3.75f);
  EXPECT_FLOAT_EQ(FirstCurvesTestValues(s, 0, 2, 70.0f)[0], 0.0f);
}

}  // namespace
}  // namespace qn7
