/*
 * Prints table rows as bordered or plain text cells, turning numbers into text by display mode,
 * unit and the program's settings. Value rows place their columns between limits the caller gives,
 * while the result rows for power and energy gather three texts and share one fixed five-cell
 * layout. The choice between whole building and per square metre is read from the settings, and
 * the floor area from the building input. Two parameters carry state back to the caller, the row
 * position and the frame mode, so both need resetting before they are used for another row.
 */
#include "printing/value_rows.h"

#include "calc/print_number_format.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/result_bar_store.h"
#include "printing/print_cells.h"
#include "printing/print_target.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string RowText(Integer n) { return popt().Language().Strings(n); }

void ValueRowCell(const std::string& text, double x, double y, double width, double height, double size, bool bold,
             bool italic, double frameMode) {
  PrintTextCell(text, "", x, y, width, height, size, bold, italic, 1, frameMode);
}

// The first test wins when both hold; neither gives the middle text, 370.
std::string RowClassText(bool first, bool last) { return RowText(first ? 369 : last ? 371 : 370); }

// Prints name, three values and unit. The value cells are 2.9 wide on a step of 3, which leaves a
// gap of 0.1 cm between them.
void ResultRowCells(const FysikalClass& q, double& row, double h, double size, bool bold, bool italic, bool show,
               const std::array<std::string, 3>& values, const std::string& unit, const std::string& name = {}) {
  // Turns a row number into centimetres in the caller's own variable: 4 becomes 8.3. Passing that
  // 8.3 in again would give 10.45, so the caller must set a row number before each row.
  row = 0.5 * row + 6.3;
  const double y = row;
  static constexpr double kX[] = {8, 11, 14};
  // The hidden form repeats the same positions and sizes with empty texts, so the table keeps its
  // grid; a change to the layout must be made in both branches.
  if (!show) {
    ValueRowCell("", 1.5, y, 6.4, h, size, bold, italic, 1);
    for (double x : kX) ValueRowCell("", x, y, 2.9, h, size, bold, italic, 1);
    ValueRowCell("", 17, y, 2.6, h, size, bold, italic, 1);
    return;
  }
  ValueRowCell(name.empty() ? std::string(q.Namn()) : name, 1.5, y, 6.4, h, size, bold, italic, 1);
  for (int i = 0; i < 3; ++i) ValueRowCell(values[static_cast<size_t>(i)], kX[i], y, 2.9, h, size, bold, italic, 1);
  ValueRowCell(unit, 17, y, 2.6, h, size, bold, italic, 1);
}

// Periods in column order: day, night, then the whole year. Every result row indexes its columns
// through this.
constexpr int kRowPeriods[] = {1, 2, 0};

}  // namespace

bool printWholeBuilding() { return popt().ResPer_m2 != 0; }

// An empty result means that no cell is printed at all, which differs from a cell with empty text.
std::optional<std::string> ValueCellText(Integer mode, Single v, Integer decimals) {
  switch (mode) {
    case value_mode::Number:
    case value_mode::NumberAlso: return FormatNumberForPrint(Variant(v), decimals);
    case value_mode::NonNegative:
    case value_mode::Underlined:
      if (v < 0) return std::nullopt;
      return FormatNumberForPrint(Variant(v), decimals);
    // Any value other than zero takes text 1776, negative ones included.
    case value_mode::YesNo: return RowText(v != 0 ? 1776 : 1777);
    case value_mode::Sign: return v > 0 ? std::string("-") : RowText(v < 0 ? 2410 : 2411);
    // Here large values come first: 0.04 gives text 369, 0.02 gives 370 and 0.01 gives 371. A
    // value exactly on a limit falls in the middle class.
    case value_mode::ShareClass: return RowClassText(v > 0.035f, v < 0.01375f);
    // This mode and the next run the other way, with small values first: 2 gives text 369, 4.5
    // gives 370 and 7 gives 371.
    case value_mode::SmallClass: return RowClassText(v < 3.0f, v > 6.0f);
    case value_mode::LargeClass: return RowClassText(v < 300000.0f, v > 1250000.0f);
    default: return std::nullopt;
  }
}

