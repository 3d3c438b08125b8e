/*
 * Holds what the scenario window needs before a run: the labels and starting values of the count
 * rows, the reading of typed counts, time estimates, and the layout and contents of the panels and
 * the stock table. The functions work on plain numbers and return texts or layout values, and
 * leave the drawing to the caller. The exception is PrimTrimData, which hands out the facade
 * variants in the current application state, the same table RunScenario reads its shares and
 * factors from.
 */
#include "economy/batch/scenario_setup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

const std::array<const char*, kScenarioCountRows> kScenarioCountLabels = {
    "Antal Klimatfiler",       "Antal typer av byggnader",  "Antal åldersklasser",
    "Antal storleksklasser",   "Antal fönsterstorlekar",    "Antal fasadytor",
    "Antal uvärdesvariationer", "Antal internvärme",         "Antal Klimathållningssystem",
    "Antal inomhustemperaturer", "Antal primärvärmesystem", "Antal scenarioberäkningar"};

// In the order of the labels above. These values give 5 calculations per type building and 5 × 5 ×
// 2 = 50 for the whole scenario.
const std::array<const char*, kScenarioCountRows> kScenarioCountInitial = {"5", "2", "1", "1", "1", "1",
                                                                           "1", "1", "1", "1", "1", "5"};

// Reads the leading decimal number and ignores what follows it: "12 st" gives 12 and "1e3" gives
// 1. Text without a digit, such as "", "-" or "&H10", gives 0, which ScenarioRefusal then turns
// down.
double ScenarioCount(std::string_view text) {
  // Val also reads "&H" forms and skips inner blanks; a count is a plain decimal number.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::size_t end = i;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  bool digits = false;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
    ++end;
    digits = true;
  }
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
      ++end;
      digits = true;
    }
  }
  if (!digits) return 0.0;
  return Val(text.substr(i, end - i));
}

// Splits the seconds into days, hours, minutes and seconds and shows the two largest units that
// apply. The rest is cut off, not rounded: 100000 s is 1 day, 3 hours, 46 minutes and 40 seconds,
// and appears as "1 d 03 h".
std::string TimSTr(Single seconds) {
  const Single t = seconds;
  const Single d = Fix(t / 24.0f / 3600.0f);
  Single r = t - d * 24.0f * 3600.0f;
  const Single h = Fix(r / 3600.0f);
  r = r - h * 3600.0f;
  const Single m = Fix(r / 60.0f);
  const Single sec = r - m * 60.0f;
  // The units' signs spare the English its plurals ("1 s", "2 min 05 s").
  if (IsEnglishLanguage()) {
    if (d > 0) return Format(d, "0") + " d " + Format(h, "00") + " h";
    if (h > 0) return Format(h, "0") + " h " + Format(m, "00") + " min";
    if (m > 0) return Format(m, "0") + " min " + Format(sec, "00") + " s";
    return Format(sec, "0") + " s";
  }
  // The word follows the number as it is shown: "1 sekund", "2 minuter 01 sekund".
  const auto counted = [](Single value, const char* format, const char* one, const char* many) {
    // The choice rests on the formatted text and not on the value, so 1.3 seconds, shown as "1",
    // gets the singular.
    const std::string shown = Format(value, format);
    return shown + " " + (shown == "1" || shown == "01" ? one : many);
  };
  if (d > 0) return counted(d, "0", "dag", "dagar") + " och " + counted(h, "00", "timme", "timmar");
  if (h > 0) return counted(h, "0", "timme", "timmar") + " " + counted(m, "00", "minut", "minuter");
  if (m > 0) return counted(m, "0", "minut", "minuter") + " " + counted(sec, "00", "sekund", "sekunder");
  return counted(sec, "0", "sekund", "sekunder");
}

// Groups the digits in threes from the right: 1234567 has 7 digits and becomes "1 234 567". Beyond
// 12 digits the first group simply grows longer.
std::string LargeStr(double x) {
  const std::string s = Format(x, "0");
  const std::size_t L = s.size();
  if (L > 9)
    return s.substr(0, L - 9) + " " + s.substr(L - 9, 3) + " " + s.substr(L - 6, 3) + " " + s.substr(L - 3);
  if (L > 6) return s.substr(0, L - 6) + " " + s.substr(L - 6, 3) + " " + s.substr(L - 3);
  if (L > 3) return s.substr(0, L - 3) + " " + s.substr(L - 3);
  return s;
}

