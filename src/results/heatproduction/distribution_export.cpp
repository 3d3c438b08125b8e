/*
 * Lays out the shown table, the monthly blocks and the full list of values as numbered cells, and
 * sends them to a sink that is either a text grid or a worksheet. The layout code knows only the
 * sink's interface, so both exports get the same positions. For the file, the grid is filled
 * first, then turned into bytes and written under a free name. The distribution's sums are
 * completed between the table and the blocks, because the blocks and the list read them.
 */
#include "results/heatproduction/distribution_export.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/spreadsheet.h"
#include "platform/system_values.h"
#include "results/heatproduction/distribution_values.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/user_files.h"

namespace qn7 {

namespace {

// The file is written in the language shown: its texts are read, not looked up.
constexpr const char* kConsumerText[2][4] = {{"Alla brukare", "Värme", "Ventilation", "Varmvatten"},
                                             {"All consumers", "Heating", "Ventilation", "Hot water"}};
// The first index of these tables is the language, 0 Swedish and 1 English as Lang gives it. The
// second follows the indices of the distribution's values, so the loops below can use one number
// for both the text and the figure.
constexpr const char* kConsumerHeading[2][4] = {{"All värme", "Radiatorvärme", "Ventilation", "Varmvatten"},
                                                {"All heat", "Radiator heat", "Ventilation", "Hot water"}};
constexpr const char* kDayText[2][3] = {{"Hela dagen", "Dagtid", "Nattid"}, {"Whole day", "Daytime", "Night-time"}};
constexpr const char* kWeekText[2][3] = {{"Hela veckan", "Vardagar", "Helger"}, {"Whole week", "Weekdays", "Weekends"}};

int Lang() { return IsEnglishLanguage() ? 1 : 0; }

std::string PeriodText(int m) {
  if (m == 0) return Lang() == 1 ? "Year" : "Året";
  return MonthNameIn(static_cast<Integer>(m), Lang() == 1);
}

}  // namespace

// NaN marks a cell without a figure; zero could not, since it is a valid value.
std::array<std::array<double, 9>, 13> DistributionExportView::NoFigures() {
  std::array<std::array<double, 9>, 13> none;
  for (auto& row : none) row.fill(std::numeric_limits<double>::quiet_NaN());
  return none;
}

// The edge is compared with the layouts of the view's own window: 4080 means three columns in the
// test window, but in the main menu's window it matches nothing and counts as nine. Any unknown
// edge counts as nine as well.
int DistributionTableColumns(const DistributionExportView& view) {
  const bool test = view.role == DistributionRole::TestWindow;
  if (view.unitColumnLeft == (test ? kTestOneColumnLayout : kOneColumnLayout)) return 1;
  if (view.unitColumnLeft == (test ? kTestThreeColumnLayout : kThreeColumnLayout)) return 3;
  return 9;
}

void WriteDistributionExport(const DistributionExportView& view, HeatDistribution& distribution,
                             DistributionCellSink& sink) {
  // Empty texts are not sent, so they neither create a cell nor wipe one written earlier.
  const auto text = [&](Long row, Long column, const std::string& t) {
    if (!t.empty()) sink.Text(row, column, t);
  };
  const Long n = static_cast<Long>(view.unitNames.size());
  const auto name = [&](Long u) { return u >= 1 && u <= n ? view.unitNames[static_cast<std::size_t>(u - 1)] : std::string(); };

  // The window's table.
  text(1, 1, view.projectLine);
  text(1, 2, view.changeLine);
  const bool test = view.role == DistributionRole::TestWindow;
  const int columns = DistributionTableColumns(view);
  const bool one = columns == 1;
  const bool three = columns == 3;
  const bool nine = columns == 9;
  // Each group head stands over the middle of its three columns: the groups cover 2 to 4, 5 to 7
  // and 8 to 10, and the heads go to 3, 6 and 9.
  if (nine)
    for (int g = 0; g < 3; ++g) text(2, 3 + 3 * g, view.groupHead[static_cast<std::size_t>(g)]);
  text(3, 1, Lang() == 1 ? "Month" : "Månad");
  if (one) {
    text(3, 2, view.columnHead[0][0]);
  } else if (three) {
    // The test window heads its day-and-night columns with the part-of-day heads.
    const bool dayHeads = test && !view.weekSplit;
    for (int g = 0; g < 3; ++g)
      text(3, 2 + g, dayHeads ? view.columnHead[0][static_cast<std::size_t>(g)] : view.groupHead[static_cast<std::size_t>(g)]);
  } else {
    for (int g = 0; g < 3; ++g)
      for (int h = 0; h < 3; ++h) text(3, 2 + 3 * g + h, view.columnHead[static_cast<std::size_t>(g)][static_cast<std::size_t>(h)]);
  }
  for (int r = 0; r <= 12; ++r) {
    // January to December take rows 4 to 15 and the year row 17, with row 16 left empty between
    // them.
    const Long row = r == 0 ? 17 : 3 + r;
    text(row, 1, PeriodText(r));
    // All nine places are tried in every layout, which relies on hidden labels being empty in the
    // view. In the one-column table the second value would land in column 3, where the unit
    // belongs.
    for (int i = 0; i < 9; ++i) {
      const std::string& shown = view.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
      const double figure = view.figures[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
      if (!shown.empty()) sink.Shown(row, 2 + i, shown, figure);
    }
    const std::string& unit = view.unitText[static_cast<std::size_t>(r)];
    if (one)
      text(row, 3, unit);
    else if (nine)
      text(row, 11, unit);
    else if (r == 0 || test)
      text(row, 5, unit);
  }

  // A unit number beyond the list falls back to 0, all units, so name is not asked for a unit that
  // does not exist.
  const Integer U = view.selectedUnit >= 1 && view.selectedUnit <= n ? view.selectedUnit : 0;
  const Integer C = std::clamp<Integer>(view.selectedConsumer, 0, 3);
  // Only all units with all consumers fill the unit rows one by one; any other selection keeps
  // its figures in the all-units slot, which is then exported as they stand and not summed from
  // unit rows holding copies or nothing.
  const bool perUnit = U == 0 && C == 0;
  distribution.CompleteSums(static_cast<Integer>(n), perUnit);
  // Read only after CompleteSums, since the year (month 0) and the all-units slot (unit 0) used
  // below depend on it.
  const DistributionValues& dv = distribution.values();
  const std::string slotName = U >= 1 ? name(U) : std::string(Lang() == 1 ? "All units" : "Alla enheter");

  // The monthly blocks: whole day, whole week, the year and the months.
  for (int m = 0; m <= 12; ++m) text(21 + m, 1, PeriodText(m));
  // Writes one block from column first: heading in row 19, column heads in row 20, the year in row
  // 21 and the months in rows 22 to 33. The unit text goes in the column just after the figures.
  const auto block = [&](Long first, const std::string& heading, int unit) {
    text(19, first, heading);
    if (C == 0) {
      for (int k = 0; k <= 3; ++k) {
        text(20, first + k, kConsumerHeading[Lang()][k]);
        for (int m = 0; m <= 12; ++m) sink.Number(21 + m, first + k, dv.at(k, unit, 0, 0, m));
      }
      for (int m = 0; m <= 12; ++m) text(21 + m, first + 4, "kWh");
    } else {
      text(20, first, kConsumerText[Lang()][C]);
      for (int m = 0; m <= 12; ++m) sink.Number(21 + m, first, dv.at(C, unit, 0, 0, m));
      for (int m = 0; m <= 12; ++m) text(21 + m, first + 1, "kWh");
    }
  };
  // A block advances by its figure columns only, so the next one starts on the previous block's
  // kWh column and overwrites it. With three units the blocks start at columns 2, 6 and 10, and
  // kWh survives only in column 14. This needs the units written in rising order and a sink where
  // a later write replaces an earlier one.
  const Long width = C == 0 ? 4 : 1;
  if (n <= 1)
    block(C == 0 || test ? 2 : n + 2, std::string(), 0);
  else if (perUnit)
    for (Long u = 1; u <= n; ++u) block(width * (u - 1) + 2, name(u), static_cast<int>(u));
  else
    block(width * n + 2, slotName, 0);

  // The list of every value of the consumers that delivered anything. With one user day the
  // whole week stands for it: its workday part would be five sevenths of the figures.
  Long row = 37;
  // Without a unit-by-unit selection the loop runs once, for slot 0, and the list then carries
  // slotName in its unit column.
  const Long firstUnit = perUnit ? 1 : 0;
  const Long lastUnit = perUnit ? n : 0;
  for (int c = 0; c <= 3; ++c) {
    // Decided by the consumer's year total in the all-units slot, so a consumer is listed for all
    // units or for none. Each unit then adds 3 x 3 x 13 = 117 rows with two user days, or 39 with
    // one.
    if (!(dv.at(c, 0, 0, 0, 0) > 0.0)) continue;
    for (Long u = firstUnit; u <= lastUnit; ++u)
      for (int w = view.twoUserDays ? 0 : -1; w <= (view.twoUserDays ? 2 : -1); ++w)
        for (int d = 0; d <= 2; ++d)
          for (int m = 0; m <= 12; ++m) {
            text(row, 1, kConsumerText[Lang()][c]);
            text(row, 2, u == 0 ? slotName : name(u));
            text(row, 3, w < 0 ? "-" : kWeekText[Lang()][w]);
            text(row, 4, kDayText[Lang()][d]);
            text(row, 5, PeriodText(m));
            sink.Number(row, 6, dv.at(c, static_cast<int>(u), d, w < 0 ? 0 : w, m));
            ++row;
          }
  }
}

// The default suits a sink with real numbers: a finite figure is stored at full precision, and the
// label's text is used only when there is none.
void DistributionCellSink::Shown(Long row, Long column, const std::string& text, double figure) {
  if (std::isfinite(figure))
    Number(row, column, figure);
  else
    Text(row, column, text);
}

void DistributionTextGrid::Shown(Long row, Long column, const std::string& text, double /*figure*/) {
  Text(row, column, text);
}

// Rows and columns count from 1 as in a worksheet, so index 0 of both vectors stays unused and the
// sizes are one larger than the highest number. Writing a cell again replaces its text; a position
// below 1 is ignored.
void DistributionTextGrid::Text(Long row, Long column, const std::string& text) {
  if (row < 1 || column < 1) return;
  if (static_cast<Long>(cells_.size()) <= row) cells_.resize(static_cast<std::size_t>(row + 1));
  std::vector<std::string>& line = cells_[static_cast<std::size_t>(row)];
  if (static_cast<Long>(line.size()) <= column) line.resize(static_cast<std::size_t>(column + 1));
  line[static_cast<std::size_t>(column)] = text;
}

void DistributionTextGrid::Number(Long row, Long column, double value) { Text(row, column, CStr(value)); }

// A position never written gives a shared empty string. A reference to a stored cell must not be
// kept across a later write, which may resize the vectors.
const std::string& DistributionTextGrid::At(Long row, Long column) const {
  static const std::string kEmpty;
  if (row < 1 || row >= static_cast<Long>(cells_.size())) return kEmpty;
  const std::vector<std::string>& line = cells_[static_cast<std::size_t>(row)];
  if (column < 1 || column >= static_cast<Long>(line.size())) return kEmpty;
  return line[static_cast<std::size_t>(column)];
}

// Empty rows at the end are dropped, but an empty row between filled ones still gives a line end,
// so line numbers match the grid's rows. A grid never written has Rows() of -1 and skips both
// loops.
std::string DistributionTextGrid::FileBytes() const {
  Long last = Rows();
  while (last >= 1) {
    const auto& line = cells_[static_cast<std::size_t>(last)];
    if (std::any_of(line.begin(), line.end(), [](const std::string& s) { return !s.empty(); })) break;
    --last;
  }
  std::string out;
  for (Long r = 1; r <= last; ++r) {
    const auto& line = cells_[static_cast<std::size_t>(r)];
    Long end = static_cast<Long>(line.size()) - 1;
    while (end >= 1 && line[static_cast<std::size_t>(end)].empty()) --end;
    // Empty fields before the last filled one keep their separator: a row with text only in column
    // 3 becomes ";;" and the text.
    for (Long c = 1; c <= end; ++c) {
      if (c > 1) out += ';';
      out += line[static_cast<std::size_t>(c)];
    }
    out += "\r\n";
  }
  // UTF-8 as every other file the program writes for the user; a spreadsheet program reads a
  // CSV as UTF-8 only when its byte-order mark says so, and its lines end as the format has them.
  return "\xEF\xBB\xBF" + out;
}

void DistributionSheetSink::Text(Long row, Long column, const std::string& text) {
  sheet_.SetFormula(row, column, Variant(text));
}

void DistributionSheetSink::Number(Long row, Long column, double value) { sheet_.SetFormula(row, column, Variant(value)); }

std::filesystem::path DistributionCsvPath() { return FreeFileName(ExportsFolder(), DistributionFileName(), ".csv"); }

std::string DistributionFileName() { return CaptionByLanguage("Värmeproduktion", "Heat production"); }

std::string ExportDistributionCsv(const DistributionTextGrid& grid, std::filesystem::path* written) {
  // Asked for once and kept, because after the write the same call would find this name taken and
  // give the next one.
  const std::filesystem::path path = DistributionCsvPath();
  const std::filesystem::path folder = path.parent_path();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    // Sets ec anew, so an error left by the directory test above is not mistaken for a failure to
    // create the folder.
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder.string() + ": " + ec.message();
  }
  const AtomicWriteResult result = WriteFileAtomically(path, grid.FileBytes());
  if (!result.ok()) return result.message.empty() ? path.string() + ": " + result.error.message() : result.message;
  // Reached only when the write succeeded; after a failure the caller's path is unchanged.
  if (written != nullptr) *written = path;
  return {};
}

}  // namespace qn7
