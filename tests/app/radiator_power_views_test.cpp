// A type building's radiators have one maximum power in every view of one run: the result record
// the result window, Results page and workbook show, the power duration's highest power per class
// and the heater power table's radiator peak of its heating unit. The flats' coldest class has
// hours by day only, and its night balance needs more than any hour the nights reach: no view may
// take that night.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/power_duration_series.h"
#include "calc/run_driver.h"
#include "dialogs/loads/heater_power_table.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

class RadiatorPower : public ::testing::TestWithParam<const char*> {};

TEST_P(RadiatorPower, TheResultRecordTheDurationAndTheHeaterTableGiveOnePeak) {
  test::StartedProgram program(GetParam(), true);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  ASSERT_TRUE(test::OpenFromStartPanel(GetParam()));
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const double area = Bv().Bv_Totalyta;
  const double record = YearResult().HeatRad().MaxEff(0);  // W/m²
  ASSERT_GT(record, 5.0);

  // The duration's radiator band (heating specified, all days, the year), W/m²: its highest class.
  PowerDurationSeries series;
  PowerDurationCurve curve;
  PowerDurationChoice choice;
  choice.typeOfPower = 1;
  BuildDurationCurve(series, curve, choice);
  Single highest = 0;
  for (int t = kDurationClassMin; t <= kDurationClassMax; ++t)
    if (DurationClassHours(t, 0) > 0)
      highest = std::max(highest, series.ComponentPower[1][static_cast<std::size_t>(t - kDurationClassMin)]);
  EXPECT_NEAR(record, highest, 1e-4);
  // Without a heating coil the chart's "Max power" (heating total) is the radiators' peak.
  if (YearResult().HeatBatt().MaxEff(0) == 0.0) {
    PowerDurationSeries total;
    PowerDurationCurve totalCurve;
    BuildDurationCurve(total, totalCurve, PowerDurationChoice{});
    EXPECT_NEAR(totalCurve.maxPower, record, 1e-4);
  }

  // The heating unit's radiators in the heater table, kW to a tenth: the record over the floor.
  const HeaterPowerView table = CurrentHeaterPowerTable();
  ASSERT_FALSE(table.unitRows.empty());
  const auto radiators = std::find_if(table.unitRows.begin(), table.unitRows.end(),
                                      [](const HeaterPowerRow& r) { return r.row == 4 * 1 + 1; });
  ASSERT_NE(radiators, table.unitRows.end());
  const double shownKw = std::stod(radiators->cells[1]);
  EXPECT_NEAR(shownKw, record * area / 1000.0, 0.05 + 1e-9) << radiators->cells[1] << " kW against " << record
                                                             << " W/m² over " << area << " m²";
}

INSTANTIATE_TEST_SUITE_P(TypeBuildings, RadiatorPower, ::testing::Values("Kontor.QN7", "Hyresfast.QN7", "Skola.QN7"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

}  // namespace
}  // namespace qn7