void PrintValueRow(Integer decimals, Integer displayMode, Integer columnCount, const std::string& label,
                   const std::array<Single, 8>& values, const std::string& unit, double& frameMode,
                   double columnsLeft, double columnsRight, double row, const ValueRowFonts& f,
                   std::optional<Integer> printCount, double cellHeight) {
  // Shifted by one so that columns count from 1. Slot 9 has no source value and stays zero, so a
  // print count of 9 shows a zero in its last cell.
  std::array<Single, 10> table{};
  for (size_t i = 0; i < 8; ++i) table[i + 1] = values[i];
  const double y = 0.6 * row + 6.7;
  double labelX = 1.5;
  // The tens are a flag for the right half: 12 moves the label to 10.6 cm and leaves 2 as the
  // frame mode. As the caller's variable is changed, the next right-half row needs the 10 added
  // again.
  if (frameMode >= 10) {
    labelX = 10.6;
    frameMode -= 10;
  }
  // The row's end follows from where the columns end, not from the flag above: up to 9 cm it
  // closes at 10.5, beyond that at 19.5.
  const bool unitToHalf = columnsRight <= 9;
  const double unitEnd = unitToHalf ? 10.5 : 19.5;
  // A row without columns becomes one blank cell, and leaving here also keeps the division by
  // columnCount below from meeting zero.
  if (columnCount == 0) {
    if (columnsRight < unitEnd)
      ValueRowCell("", labelX, y, unitEnd - labelX, cellHeight, f.labelSize, f.labelBold, f.labelItalic, frameMode);
    return;
  }
  ValueRowCell(label, labelX, y, columnsLeft - labelX - 0.1, cellHeight, f.labelSize, f.labelBold, f.labelItalic,
          frameMode);
  // The width comes from columnCount even when printCount differs. Columns from 8 to 17 cm with a
  // count of 3 are 3 cm each, and a printCount of 2 leaves the third place blank.
  const double w = (columnsRight - columnsLeft) / columnCount;
  const Integer count = printCount.value_or(columnCount);
  for (Integer i = 1; i <= count; ++i) {
    // Checked inside the loop, so a count of 10 prints its first nine columns before the error is
    // raised.
    if (i > 9) throw RuntimeError(Err::SubscriptOutOfRange);
    const Single v = table[static_cast<size_t>(i)];
    const std::optional<std::string> text = ValueCellText(displayMode, v, decimals);
    // A skipped value leaves its place open; later columns do not move up.
    if (!text) continue;
    const double x = columnsLeft + (i - 1) * w;
    const bool underline = displayMode == value_mode::Underlined;
    // Switched on and off around each cell so that neither the label nor the unit is underlined.
    if (underline) PrintTarget().SetFontUnderline(true);
    ValueRowCell(*text, x, y, w - 0.1, cellHeight, f.valueSize, f.valueBold, f.valueItalic, frameMode);
    if (underline) PrintTarget().SetFontUnderline(false);
  }
  if (columnsRight < unitEnd)
    ValueRowCell(unit, columnsRight, y, unitEnd - columnsRight, cellHeight, f.labelSize, f.labelBold, f.labelItalic,
            frameMode);
}

// For the whole building, 50 W/m² on 200 m² prints as 50 * 200 / 1000 = 10 kW.
void PrintPowerRow(const FysikalClass& q, double& row, double h, double size, bool bold, bool italic, bool show) {
  const bool whole = printWholeBuilding();
  const double area = Bv().Bv_Totalyta;
  std::array<std::string, 3> texts;
  for (int i = 0; i < 3; ++i) {
    double v = q.Eff(kRowPeriods[i]);
    if (whole) v = v * area / 1000;
    texts[static_cast<size_t>(i)] = FormatDecimalsForPrint(Variant(v), Variant(Integer{2}));
  }
  ResultRowCells(q, row, h, size, bold, italic, show, texts, whole ? "[kW]" : "[W/m²]");
}

