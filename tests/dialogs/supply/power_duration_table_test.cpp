// The power-duration list on class tables filled by hand, its sheet and its printed page.
#include "dialogs/supply/power_duration_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "dialogs/supply/power_duration_chart.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/spreadsheet.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class PowerDurationTable : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Classes -10, 0, 10 (-5, 0, 5 degC): building 30, 10, 10 and coil 2, 0, 0 W/m2;
    // 100, 200, 300 hours a year, class 10 none in March.
    Heat(-10, 30, 2, 100);
    Heat(0, 10, 0, 200);
    Heat(10, 10, 0, 300);
    climateTables().Kv_MonthShare.at(0, 3, -10) = 0.5f;
    climateTables().Kv_MonthShare.at(0, 3, 0) = 0.25f;
    BuildDurationCurve(s, c, choice);
  }
  static void Heat(int t, Single building, Single coil, Single hours) {
    balanceTables().HeatPowerByClass.at(1, 3, 1, t) = building;
    balanceTables().HeatPowerByClass.at(1, 1, 1, t) = coil;
    runTables().Kv_EffectiveHours.at(0, t) = hours;
  }
  PowerDurationSeries s;
  PowerDurationCurve c;
  PowerDurationChoice choice;
  PowerDurationRows rows;
};

TEST_F(PowerDurationTable, TheListFallsByPowerAndSkipsClassesWithoutHours) {
  ListPowerDurationRows(s, c, choice, 0, kDurationClasses, rows);
  ASSERT_EQ(rows.count, 3);
  // 32 W/m2 first, then the two at 10: the colder one first.
  EXPECT_FLOAT_EQ(rows.rows[0].total, 32.0f);
  EXPECT_FLOAT_EQ(rows.rows[0].components[0], 30.0f);
  EXPECT_FLOAT_EQ(rows.rows[0].components[1], 2.0f);
  EXPECT_FLOAT_EQ(rows.rows[0].components[2], 0.0f);
  EXPECT_DOUBLE_EQ(rows.rows[0].temperature, -5.0);
  EXPECT_DOUBLE_EQ(rows.rows[1].temperature, 0.0);
  EXPECT_FLOAT_EQ(rows.rows[2].runningHours, 600.0f);  // 100 + 200 + 300

  // March: class 10 has no hours and gives no row; 0.5 x 100 + 0.25 x 200 = 100 h.
  choice.yearPeriod = 3;
  ListPowerDurationRows(s, c, choice, 0, kDurationClasses, rows);
  ASSERT_EQ(rows.count, 2);
  EXPECT_FLOAT_EQ(rows.rows[0].hours, 50.0f);
  EXPECT_FLOAT_EQ(rows.rows[1].runningHours, 100.0f);

  // The printed table's limit.
  choice.yearPeriod = 0;
  ListPowerDurationRows(s, c, choice, 0, 2, rows);
  EXPECT_EQ(rows.count, 2);
}

TEST_F(PowerDurationTable, TheSheetAndThePageHoldTheListUnderTheirHeads) {
  ListPowerDurationRows(s, c, choice, 0, kDurationClasses, rows);
  PowerDurationTableTexts t;
  t.typeText = "Heating power total";
  t.hourText = "hour";
  t.unitText = "W/m²";
  t.componentNames = {"Radiators", "Ventilation air heating", "Local heaters"};
  // The curve takes each class's larger day part and user day: page and sheet say it is for sizing.
  popt().Language().SetStrings(kDurationDesignNoteText, "#note");
  MemoryWorksheet sheet("Sheet1");
  WritePowerDurationSheet(sheet, rows, t);
  // Row 1 the project's head, the table's rows one below where they stood without it.
  EXPECT_EQ(sheet.Formula(2, 1).ToString(), "Heating power total");
  EXPECT_EQ(sheet.Formula(4, 1).ToString(), "#note");
  EXPECT_EQ(sheet.Formula(6, 1).ToString(), "Time Total");
  EXPECT_EQ(sheet.Formula(6, 3).ToString(), "Radiators");
  EXPECT_EQ(sheet.Formula(7, 7).ToString(), "°C");
  EXPECT_DOUBLE_EQ(sheet.Formula(8, 1).ToDouble(), 100.0);
  EXPECT_DOUBLE_EQ(sheet.Formula(8, 6).ToDouble(), 32.0);
  EXPECT_DOUBLE_EQ(sheet.Formula(10, 1).ToDouble(), 600.0);
  EXPECT_DOUBLE_EQ(sheet.Formula(10, 7).ToDouble(), 5.0);  // class 10 / 2
  EXPECT_TRUE(sheet.Formula(11, 1).ToString().empty());

  RecordingCanvas page(11906, 16838);
  page.SetScaleMode(scale_mode::Centimetres);
  PrintPowerDurationTable(page, rows, t);
  std::vector<const TextOp*> texts;
  for (const CanvasOp& op : page.Ops())
    if (const auto* text = std::get_if<TextOp>(&op)) texts.push_back(text);
  const auto find = [&texts](const std::string& t) -> const TextOp* {
    for (const TextOp* op : texts)
      if (op->text == t) return op;
    return nullptr;
  };
  // The type line, the selection line, the design-curve note, the headings (a wide one over two
  // lines) and three rows.
  ASSERT_GE(texts.size(), 3u + 6u + 3u * 6u);
  EXPECT_EQ(texts[0]->text, "Heating power total");
  ASSERT_NE(find("#note"), nullptr);
  const TextOp* time = find("Time [hour]");
  const TextOp* first = find("100.0 (100.0)");
  const TextOp* cold = find("-5.0");
  const TextOp* last = find("600.0 (300.0)");
  ASSERT_TRUE(time && first && cold && last);
  EXPECT_LT(time->at.y, first->at.y);
  EXPECT_LT(first->at.y, last->at.y);
  EXPECT_NEAR(cold->at.y, first->at.y, 1e-6);
  // No text runs into the next on its line, and all end inside the frame (19.4 cm on A4).
  constexpr double kCm = 1440 / 2.54;
  RecordingCanvas measure(1000, 1000);
  for (const TextOp* a : texts) {
    measure.SetFont(a->font);
    const double end = a->at.x + measure.TextWidthTwips(a->text);
    EXPECT_LE(end, 19.4 * kCm) << a->text;
    for (const TextOp* b : texts)
      if (b != a && std::abs(b->at.y - a->at.y) < 1 && b->at.x > a->at.x) {
        EXPECT_LT(end, b->at.x) << '"' << a->text << "\" runs into \"" << b->text << '"';
      }
  }
}

}  // namespace
}  // namespace qn7
