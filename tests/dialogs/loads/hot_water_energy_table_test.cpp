// The detailed hot-water dialog's table of intermediate values as it is written into the table
// window: the classes per part of year, the description lines, the cells, "-" for unset limits.
#include "dialogs/loads/hot_water_energy_table.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "model/loads/hot_water_class.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7::test {
namespace {

// Stands in for the table window and records what FillHotWaterEnergyTable sends to it. Each map
// keeps only the last write per key, so a cell written twice shows its final value. The two
// counters tell how often the colouring and the row clearing were asked for.
class HwTableRecorder : public HotWaterEnergyTable {
 public:
  void Color3D() override { ++colour3d; }
  void ClearRows() override { ++cleared; }
  void SuperHead(int line, const std::string& text) override { lines[line] = text; }
  void SetHead(int column, int mode, const std::string& text) override { heads[column] = {mode, text}; }
  void SetSort(int column, int mode, const std::string& text) override { units[column] = {mode, text}; }
  void SetData(int y, int w, int d, int column, int mode, std::optional<double> value) override {
    // An empty value is the "-" cell. It is stored like a number, so a dash stays distinct from a
    // cell that was not written at all.
    cells[{y, w, d, column}] = {mode, value};
  }
  // Throws std::out_of_range for a cell that was not written, so a false has_value() in a test
  // proves that the cell was written without a value.
  std::optional<double> Cell(int y, int w, int d, int column) const { return cells.at({y, w, d, column}).second; }

