#pragma once
// The heat balance at outdoor temperatures (ShowDetailedDay): curves handed over as a table of a
// day block and a night block per row, turned into bar series for the chosen part of day, with
// the series' colours, and a side table of the latest run's heat-balance components per part of
// day.
#include <array>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

// The opener's table: values DataMatrix(p 0..2, row -100..366, column 0..250) and headings
// Headermatrix(p 0..2, column 0..250); only p 0 is read. Column 1 labels the day block, columns
// 2..n+1 hold its n curves, column n+2 labels the night block and n+3..2n+2 its curves.
class DetailedDayTable {
 public:
  static constexpr int kFirstRow = -100, kLastRow = 366, kLastColumn = 250;
  DetailedDayTable();
  Integer XStart = 0;
  Integer XStop = 0;
  Integer YStop = 0;
  // Error 9 outside the bounds.
  void SetDataMatrix(int p, int x, int y, Single value);
  Single DataMatrix(int p, int x, int y) const;
  void SetHeadermatrix(int p, int y, const std::string& text);
  const std::string& Headermatrix(int p, int y) const;

 private:
  static std::size_t Cell(int p, int x, int y);
  std::vector<Single> data_;
  std::array<std::array<std::string, kLastColumn + 1>, 3> headers_;
};

// The parts of day the option buttons DayPeriod(0..3) choose.
enum class DetailedDayPeriod { DayAndNight = 0, Day = 1, Night = 2, Sum = 3, None = -1 };

// The bar chart's data: the corner label, a label per row (the label column's value, one
// decimal, " C"), and per series its name and a value per row.
struct DetailedDayChart {
  std::string corner;
  std::vector<std::string> rowLabels;
  std::vector<std::string> seriesNames;
  std::vector<std::vector<Single>> values;  // [series][row]
};
// Nothing (no rows, no series) with fewer than one whole curve (YStop below 2) or no option.
DetailedDayChart BuildDetailedDayChart(const DetailedDayTable& table, DetailedDayPeriod period);

// The fill of bar series k (1..): 0x00BBGGRR, and whether it is hatched in black (16 to 29).
struct DetailedDayStaple {
  Long fill = 0;
  bool hatched = false;
};
DetailedDayStaple DesignStaple(int series);

// The side table: headline, and per column (0 total, 1 day, 2 night) the texts of rows 0..21.
struct DetailedDaySideTable {
  std::string HeadLine;
  std::array<std::array<std::string, 22>, 3> cells;  // LocObj(p, row)
};
// From the number typed in Text1 (read as users' numbers are, kept within -50..50 as the chosen
// outdoor temperature of the balance views) and the latest run: rows 1..18 the mean balance
// power of each component over the classes with hours in the part of day (the whole day taken
// as day plus night hours, worked out here and not written to the run), row 19 zero, row 21 the
// climate's hours in the class of the first day's day temperature.
DetailedDaySideTable FillDetailedDaySideTable(const std::string& text1);

class FormAccess;

// The window's name, and its drawing (DrawEnergyBalance): the chart EnergyBalanceChart loaded with
// the chosen part of day's series (row 0 the names, column 0 the row labels), two-dimensional bars
// side by side with a legend, value axis "[-]" on an automatic scale, each series coloured; with
// the check box ViewTable ticked the side table TableBack filled and shown.
inline constexpr char kShowDetailedDayFormName[] = "ShowDetailedDay";
void DrawEnergyBalance(FormAccess& form, const DetailedDayTable& table, DetailedDayPeriod period);
// The side table into its labels HeadLine, DataT(i), DataT1(i), DataT2(i) (Text1_Change).
void ShowDetailedDaySideTable(FormAccess& form);

}  // namespace qn7
