#include "printing/results_table_print.h"

#include <algorithm>
#include <string>

#include "model/input/bv_input.h"
#include "model/results/electricity_net_of_cells.h"
#include "model/results/run_results.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/print_target.h"
#include "printing/printout_guard.h"
#include "printing/value_rows.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

constexpr Long kBandRed = 0x0000FF;
constexpr Long kBandGreen = 0x00FF00;
constexpr Long kBandBlue = 0xFF0000;
constexpr Long kBandYellow = 0x00FFFF;

// Parts by group: heating 5, electricity 7, cooling 4, free heat 2.
constexpr int kResultGroupSizes[4] = {5, 7, 4, 2};

// The row arguments of both tables (a row's top is 0.5 row + 6.3 cm).
constexpr double kResultsTablePowerRows[kPrintedResultParts] = {0, 1, 2, 3, 4, 5.5, 6.5, 7.5, 8.5,
                                                                9.5, 10.5, 11.5, 13, 14, 15, 16, 17, 18};
constexpr double kResultPagePowerRows[kPrintedResultParts] = {0, 1, 2, 3, 4, 5.5, 6.5, 7.5, 8.5,
                                                              9.5, 10.5, 11.5, 13, 14, 15, 16, 17.5, 18.5};
constexpr double kResultsTableEnergyStart = 20.3;
constexpr double kResultPageEnergyStart = 21.3;

std::string ResultsText(Integer n) { return popt().Language().Strings(n); }

void ResultsHeadingCell(const std::string& text, double x, double y, double width, double height) {
  FieldFonts f;
  f.labelSize = 10;
  f.valueSize = 12;
  f.labelBold = f.valueBold = true;
  PrintTextField(text, "", x, y, width, height, 1, 0, f);
}

// Written as the day and night heads beside them are ("Max", "Total"), not in capitals.
constexpr Integer kResultsMaxText = 3228;
constexpr Integer kResultsTotalText = 2872;

// The four captions over a block: its heading, day, night and total.
void ResultsHeading(const std::string& heading, Integer totalText, double y, double height, double columnWidth) {
  ResultsHeadingCell(heading, 2, y, 6, height);
  ResultsHeadingCell(ResultsText(1022), 8, y, columnWidth, height);
  ResultsHeadingCell(ResultsText(1023), 11, y, columnWidth, height);
  ResultsHeadingCell(ResultsText(totalText), 14, y, columnWidth, height);
}

// Drawn straight on the surface, before the group's white cells, so its colour frames them.
void ResultsBand(const ResultBand& band) {
  // Inside the page's frame: a band from 1.4 to 19.7 painted over its side lines.
  double x1 = 1.5, y1 = band.top, x2 = std::min(19.55, static_cast<double>(popt().prints().Max_X) - 0.15),
         y2 = band.bottom;
  const Single dx1 = DeviceX(x1);
  const Single dy1 = DeviceY(y1);
  const Single dx2 = DeviceX(x2);
  const Single dy2 = DeviceY(y2);
  PrintTarget().Line(dx1, dy1, dx2, dy2, band.colour, LineForm::FilledBox);
}

// The power heading notes a design heating power confirmed in the dimensioning window.
std::string PowerHeadingText(const std::string& note) {
  return ResultsText(2570) + (Bv().EffDim.Fixed == 1 ? note : std::string());
}

// One block: per group its band, then its rows.
template <class Row>
void ResultsBlock(const std::array<ResultBand, 8>& bands, int firstBand, Row&& row) {
  int k = 0;
  for (int g = 0; g < 4; ++g) {
    ResultsBand(bands[static_cast<std::size_t>(firstBand + g)]);
    for (int i = 0; i < kResultGroupSizes[g]; ++i, ++k) row(k);
  }
}

void DrawResultsTable() {
  PrintBlankett(ResultsText(printWholeBuilding() ? 2564 : 2566));
  ResultatClass& result = YearResult();
  ResultsHeading(PowerHeadingText(ResultsText(2519)), kResultsMaxText, 5.9, 0.6, 3.6);
  ResultsBlock(kResultsTableBands, 0, [&](int k) {
    double row = kResultsTablePowerRows[k];
    PrintPowerRow(result.Part(kResultsTableParts[static_cast<std::size_t>(k)].part), row, 0.45, 10, false, false,
                  true);
  });
  ResultsHeading(ResultsText(2572), kResultsTotalText, 16.1, 0.45, 4);
  ResultsBlock(kResultsTableBands, 4, [&](int k) {
    double row = kResultsTablePowerRows[k] + kResultsTableEnergyStart;
    const FysikalClass& q = result.Part(kResultsTableParts[static_cast<std::size_t>(k)].part);
    // The electricity total is less the cells' yield, which has no row of its own here.
    const bool total = kResultsTableParts[static_cast<std::size_t>(k)].part == ResultPart::ElTotal;
    FysikalClass& cells = result.SolCellPart();
    PrintEnergyRow(q, row, 0.45, 10, false, false, true,
                   total ? ElectricityTotalNameNetOfCells(std::string(q.Namn()), cells.Ene(0), EnergyRowFigure(cells, 0))
                         : std::string());
  });
}