  int colour3d = 0, cleared = 0;
  std::map<int, std::string> lines;
  std::map<int, std::pair<int, std::string>> heads, units;
  std::map<std::tuple<int, int, int, int>, std::pair<int, std::optional<double>>> cells;
};

class HotWaterEnergyTableTest : public StateTest {
 protected:
  // The description lines print limits such as 0.0 with a decimal point, which depends on the
  // locale signs, so these are held at the defaults during each test.
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(HotWaterEnergyTableTest, ClassesPerPartOfYear) {
  struct Case {
    Single winter, summer;
    std::optional<int> mid, above, below;
  };
  // The class numbers run at twice the temperature. With limits 0 and 10 the middle is 2 x (0 +
  // 10) / 2 = 10, one degree above the summer limit is 2 x 11 = 22 and one degree below the winter
  // limit is 2 x -1 = -2. A limit of -999 is unset and empties the classes that need it.
  const Case cases[] = {
      {0, 10, 10, 22, -2},              // 0 + 10; 2 x 10 + 2; 2 x 0 - 2
      {-49, 49, 0, 100, -100},          // the ends of the model's classes
      {0.75f, 10.25f, 11, 22, 0},       // 11; 22.5 to the even 22; -0.5 to the even 0
      {-999, 10, std::nullopt, 22, std::nullopt},
      {0, -999, std::nullopt, std::nullopt, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.winter << " / " << c.summer);
    HotWater_Class model;
    model.WinterTemp = c.winter;
    model.SommerTemp = c.summer;
    const auto classes = YearPartClasses(model);
    // The indexes 0, 1 and 2 (midway, above, below) are also the first index of the table's cells.
    EXPECT_EQ(classes[0], c.mid);
    EXPECT_EQ(classes[1], c.above);
    EXPECT_EQ(classes[2], c.below);
  }
}

TEST_F(HotWaterEnergyTableTest, DescriptionLinesHeadingsAndCells) {
  HotWater_Class model;
  model.WinterTemp = 0;
  model.SommerTemp = 10;
  model.WinterTempAndel = 0.25f;
  model.SommerTempAndel = 0.2f;
  // The three temperature shares add up to the whole year: 0.25 + 0.2 + 0.55 = 1.
  model.BetweenTempAndel = 0.55f;
  // These percentages are those of equal use: half the year, 2 of 7 days and 14 of 24 hours.
  model.PartSummerTime = 50;
  model.PartWeekendTime = static_cast<Single>(200.0 / 7);
  model.PartNightTime = static_cast<Single>(1400.0 / 24);
  // Called before the table is filled, because the cells below are checked for their shares of
  // time. The test with an unset limit leaves the call out, as it only asks whether cells hold a
  // value.
  model.GetDistrub();
  HwTableRecorder table;
  FillHotWaterEnergyTable(table, model, 1000);
  EXPECT_EQ(table.colour3d, 1);
  EXPECT_EQ(table.cleared, 1);
  // 0.25 x 8760 = 2190 h, 0.2 x 8760 = 1752 h.
  EXPECT_EQ(table.lines[1], "När utetemp är under 0.0°C (det motsvarar 25% eller 2190 tim)");
  EXPECT_EQ(table.lines[2], "När utetemp är över 10.0°C (det motsvarar 20% eller 1752 tim)");
  // Half of 0.55 to each side: (0.275 + 0.25) x 8760 = 4599 h and (0.275 + 0.2) x 8760 = 4161 h.
  EXPECT_EQ(table.lines[0], "Med mellanliggande del 55% består vinterhalvåret av 4599 tim och sommarhalvåret av 4161 tim");
  EXPECT_EQ(table.heads[0], (std::pair<int, std::string>{1, "Fördelning"}));
  EXPECT_EQ(table.heads[6], (std::pair<int, std::string>{2, "Andel av året"}));
  EXPECT_EQ(table.units[8], (std::pair<int, std::string>{1, "[W/m²]"}));
  EXPECT_EQ(table.units[9], (std::pair<int, std::string>{1, "[tim]"}));
  // Winter, working days, day hours: 0.5 x 5/7 x 10/24 = 0.14881 of the year, 1303.6 h rounded
  // down to 1303.
  EXPECT_NEAR(*table.Cell(1, 1, 1, 1), 0.14881, 1e-5);
  // Column 0 is column 1 in per cent, 0.14881 x 100, so the tolerance is 100 times wider as well.
  EXPECT_NEAR(*table.Cell(1, 1, 1, 0), 14.881, 1e-3);
  EXPECT_EQ(*table.Cell(1, 1, 1, 9), 1303);
  // Index 0 in all three places is the total, with no split by season, week or day.
  EXPECT_EQ(*table.Cell(0, 0, 0, 9), 8760);  // the whole year
  EXPECT_NEAR(*table.Cell(1, 1, 2, 6), 0.2, 1e-6);  // the summer share sits in row block 1
  // The cell has mode 2, the same as the heading of its column 6.
  EXPECT_EQ(table.cells.at({1, 1, 2, 6}).first, 2);
  EXPECT_TRUE(table.Cell(0, 1, 1, 8).has_value());
}

TEST_F(HotWaterEnergyTableTest, TheEnglishTableWritesItsLinesHeadingsAndUnitsInEnglish) {
  // Must be set before the table is filled, since the texts are sent to the table during that
  // call.
  popt().Language().LanguageName = "English";
  HotWater_Class model;
  model.WinterTemp = 0;
  model.SommerTemp = 10;
  model.WinterTempAndel = 0.25f;
  model.SommerTempAndel = 0.2f;
  model.BetweenTempAndel = 0.55f;
  // The summer, weekend and night percentages keep their defaults here. The hours in the lines are
  // still the Swedish ones, as they follow from the temperature shares alone.
  model.GetDistrub();
  HwTableRecorder table;
  FillHotWaterEnergyTable(table, model, 1000);
  // The hours as in Swedish: 2190, 1752, 4599 and 4161.
  EXPECT_EQ(table.lines[1], "When the outdoor temperature is below 0.0°C (that is 25% or 2190 h)");
  EXPECT_EQ(table.lines[2], "When the outdoor temperature is above 10.0°C (that is 20% or 1752 h)");
  EXPECT_EQ(table.lines[0], "With 55% in between, the winter half-year has 4599 h and the summer half-year 4161 h");
  EXPECT_EQ(table.heads[0], (std::pair<int, std::string>{1, "Distribution"}));
  EXPECT_EQ(table.heads[6], (std::pair<int, std::string>{2, "Share of the year"}));
  EXPECT_EQ(table.units[9], (std::pair<int, std::string>{1, "[h]"}));
}

TEST_F(HotWaterEnergyTableTest, UnsetLimitShowsDashCellsForItsPartsOfYear) {
  HotWater_Class model;
  model.WinterTemp = -999;
  model.SommerTemp = 10;
  HwTableRecorder table;
  FillHotWaterEnergyTable(table, model, 1000);
  // Both columns depend on an outdoor temperature class, so a missing limit empties them only in
  // the parts of the year that use it.
  for (int column : {5, 8}) {
    SCOPED_TRACE(column);
    EXPECT_FALSE(table.Cell(0, 1, 1, column).has_value());  // midway needs both limits
    EXPECT_TRUE(table.Cell(1, 1, 1, column).has_value());   // above the summer limit
    EXPECT_FALSE(table.Cell(2, 1, 1, column).has_value());  // below the winter limit
  }
  // The share of time in column 0 needs no limit, so it is filled even below the unset winter
  // limit.
  EXPECT_TRUE(table.Cell(2, 1, 1, 0).has_value());
}

}  // namespace
}  // namespace qn7::test