// An energy of 120000 Wh/m² prints as 120 kWh/m², or on 200 m² as 120000 * 200 / 1000000 = 24 MWh.
std::string EnergyRowFigure(const FysikalClass& q, Integer period) {
  double v = q.Ene(period);
  v = printWholeBuilding() ? v * Bv().Bv_Totalyta / 1000000 : v / 1000;
  return FormatDecimalsForPrint(Variant(v), Variant(Integer{3}));
}

void PrintEnergyRow(const FysikalClass& q, double& row, double h, double size, bool bold, bool italic, bool show,
                    const std::string& name) {
  const bool whole = printWholeBuilding();
  std::array<std::string, 3> texts;
  for (int i = 0; i < 3; ++i) texts[static_cast<size_t>(i)] = EnergyRowFigure(q, kRowPeriods[i]);
  ResultRowCells(q, row, h, size, bold, italic, show, texts, whole ? "[MWh]" : "[kWh/m²," + YearWord() + "]", name);
}

// The set number is rounded before it is compared, so the choice between the record and the stored
// results rests on the whole number. A hidden row reads neither source.
void PrintMaxPowerRow(const FysikalClass& q, double& row, double h, double size, bool bold, bool italic, bool show,
                      double unitCode, double resultSet, double storedItem) {
  const std::string unit = PowerUnitText(unitCode);
  const Integer set = RoundHalfEvenInt(resultSet);
  const Integer item = RoundHalfEvenInt(storedItem);
  std::array<std::string, 3> texts;
  if (show) {
    for (int i = 0; i < 3; ++i) {
      // Stored results keep maximum power in columns 1 to 3, in the same day, night, year order as
      // the periods.
      const double v = set < 1 ? static_cast<double>(q.MaxEff(kRowPeriods[i]))
                               : ResultBars().GetStoredDataMem(item, set, static_cast<Integer>(i + 1)).ToDouble();
      const double shown = ToPowerUnit(v, unitCode, Bv().Bv_Totalyta);
      texts[static_cast<size_t>(i)] = FormatSignificant(popt().ResDecimals, shown, 0, kFormatSignificantMode);
    }
  }
  ResultRowCells(q, row, h, size, bold, italic, show, texts, unit);
}

// Stored energies follow the power figures, in columns 4 to 6. The column is not checked here and
// must be 0, 1 or 2.
double UnitEnergyRowValue(const FysikalClass& q, Integer resultSet, Integer storedItem, int column) {
  return resultSet < 1 ? static_cast<double>(q.Ene(kRowPeriods[column]))
                       : ResultBars().GetStoredDataMem(storedItem, resultSet, static_cast<Integer>(column + 4)).ToDouble();
}

std::string UnitEnergyRowFigure(double v, double unitCode) {
  return FormatSignificant(popt().ResDecimals, ToEnergyUnit(v, unitCode, Bv().Bv_Totalyta), 0, kFormatSignificantMode);
}

// Value and text come from the two functions above, so a caller using those directly gets the same
// figures as the printed row.
void PrintUnitEnergyRow(const FysikalClass& q, double& row, double h, double size, bool bold, bool italic, bool show,
                        double unitCode, Integer resultSet, Integer storedItem, const std::string& name) {
  const std::string unit = EnergyUnitText(unitCode);
  std::array<std::string, 3> texts;
  if (show) {
    for (int i = 0; i < 3; ++i)
      texts[static_cast<size_t>(i)] = UnitEnergyRowFigure(UnitEnergyRowValue(q, resultSet, storedItem, i), unitCode);
  }
  ResultRowCells(q, row, h, size, bold, italic, show, texts, unit, name);
}

}  // namespace qn7