// The result page has the persons before the sun.
const PrintedResultPart& ResultPagePart(int k) {
  return kResultsTableParts[static_cast<std::size_t>(k < 16 ? k : 33 - k)];
}

void DrawResultPage(Integer powerUnit, Integer energyUnit, Integer resultSet) {
  PrintBlankett(CaptionByLanguage("Resultat", "Results"));
  ResultatClass& result = YearResult();
  ResultsHeading(PowerHeadingText(ResultsText(2519)), kResultsMaxText, 5.9, 0.6, 3.6);
  ResultsBlock(kResultPageBands, 0, [&](int k) {
    const PrintedResultPart& p = ResultPagePart(k);
    double row = kResultPagePowerRows[k];
    PrintMaxPowerRow(result.Part(p.part), row, 0.45, 10, false, false, true, powerUnit, resultSet, p.storedColumn);
  });
  ResultsHeading(ResultsText(2572), kResultsTotalText, 16.6, 0.45, 4);
  ResultsBlock(kResultPageBands, 4, [&](int k) {
    const PrintedResultPart& p = ResultPagePart(k);
    double row = kResultPagePowerRows[k] + kResultPageEnergyStart;
    const FysikalClass& q = result.Part(p.part);
    std::string name;
    if (p.part == ResultPart::ElTotal) {
      // The cells' yield the total is less, of the same result set: the window's cells row.
      constexpr Integer kCellsRow = 40;
      const double cells = UnitEnergyRowValue(result.SolCellPart(), resultSet, kCellsRow, 2);
      name = ElectricityTotalNameNetOfCells(std::string(q.Namn()), cells, UnitEnergyRowFigure(cells, energyUnit));
    }
    PrintUnitEnergyRow(q, row, 0.45, 10, false, false, true, energyUnit, resultSet, p.storedColumn, name);
  });
}

}  // namespace

#define QN7_PRINTED(part, column) PrintedResultPart{ResultPart::part, column}
const std::array<PrintedResultPart, kPrintedResultParts> kResultsTableParts = {
    QN7_PRINTED(HeatRad, 0),       QN7_PRINTED(HeatBatt, 1),   QN7_PRINTED(HotWater, 2),
    QN7_PRINTED(TotalHeat, 3),     QN7_PRINTED(HeatHX, 4),     QN7_PRINTED(CoolMachWaterEl, 5),
    QN7_PRINTED(CoolMachEl, 6),    QN7_PRINTED(LightPart, 7),  QN7_PRINTED(AuxPart, 8),
    QN7_PRINTED(FanPart, 9),       QN7_PRINTED(ExtraEl, 10),   QN7_PRINTED(ElTotal, 11),
    QN7_PRINTED(CoolMachWater, 12), QN7_PRINTED(CoolBatt, 13), QN7_PRINTED(CoolTotal, 14),
    QN7_PRINTED(CoolHX, 15),       QN7_PRINTED(SolarPart, 37), QN7_PRINTED(PersonPart, 36)};
#undef QN7_PRINTED

const std::array<ResultBand, 8> kResultsTableBands = {
    ResultBand{kBandRed, 6.2, 8.85},     ResultBand{kBandGreen, 8.95, 12.6}, ResultBand{kBandBlue, 12.7, 14.85},
    ResultBand{kBandYellow, 14.95, 15.8}, ResultBand{kBandRed, 16.35, 19},    ResultBand{kBandGreen, 19.1, 22.75},
    ResultBand{kBandBlue, 22.85, 25},    ResultBand{kBandYellow, 25.1, 26}};
const std::array<ResultBand, 8> kResultPageBands = {
    ResultBand{kBandRed, 6.2, 8.85},      ResultBand{kBandGreen, 8.95, 12.6}, ResultBand{kBandBlue, 12.7, 14.85},
    ResultBand{kBandYellow, 14.95, 16.2}, ResultBand{kBandRed, 16.85, 19.45}, ResultBand{kBandGreen, 19.6, 23.2},
    ResultBand{kBandBlue, 23.35, 25.45},  ResultBand{kBandYellow, 25.6, 26.8}};

// The preview shows these pages as they print; the caller's copy of the preview choice is not
// needed for that.
void PrintResultsTable(bool) { RunPrintout(kResultsPrintErrorTitle, DrawResultsTable); }

void PrintResultPage(bool, Integer powerUnitCode, Integer energyUnitCode, Integer resultSet) {
  RunPrintout(kResultsPrintErrorTitle, [&] { DrawResultPage(powerUnitCode, energyUnitCode, resultSet); });
}

}  // namespace qn7
