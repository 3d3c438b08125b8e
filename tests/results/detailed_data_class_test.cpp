/*
 * Fills month result sets and heat supply figures, lets a table of rows 0 to 50 and columns 0 to
 * 12 read them, and compares its numbers and its shown texts separately, because one cell can hold
 * 20 and show "0". Column 0 holds the year and columns 1 to 12 the months. TableType steers
 * headers and total columns and Types the supply rows, so each is set before the call that reads
 * it. Labels on a map-backed form receive headers or cell texts. Failures are checked by run-time
 * error number: 9 for an index out of range, 438 for a property the control lacks.
 */
#include "results/detailed_data_class.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "results/result_views_fixture.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class DetailedData : public test::ResultViewsTest {
 protected:
  // One label for each table column, so index 7 can stand for column 7.
  DetailedData() : form("MonthData") {
    for (int i = 0; i <= 12; ++i) form.Add("MyLabel", "Label", i);
  }
  MapFormAccess form;
};

// Numbers start at 0 but texts start empty: an unfilled cell shows nothing rather than "0".
TEST_F(DetailedData, NewTableIsEmpty) {
  DetailedData_Class table;
  EXPECT_EQ(table.Value(0, 0), 0.0f);
  EXPECT_EQ(table.Value(50, 12), 0.0f);
  EXPECT_EQ(table.CellText(0, 0), "");
  EXPECT_EQ(table.DayPart + table.Sort + table.Types + table.TableType, 0);
}

TEST_F(DetailedData, HeadersFollowTheTableType) {
  struct Case {
    Integer tableType, column;
    const char* caption;
    bool visible;
    double fontSize;
  };
  // A column without a header reads "Unknown" in both layouts, but table type 0 leaves it visible
  // while type 1 hides it. Type 7 gets the same small font as type 1.
  const Case cases[] = {
      {0, 0, "Total", true, 8},       {0, 5, "Maj", true, 8},          {0, 10, "Okt", true, 8},
      {0, 12, "Dec", true, 8},        {0, 13, "Unknown", true, 8},     {0, -1, "Unknown", true, 8},
      {1, 0, "Total", true, 6},       {1, 5, "Vardag Natt", true, 6},  {1, 8, "Helg Natt", true, 6},
      {1, 9, "Unknown", false, 6},    {1, 10, "Unknown", false, 6},    {7, 3, "Total Vardag", true, 6},
  };
  DetailedData_Class table;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "table type " << c.tableType << ", column " << c.column);
    table.TableType = c.tableType;
    // Starts from the opposite visibility, so the check below passes only if SetLabel really wrote
    // the property.
    form.SetVisible({"MyLabel", 1}, !c.visible);
    table.SetLabel(form, {"MyLabel", 1}, "Header", 1, c.column);
    EXPECT_EQ(form.Caption({"MyLabel", 1}), c.caption);
    EXPECT_EQ(form.Visible({"MyLabel", 1}), c.visible);
    EXPECT_EQ(form.FontSize({"MyLabel", 1}), c.fontSize);
  }
}

TEST_F(DetailedData, HeadersAreInTheLanguageInUse) {
  // The language is shared program state, so it is put back at the end. The checks in between are
  // EXPECT, which lets the test run on to that line after a mismatch.
  const std::string saved = popt().Language().LanguageName;
  popt().Language().LanguageName = "English";
  const struct {
    Integer tableType, column;
    const char* caption;
  } cases[] = {{0, 5, "May"}, {0, 10, "Oct"}, {0, 1, "Jan"}, {1, 5, "Weekday Night"}, {1, 8, "Weekend Night"}};
  DetailedData_Class table;
  for (const auto& c : cases) {
    table.TableType = c.tableType;
    table.SetLabel(form, {"MyLabel", 1}, "Header", 1, c.column);
    EXPECT_EQ(form.Caption({"MyLabel", 1}), c.caption) << c.tableType << " " << c.column;
  }
  popt().Language().LanguageName = saved;
}

TEST_F(DetailedData, UnknownLabelTypeIsReportedAndChangesNothing) {
  ScriptedMessageBoxes boxes;
  form.SetCaption({"MyLabel", 0}, "Jan");
  DetailedData_Class table;
  // The label type is matched by case: "header" is not "Header".
  table.SetLabel(form, {"MyLabel", 0}, "header", 1, 0);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0],
            "Calling function DetailedData_Class:SetLabel with variable LabelType=header select between Header,Footer and "
            "Sort");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  EXPECT_EQ(form.Caption({"MyLabel", 0}), "Jan");
  // Neither 8 nor 6, the sizes a header sets, so the font was not touched before the message.
  EXPECT_EQ(form.FontSize({"MyLabel", 0}), 8.25);
}