// Estimates the time at 0.14 s per calculation. Five calculations per building give 0.7 s, shown
// as "1 s", and 50 for the whole scenario give 7 s.
ScenarioEstimate ScenarioEstimateTexts(const std::array<double, kScenarioCountRows>& counts) {
  Single n = static_cast<Single>(counts[2]);
  for (int i = 3; i <= 11; ++i) n = n * static_cast<Single>(counts[static_cast<std::size_t>(i)]);
  ScenarioEstimate e;
  const bool english = IsEnglishLanguage();
  e.perBuilding = (english ? "Each type building needs " + LargeStr(n) + " calculations. This takes about "
                           : "För varje typbyggnad behövs " + LargeStr(n) + " st beräkningar. Detta tar ca ") +
                  TimSTr(static_cast<Single>(0.14 * static_cast<double>(n)));
  // The same n is extended from one building to the whole scenario, so the first text must be
  // finished before this.
  n = n * static_cast<Single>(counts[0]) * static_cast<Single>(counts[1]);
  e.whole = (english ? "The whole scenario needs " + LargeStr(n) + " calculations. This takes about "
                     : "För hela scenariot behövs " + LargeStr(n) + " st beräkningar. Detta tar ca ") +
            TimSTr(static_cast<Single>(0.14 * static_cast<double>(n)));
  return e;
}

bool ScenarioVariantButtonVisible(double count) { return count > 1.0; }

ScenarioPanelOpening ScenarioPanelFor(double n) {
  ScenarioPanelOpening o;
  // Outside 0 to 5 the panel keeps its default. A fraction is rounded to a panel number, but it
  // gets the wait message and no filling, as only the exact values 2 to 5 fill: 2.4 gives panel 2
  // with the message.
  if (n >= 0.0 && n <= 5.0) o.panel = static_cast<int>(std::nearbyint(n));
  if (n == 2.0 || n == 3.0 || n == 4.0 || n == 5.0)
    o.fill = true;
  else if (n != 0.0 && n != 1.0)
    o.waitMessage = true;
  return o;
}

// In each set the first figures add up to 1, and the second figures weighted by them average 1:
// for three rows 0.3 × 0.9 + 0.4 × 1.0 + 0.3 × 1.1 = 1. A changed set should keep both sums.
std::vector<std::array<const char*, 2>> ScenarioStandardValues(int k) {
  switch (k) {
    case 2:
      return {{"0.5", "0.9"}, {"0.5", "1.1"}};
    case 3:
      return {{"0.3", "0.9"}, {"0.4", "1.0"}, {"0.3", "1.1"}};
    case 4:
      return {{"0.25", "0.8"}, {"0.25", "0.9"}, {"0.25", "1.1"}, {"0.25", "1.2"}};
    case 5:
      return {{"0.2", "0.8"}, {"0.2", "0.9"}, {"0.2", "1.0"}, {"0.2", "1.1"}, {"0.2", "1.2"}};
    default:
      return {};
  }
}

// The reference follows the context that is current at the call, so writing through it changes
// that state directly.
ScenarioVariantTable& PrimTrimData() { return appState().PrimTrimData; }

ScenarioEgLayout ScenarioEgPanelLayout(double n, double innerWidth) {
  ScenarioEgLayout l;
  if (n > 5.0) {
    l.panelWidth = innerWidth;
    l.panelLeft = 0;
  } else {
    l.panelWidth = kScenarioEgDesignWidth;
    // Centres the panel; the left edge turns negative when the window is narrower than the design
    // width.
    l.panelLeft = (innerWidth - kScenarioEgDesignWidth) / 2.0;
  }
  // The panel has whole columns only, and no more than it holds.
  const int columns = static_cast<int>(std::clamp(std::floor(n), 0.0, static_cast<double>(kScenarioEgColumns)));
  // Leaves before the division by the number of columns; the panel's place is already set, with no
  // column positions.
  if (columns == 0) return l;
  const double w = (l.panelWidth - kScenarioEgFirstColumn) / columns;
  // A tenth of each column's width remains as the gap to the next one.
  l.fieldWidth = 0.9 * w;
  for (int i = 0; i < columns; ++i) l.columnLeft.push_back(kScenarioEgFirstColumn + i * w);
  return l;
}

// Row 0 and column 0 hold the headings and their shared corner stays empty. With 3 climates and 2
// types the table has 3 rows of 4 cells, and the cell of type 2 and climate 3 holds "6". Counts
// below 1 leave out that side's headings and all number cells.
std::vector<std::vector<std::string>> ScenarioStockTable(double climates, double types) {
  const auto whole = [](double c) {
    return static_cast<int>(std::clamp(std::floor(c), 0.0, static_cast<double>(kScenarioMaxCells)));
  };
  const int nc = whole(climates);
  const int nt = whole(types);
  std::vector<std::vector<std::string>> table(static_cast<std::size_t>(nt + 1),
                                              std::vector<std::string>(static_cast<std::size_t>(nc + 1)));
  for (int j = 1; j <= nc; ++j) {
    table[0][static_cast<std::size_t>(j)] = std::to_string(j) + "Climate ";
    for (int k = 1; k <= nt; ++k) table[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = std::to_string(j * k);
  }
  for (int k = 1; k <= nt; ++k) table[static_cast<std::size_t>(k)][0] = std::to_string(k) + "Buildingtype";
  return table;
}

}  // namespace qn7
