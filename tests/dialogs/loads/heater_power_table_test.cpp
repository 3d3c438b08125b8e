// The heater power table: each unit's peaks per consumer, user day and part of the day over the
// outdoor-temperature classes, the total as the largest coincident sum, the "Totalt" columns,
// the sum row, the rows' places and the narrow window without a weekday/holiday split.
#include "dialogs/loads/heater_power_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/run/climate_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7::test {
namespace {
namespace heater_power_table_test {

using Cells = std::vector<std::string>;

class HeaterPowerTableTest : public StateTest {
 protected:
  // A heat supply of units named "P1", "P2", ...
  void Units(int n) {
    supply_.UnitNr = static_cast<Integer>(n);
    for (int u = 1; u <= n; ++u) {
      auto unit = std::make_shared<PrimärEnergiUnits>();
      unit->Name = "P" + std::to_string(u);
      supply_.SetUnit(static_cast<Integer>(u), unit);
    }
  }
  // Power of unit u, consumer c, user day d, day part p at class t, which has hours of that part.
  void Put(int d, int u, int c, int p, int t, Single kW) {
    power_->at(d, u, c, p, t) = kW;
    climateTables().Kv_MonthShare.at(p, 0, t) = 1.0f;
  }
  HeaterPowerView View(bool split = true) const { return HeaterPowerTableView(supply_, *power_, split); }
  static Cells Values(const HeaterPowerRow& row) { return Cells(row.cells.begin() + 1, row.cells.end()); }
  static const HeaterPowerRow& RowNumbered(const HeaterPowerView& v, Integer row) {
    for (const HeaterPowerRow& r : v.unitRows)
      if (r.row == row) return r;
    ADD_FAILURE() << "no row " << row;
    return v.sumRow;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  Primärenergi supply_;
  std::unique_ptr<RunTables::HeatGenPowerTable> power_ = std::make_unique<RunTables::HeatGenPowerTable>();
};

TEST_F(HeaterPowerTableTest, EachColumnShowsItsUserDayAndPartOfTheDay) {
  Units(1);
  // Radiators: weekdays 10 by day and 6 at night, holidays 8 and 12, at the coldest class; lower
  // elsewhere, and a negative value, which never shows.
  Put(1, 1, 1, 1, -40, 10.0f);
  Put(1, 1, 1, 2, -40, 6.0f);
  Put(2, 1, 1, 1, -40, 8.0f);
  Put(2, 1, 1, 2, -40, 12.0f);
  Put(1, 1, 1, 1, 0, 9.5f);
  Put(2, 1, 1, 2, 20, 11.0f);
  Put(1, 1, 2, 1, 0, -3.0f);
  // Consumers outside radiators, ventilation and hot water are no row's.
  Put(1, 1, 0, 1, 0, 99.0f);
  Put(1, 1, -2, 2, 0, 99.0f);
  const HeaterPowerView v = View();
  // Both days: whole day max(10, 6, 8, 12) = 12, day max(10, 8) = 10, night max(6, 12) = 12,
  // and their "Totalt" after them 12; weekdays day 10, night 6, "Totalt" max(10, 6) = 10;
  // holidays day 8, night 12, "Totalt" max(8, 12) = 12.
  const Cells radiators = {"12,0", "10,0", "12,0", "12,0", "10,0", "6,0", "10,0", "8,0", "12,0", "12,0", "kW"};
  EXPECT_EQ(Values(RowNumbered(v, 5)), radiators);
  EXPECT_EQ(RowNumbered(v, 5).cells[0], "P1 Radiatorer");
  const Cells nothing = {"0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "kW"};
  EXPECT_EQ(Values(RowNumbered(v, 6)), nothing);
  EXPECT_EQ(RowNumbered(v, 6).cells[0], "P1 Ventilation");
  EXPECT_EQ(Values(RowNumbered(v, 7)), nothing);
  EXPECT_EQ(RowNumbered(v, 7).cells[0], "P1 Varmvatten");
  // The radiators alone make the total.
  EXPECT_EQ(Values(RowNumbered(v, 4)), radiators);
  EXPECT_EQ(RowNumbered(v, 4).cells[0], "P1 Totalt");
  EXPECT_EQ(v.sumRow.cells[0], "Summa effekter");
  EXPECT_EQ(Values(v.sumRow), radiators);
}

TEST_F(HeaterPowerTableTest, AClassWithoutHoursInTheDayPartSetsNoPeak) {
  Units(1);
  // The coldest class has 5 hours by day and none by night; its night balance needs 14 kW,
  // more than any night hour the climate has (9 kW at class -10).
  Put(1, 1, 1, 1, -19, 12.0f);
  Put(1, 1, 1, 2, -10, 9.0f);
  power_->at(1, 1, 1, 2, -19) = 14.0f;
  const HeaterPowerView v = View();
  EXPECT_EQ(RowNumbered(v, 5).cells[5], "12,0");  // weekdays by day
  EXPECT_EQ(RowNumbered(v, 5).cells[6], "9,0");   // weekdays by night, not 14
  EXPECT_EQ(RowNumbered(v, 5).cells[1], "12,0");  // all days, whole day
  EXPECT_EQ(RowNumbered(v, 4).cells[1], "12,0");
}

TEST_F(HeaterPowerTableTest, TheTotalIsTheLargestCoincidentSumAndTheSumRowAddsTheUnitsTotals) {
  Units(2);
  // Unit 1, weekday days: radiators 10 with ventilation 2 and hot water 3 at class -40,
  // radiators 1 with ventilation 7 and hot water 3 at class 10.
  Put(1, 1, 1, 1, -40, 10.0f);
  Put(1, 1, 2, 1, -40, 2.0f);
  Put(1, 1, 3, 1, -40, 3.0f);
  Put(1, 1, 1, 1, 10, 1.0f);
  Put(1, 1, 2, 1, 10, 7.0f);
  Put(1, 1, 3, 1, 10, 3.0f);
  // Unit 2: 1 kW of radiators at class -40, 4 + 5 kW at class 10.
  Put(1, 2, 1, 1, -40, 1.0f);
  Put(1, 2, 1, 1, 10, 4.0f);
  Put(1, 2, 2, 1, 10, 5.0f);
  const HeaterPowerView v = View();
  // Unit 1: 10 + 2 + 3 = 15 at -40 against 1 + 7 + 3 = 11 at 10; the peaks' sum 10 + 7 + 3 = 20
  // is never reached.
  EXPECT_EQ(RowNumbered(v, 4).cells[1], "15,0");
  EXPECT_EQ(RowNumbered(v, 4).cells[5], "15,0");
  EXPECT_EQ(RowNumbered(v, 5).cells[1], "10,0");
  EXPECT_EQ(RowNumbered(v, 6).cells[1], "7,0");
  EXPECT_EQ(RowNumbered(v, 7).cells[1], "3,0");
  EXPECT_EQ(RowNumbered(v, 4).cells[6], "0,0");  // no night
  // The groups' "Totalt": both user days 15, weekdays 15, holidays none.
  EXPECT_EQ(RowNumbered(v, 4).cells[4], "15,0");
  EXPECT_EQ(RowNumbered(v, 4).cells[7], "15,0");
  EXPECT_EQ(RowNumbered(v, 4).cells[10], "0,0");
  // Unit 2: max(1, 4 + 5) = 9.
  EXPECT_EQ(RowNumbered(v, 8).cells[1], "9,0");
  EXPECT_EQ(RowNumbered(v, 8).cells[0], "P2 Totalt");
  // The sum row: 15 + 9 = 24, above the supply's own peak max(15 + 1, 11 + 9) = 20.
  EXPECT_EQ(v.sumRow.cells[1], "24,0");
  EXPECT_EQ(v.sumRow.cells[5], "24,0");
  EXPECT_EQ(v.sumRow.cells[8], "0,0");  // no holiday
}

TEST_F(HeaterPowerTableTest, RowsLieInBlocksOfFourPerUnitAboveTheLineAndTheSumRow) {
  struct Case {
    int units;
    bool split;
    Long width, kwLeft, lineTop, sumTop, height, unitsHeight, unitsShownHeight;
  };
  // H = min(units, 5) x 1125: the line at H + 530, the sum row at H + 600, the window H + 2000
  // high; the units' area from below the headings (360 + 255 = 615) down to the bottom of the
  // last unit's last row, units x 1125 + 530, so units x 1125 - 85 high.
  const Case cases[] = {
      {0, false, 7965, 6720, 530, 600, 2000, 0, 0},
      {2, true, 16215, 15000, 2780, 2850, 4250, 2165, 2165},
      {5, true, 16215, 15000, 6155, 6225, 7625, 5540, 5540},
      // Seven units scroll in the room of five: 7 x 1125 - 85 = 7790.
      {7, false, 7965, 6720, 6155, 6225, 7625, 7790, 5540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " units, split " << c.split);
    Units(c.units);
    const HeaterPowerView v = View(c.split);
    EXPECT_EQ(v.allColumns, c.split);
    EXPECT_EQ(v.width, c.width);
    EXPECT_EQ(v.kwLeft, c.kwLeft);
    EXPECT_EQ(v.lineTop, c.lineTop);
    EXPECT_EQ(v.sumRow.row, 0);
    EXPECT_EQ(v.sumRow.top, c.sumTop);
    EXPECT_EQ(v.height, c.height);
    EXPECT_EQ(v.unitsTop, 615);
    EXPECT_EQ(v.unitsHeight, c.unitsHeight);
    EXPECT_EQ(v.unitsShownHeight, c.unitsShownHeight);
    ASSERT_EQ(v.unitRows.size(), static_cast<std::size_t>(4 * c.units));
    const Cells zeros = {"0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "kW"};
    EXPECT_EQ(Values(v.sumRow), zeros);
  }
  // Unit u's rows 4u + 1, 4u + 2, 4u + 3 and 4u at ((u - 1) x 4.5 + r) x 250 + 400, r = 1..4.
  Units(7);
  const HeaterPowerView v = View();
  const std::pair<Integer, Long> rows[] = {{5, 650},   {6, 900},   {7, 1150},  {4, 1400},
                                           {9, 1775},  {10, 2025}, {11, 2275}, {8, 2525},
                                           {29, 7400}, {30, 7650}, {31, 7900}, {28, 8150}};
  for (const auto& [row, top] : rows) EXPECT_EQ(RowNumbered(v, row).top, top) << row;
  EXPECT_EQ(RowNumbered(v, 30).cells[0], "P7 Ventilation");
}

TEST_F(HeaterPowerTableTest, TheUsersDecimalSignAndAUnitPlaceWithoutUnit) {
  supply_.UnitNr = 2;  // place 2 empty: a row without a name
  ASSERT_FALSE(supply_.HasUnit(2));
  Put(1, 2, 3, 2, 5, 2.25f);
  {
    ScopedLocaleSigns english{defaultLocaleSigns()};
    const HeaterPowerView v = View();
    // 2.25 to one decimal, half away from zero.
    EXPECT_EQ(RowNumbered(v, 11).cells[3], "2.3");
    EXPECT_EQ(RowNumbered(v, 11).cells[0], " Varmvatten");
  }
  EXPECT_EQ(RowNumbered(View(), 11).cells[3], "2,3");
}

// The English program names each unit's rows and the sum row in English; the unit's own name
// stays as the project holds it.
TEST_F(HeaterPowerTableTest, TheEnglishProgramNamesTheRowsInEnglish) {
  popt().Language().LanguageName = "English";
  Units(1);
  const HeaterPowerView v = View();
  // Unit 1's rows: 5 radiators, 6 ventilation, 7 hot water, 4 total.
  const std::pair<Integer, const char*> rows[] = {
      {5, "P1 Radiators"}, {6, "P1 Ventilation"}, {7, "P1 Hot water"}, {4, "P1 Total"}};
  for (const auto& [row, name] : rows) EXPECT_EQ(RowNumbered(v, row).cells[0], name) << row;
  EXPECT_EQ(v.sumRow.cells[0], "Sum of the powers");
}

}  // namespace heater_power_table_test
}  // namespace
}  // namespace qn7::test