TEST_F(DetailedData, LabelWithoutAPropertyKeepsWhatWasSetBefore) {
  // A menu entry has a caption and a visibility but no font.
  form.Add("mnuMonth", "Menu");
  // Hidden first, so that being visible afterwards proves the write took place before the error.
  form.SetVisible("mnuMonth", false);
  DetailedData_Class table;
  // The font is set after caption and visibility, and nothing is rolled back when it fails.
  EXPECT_EQ(ErrorNumberOf([&] { table.SetLabel(form, "mnuMonth", "Header", 1, 2); }), 438);
  EXPECT_EQ(form.Caption("mnuMonth"), "Feb");
  EXPECT_TRUE(form.Visible("mnuMonth"));
}

TEST_F(DetailedData, CellsOutsideTheTableFail) {
  DetailedData_Class table;
  EXPECT_EQ(ErrorNumberOf([&] { table.Value(51, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table.CellText(0, -1); }), 9);
  // A "Value" label takes its caption from the cell texts, so row 51 fails here as it does in a
  // direct read.
  EXPECT_EQ(ErrorNumberOf([&] { table.SetLabel(form, {"MyLabel", 0}, "Value", 51, 0); }), 9);
}

// The week, whichever user day was calculated last: user day 1's month, plus user day 2's when
// the run has two (the run weighted each by its days per week).
TEST_F(DetailedData, ColumnsComeFromTheWeeksMonth) {
  runTables().USERDAY_I = 1;
  Put(MonthResults(1, 3), ResultPart::FanPart, 2, 12.5f);
  Put(MonthResults(2, 3), ResultPart::FanPart, 2, 5);
  // A decoy under index 1: the calls below ask for index 2, so 99 must not enter the sums.
  MonthResults(2, 3).FanPart().SetEne(1, 99);
  // Confirms the set is absent beforehand; otherwise the later check could not show that SetColumn
  // made it.
  ASSERT_FALSE(MonthResultsTable().has(2, 4));

  DetailedData_Class table;
  runTables().Bl_TwoUserDays = false;
  table.SetColumn(3, 2);
  EXPECT_EQ(table.Value(9, 3), 12.5f) << "one user day: user day 2's sets are not the run's";
  runTables().Bl_TwoUserDays = true;
  // Refilling replaces the column: 12.5 + 5 = 17.5, where adding to the earlier 12.5 would give
  // 30.
  table.SetColumn(3, 2);
  EXPECT_EQ(table.Value(9, 3), 17.5f);
  runTables().USERDAY_I = 2;
  table.SetColumn(3, 2);
  EXPECT_EQ(table.Value(9, 3), 17.5f);
  table.SetColumn(4, 2);
  EXPECT_TRUE(MonthResultsTable().has(2, 4)) << "a missing month set is made";

  table.TableType = 2;
  // Month 0 is the year's set. Two user days are still switched on, so the total column becomes 3
  // + 1 = 4.
  Put(MonthResults(1, 0), ResultPart::FanPart, 2, 3);
  Put(MonthResults(2, 0), ResultPart::FanPart, 2, 1);
  table.SetTotalColumn(0, 2);
  EXPECT_EQ(table.Value(9, 0), 0.0f) << "no table of that type";
  table.TableType = 1;
  table.SetTotalColumn(0, 2);
  EXPECT_EQ(table.Value(9, 0), 4.0f);

  EXPECT_EQ(ErrorNumberOf([&] { table.SetColumn(13, 0); }), 9);
}

TEST_F(DetailedData, SetValueFillsNumbersAndTexts) {
  // Whole day of user day 1: ElTotal 120 in the year, 10 a month; the cooling machines' 20 and
  // 5 in the year are left out of the shown total.
  Put(MonthResults(1, 0), ResultPart::ElTotal, 0, 120);
  Put(MonthResults(1, 0), ResultPart::CoolMachWaterEl, 0, 20);
  Put(MonthResults(1, 0), ResultPart::CoolMachEl, 0, 5);
  Put(MonthResults(1, 0), ResultPart::SolarPart, 0, 250);
  for (Integer m = 1; m <= 12; ++m) {
    Put(MonthResults(1, m), ResultPart::ElTotal, 0, 10);
    // Each month holds its own number, so a value read from the wrong month shows at once.
    Put(MonthResults(1, m), ResultPart::HeatRad, 0, static_cast<Single>(m));
  }
  // Heat supply, kind 2 (Types), unit 2, ventilation: 78 kWh a year, m kWh in month m.
  Supply().UnitNr = 2;
  PutSupply(2, 2, 2, 78);
  PutSupply(1, 1, 1, 50);  // kind 1: another quantity

  DetailedData_Class table;
  // Chosen before SetValue, which fills the supply rows from this kind only; the 50 stored under
  // kind 1 must stay out.
  table.Types = 2;
  table.SetValue(0);
  EXPECT_EQ(table.Value(11, 0), 120.0f);
  EXPECT_EQ(table.Value(5, 0), 20.0f);
  EXPECT_EQ(table.Value(37, 0), 250.0f);
  EXPECT_EQ(table.Value(0, 7), 7.0f);
  EXPECT_FLOAT_EQ(table.Value(21, 0), 780.0f);  // 78 kWh x 1000 / 100 m²
  // Month 6 has 6 kWh: 6 x 1000 / 100 m² = 60.
  EXPECT_FLOAT_EQ(table.Value(21, 6), 60.0f);
  EXPECT_EQ(table.Value(16, 0), 0.0f);

  EXPECT_EQ(table.CellText(11, 0), "95");  // 120 - 20 - 5
  // The number in this cell is 20, but its text is zero, in line with the machines being left out
  // of the total.
  EXPECT_EQ(table.CellText(5, 0), "0");
  EXPECT_EQ(table.CellText(6, 4), "0");
  EXPECT_EQ(table.CellText(37, 0), "250");
  EXPECT_EQ(table.CellText(0, 7), "7");
  EXPECT_EQ(table.CellText(21, 0), "") << "the supply rows get no texts";
  // Row 0, column 7: the label receives the finished cell text.
  table.SetLabel(form, {"MyLabel", 7}, "Value", 0, 7);
  EXPECT_EQ(form.Caption({"MyLabel", 7}), "7");
}

TEST_F(DetailedData, RowValueTextsOfTheCoolingMachinesAreZero) {
  Put(MonthResults(1, 0), ResultPart::CoolMachWaterEl, 0, 20);
  Put(MonthResults(1, 2), ResultPart::CoolMachWaterEl, 0, 4);
  DetailedData_Class table;
  table.SetValue(0);
  // Rewrites the texts of one row across all 13 columns and leaves the numbers from SetValue
  // alone.
  table.SetRowValue(5, 0);
  for (Integer c = 0; c <= 12; ++c) EXPECT_EQ(table.CellText(5, c), "0") << c;
  EXPECT_EQ(table.Value(5, 2), 4.0f) << "the numbers stay";
  EXPECT_EQ(ErrorNumberOf([&] { table.SetRowValue(51, 0); }), 9);
}

TEST_F(DetailedData, ZeroFloorAreaShowsZeroPerSquareMetreAndFillsTheRest) {
  Supply().UnitNr = 1;
  PutSupply(1, 1, 1, 78);
  Put(MonthResults(1, 6), ResultPart::PersonPart, 1, 33);
  Put(MonthResults(1, 6), ResultPart::SolarPart, 1, 44);
  Put(MonthResults(1, 0), ResultPart::HotWater, 1, 55);
  // Supply figures are divided by this area, so it must be zero before SetValue runs. With 100 m²
  // the 78 kWh would give 780; with none the rows read 0, and filling must continue past them.
  Bv().Bv_Totalyta = 0.0f;

  DetailedData_Class table;
  table.Types = 1;
  table.SetValue(1);
  for (Integer c = 0; c <= 12; ++c)
    for (Integer r = 16; r <= 23; ++r) EXPECT_EQ(table.Value(r, c), 0.0f) << r << " " << c;
  EXPECT_EQ(table.Value(36, 6), 33.0f) << "rows written after the supply rows are filled";
  EXPECT_EQ(table.Value(37, 6), 44.0f);
  EXPECT_EQ(table.CellText(2, 0), "55");
  EXPECT_EQ(table.CellText(36, 6), "33");
}

}  // namespace
}  // namespace qn7
